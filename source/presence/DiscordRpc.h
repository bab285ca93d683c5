#pragma once
// The thin wrapper the chat presence client talks through: start with an
// id and handlers, send a presence payload, process the callbacks, shut
// down. One presence library per process, as the chat application expects.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "presence/PresenceClient.h"

struct DiscordRpcOptions {
  std::string clientID;
  std::function<void()> onReady;
  std::function<void(int code, const std::string& message)> onError;
  std::function<void(int code, const std::string& message)> onDisconnected;
  // Where and how often the library talks to the chat application.
  presence::PresenceOptions connection;
};

struct DiscordPresenceOptions {
  std::string details;
  std::optional<std::string> state;
  std::string largeImageKey;
  std::string largeImageText;
  std::optional<std::string> smallImageKey;
  // Whole seconds since 1970-01-01 00:00 UTC, 0 for none.
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;

  bool operator==(const DiscordPresenceOptions&) const = default;
};

class DiscordRpc {
 public:
  static void start(DiscordRpcOptions options);
  static void presence(const DiscordPresenceOptions& payload);
  static void process();
  static void shutdown();

  // The record handed to the library: absent texts become empty and the
  // fields the payload has no place for stay empty.
  static presence::RichPresence toRecord(const DiscordPresenceOptions& payload);

 private:
  static presence::PresenceClient& library();
};
