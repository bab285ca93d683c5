#include "charts/ReplaySettings.h"

#include <array>

#include "base/Log.h"
#include "core/FlxG.h"

namespace {
const std::array<const char*, 3> kForcedKeys = {"botplay", "scrollSpeed", "downscroll"};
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
    if (value.is_null())
      data.erase(key);
    else
      data[key] = value;
  }
  data.erase(backupKey);
  trace("Restored the settings the replay had taken over");
  FlxG::save.flush();
}

bool ReplaySettings::forced() {
  const auto& data = FlxG::save.data;
  return data.is_object() && data.contains(backupKey);
}
