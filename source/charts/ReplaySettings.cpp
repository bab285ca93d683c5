#include "charts/ReplaySettings.h"

#include <array>
#include <string_view>

#include "base/Log.h"
#include "core/FlxG.h"

namespace {
const std::array<const char*, 3> kForcedKeys = {"botplay", "scrollSpeed", "downscroll"};

// The kept value has the type the setting holds; anything else (a damaged
// or edited save) is not put back, so the setting falls to its default.
bool fitsSetting(const char* key, const nlohmann::ordered_json& value) {
  return std::string_view(key) == "scrollSpeed" ? value.is_number() : value.is_boolean();
}
}  // namespace

void ReplaySettings::force(const ReplayData& replay) {
  auto& data = FlxG::save.data;
  if (!forced()) {
    auto kept = nlohmann::ordered_json::object();
    // An absent key is kept as null and is absent again after the restore.
    for (const char* key : kForcedKeys) kept[key] = data.contains(key) ? data[key] : nullptr;
    data[backupKey] = std::move(kept);
  }
  data["botplay"] = true;
  data["scrollSpeed"] = replay.noteSpeed();
  data["downscroll"] = replay.isDownscroll();
  FlxG::save.flush();
}

void ReplaySettings::restore() {
  if (!forced()) return;
  auto& data = FlxG::save.data;
  const auto kept = data[backupKey];
  for (const char* key : kForcedKeys) {
    const auto& value = kept.is_object() && kept.contains(key) ? kept[key] : nullptr;
    if (value.is_null()) {
      data.erase(key);
    } else if (!fitsSetting(key, value)) {
      trace("Not restoring ", key, ": the kept value is not of its type");
      data.erase(key);
    } else {
      data[key] = value;
    }
  }
  data.erase(backupKey);
  trace("Restored the settings the replay had taken over");
  FlxG::save.flush();
}

bool ReplaySettings::forced() {
  const auto& data = FlxG::save.data;
  return data.is_object() && data.contains(backupKey);
}
