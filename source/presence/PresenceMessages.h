#pragma once
// The JSON the presence library exchanges with the chat application.
#include <optional>
#include <string>
#include <string_view>

#include "presence/RichPresence.h"

namespace presence {

std::string handshakeMessage(std::string_view applicationId);
std::string setActivityMessage(const RichPresence& presence, long pid, std::string_view nonce);

// What a FRAME or CLOSE payload from the chat application means to us.
struct ServerMessage {
  enum class Kind { Ready, Error, Other };
  Kind kind = Kind::Other;
  PresenceUser user;  // for Ready
  int code = 0;       // for Error, and for CLOSE payloads
  std::string message;
};

// Reads a FRAME payload; nullopt when it is not a JSON object.
std::optional<ServerMessage> readFrameMessage(std::string_view payload);
// Reads a CLOSE payload ({"code":..., "message":...}); tolerant of junk.
ServerMessage readCloseMessage(std::string_view payload);

}  // namespace presence
