/*
 * Reads the service settings from the save slot and picks how requests travel. A key that is
 * missing or not text reads as empty.
 */
#include "online/OnlineSettings.h"

#include "core/FlxG.h"

namespace online {
namespace {
std::string savedText(const char* key) {
  auto it = FlxG::save.data.find(key);
  return it != FlxG::save.data.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// The transport is not saved; it stays empty, so transportOrDefault falls back to httpsRequest.
OnlineSettings OnlineSettings::fromSave() {
  OnlineSettings settings;
  settings.gateway = savedText(gatewayKey);
  settings.appId = savedText(appIdKey);
  settings.encKey = savedText(encKeyKey);
  return settings;
}

Transport OnlineSettings::transportOrDefault() const {
  if (transport) return transport;
  return [](const HttpsRequest& request) { return httpsRequest(request); };
}

}  // namespace online
