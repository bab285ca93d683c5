/*
 * Judges a key by its name: allowed() refuses unknown names, the caller's blacklist, the keys from
 * keptByTheGame() and the arrows of the other lanes.
 */
#include "options/LaneKeyRules.h"

#include <algorithm>

#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "util/JsonValue.h"

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A code without a name is skipped, so fewer names than codes may be added.
void addNames(std::vector<std::string>& names, const std::vector<int>& codes) {
  for (int code : codes)
    if (auto name = FlxKey::toString(code)) names.push_back(*name);
}

}  // namespace

const std::vector<std::string>& LaneKeyRules::arrows() {
  static const std::vector<std::string> names = {"LEFT", "DOWN", "UP", "RIGHT"};
  return names;
}

// Built afresh at each call, so the reset switch and the volume keys count as they stand at that
// moment.
std::vector<std::string> LaneKeyRules::keptByTheGame() {
  std::vector<std::string> names;
  // The editors, the HUD switch and the play screen's own debug key.
  addNames(names, {FlxKey::SEVEN, FlxKey::EIGHT, FlxKey::NINE, FlxKey::ZERO, FlxKey::ONE});
  if (vexa::json::getBool(FlxG::save.data, "resetButton")) addNames(names, {FlxKey::R});
  addNames(names, FlxG::sound.volumeUpKeys);
  addNames(names, FlxG::sound.volumeDownKeys);
  addNames(names, FlxG::sound.muteKeys);
  return names;
}

bool LaneKeyRules::allowed(const std::string& key, int lane,
                           const std::vector<std::string>& blacklist) {
  if (FlxKey::fromString(key) == FlxKey::NONE) return false;
  if (contains(blacklist, key) || contains(keptByTheGame(), key)) return false;
  // A lane may take its own arrow: "LEFT" passes this test for lane 0 and fails it for lanes 1 to
  // 3.
  const auto& laneArrows = arrows();
  for (int other = 0; other < static_cast<int>(laneArrows.size()); ++other)
    if (other != lane && laneArrows[static_cast<size_t>(other)] == key) return false;
  return true;
}
