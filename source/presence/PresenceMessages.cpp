/*
 * Builds the JSON payloads sent to the chat application and reads the ones it sends back, keeping
 * no state between calls. The writers leave out empty texts and zero times and end in dumpText.
 * The readers go through parseObject and the member helpers, which turn a missing or mistyped
 * member into an empty text or 0.
 */
#include "presence/PresenceMessages.h"

#include <nlohmann/json.hpp>

#include "util/JsonRead.h"

namespace presence {
namespace {

using json = nlohmann::ordered_json;

std::string stringMember(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A fraction or a quoted number counts as missing: 4000 reads as 4000, but 4000.5 and "4000" read
// as 0.
int intMember(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void putIfNotEmpty(json& object, const char* key, const std::string& value) {
  if (!value.empty()) object[key] = value;
}

// Bad JSON and a non-object such as an array both come out as null, so callers need just one
// is_object test.
json parseObject(std::string_view payload) {
  std::string error;
  std::optional<json> value = vexa::json::readText<json>(payload, error);
  return value && value->is_object() ? std::move(*value) : json();
}

// Texts from the game and the settings are not guaranteed UTF-8; bytes that
// are not become U+FFFD instead of failing the whole message.
std::string dumpText(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string handshakeMessage(std::string_view applicationId) {
  json message = {{"v", 1}, {"client_id", applicationId}};
  return dumpText(message);
}

std::string setActivityMessage(const RichPresence& p, long pid, std::string_view nonce) {
  json activity = json::object();
  putIfNotEmpty(activity, "state", p.state);
  putIfNotEmpty(activity, "details", p.details);
  if (p.startTimestamp != 0 || p.endTimestamp != 0) {
    // Indexing creates the member, so it happens only when a time is set. ordered_json keeps its
    // members in a vector: times must not be used once another key has gone into activity.
    json& times = activity["timestamps"];
    if (p.startTimestamp != 0) times["start"] = p.startTimestamp;
    if (p.endTimestamp != 0) times["end"] = p.endTimestamp;
  }
  json assets = json::object();
  putIfNotEmpty(assets, "large_image", p.largeImageKey);
  putIfNotEmpty(assets, "large_text", p.largeImageText);
  putIfNotEmpty(assets, "small_image", p.smallImageKey);
  if (!assets.empty()) activity["assets"] = std::move(assets);
  activity["instance"] = false;

  json message = {{"cmd", "SET_ACTIVITY"},
                  {"args", {{"pid", pid}, {"activity", std::move(activity)}}},
                  {"nonce", nonce}};
  return dumpText(message);
}

std::optional<ServerMessage> readFrameMessage(std::string_view payload) {
  json value = parseObject(payload);
  if (!value.is_object()) return std::nullopt;
  ServerMessage result;
  std::string evt = stringMember(value, "evt");
  // Named so that data can refer to it until the function ends; the lookups below then need no
  // separate case for missing data.
  const json empty = json::object();
  auto dataIt = value.find("data");
  const json& data = dataIt != value.end() && dataIt->is_object() ? *dataIt : empty;
  if (evt == "READY") {
    result.kind = ServerMessage::Kind::Ready;
    auto userIt = data.find("user");
    if (userIt != data.end() && userIt->is_object()) {
      result.user.id = stringMember(*userIt, "id");
      result.user.username = stringMember(*userIt, "username");
    }
  } else if (evt == "ERROR") {
    result.kind = ServerMessage::Kind::Error;
    result.code = intMember(data, "code");
    result.message = stringMember(data, "message");
  }
  // Other events keep the kind Other, which handleMessage ignores.
  return result;
}

ServerMessage readCloseMessage(std::string_view payload) {
  json value = parseObject(payload);
  ServerMessage result;
  if (value.is_object()) {
    result.code = intMember(value, "code");
    result.message = stringMember(value, "message");
  }
  // Junk gives code 0 and no text, and the connection is still dropped.
  return result;
}

}  // namespace presence
