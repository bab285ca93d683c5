#pragma once
// What the presence library shows in the chat application. Empty texts and
// zero times are left out of what is sent.
#include <cstdint>
#include <string>

namespace presence {

struct RichPresence {
  std::string details;
  std::string state;
  std::string largeImageKey;
  std::string largeImageText;
  std::string smallImageKey;
  // Seconds since 1970-01-01 00:00 UTC, 0 for none.
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;

  bool operator==(const RichPresence&) const = default;
};

// The user the chat application reports as logged in when it is ready.
struct PresenceUser {
  std::string id;
  std::string username;
};

}  // namespace presence
