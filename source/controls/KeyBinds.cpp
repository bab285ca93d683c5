/*
 * Fills the key names in the save data from one table of defaults, either just the missing ones or
 * all of them.
 */
#include "controls/KeyBinds.h"

#include "base/Log.h"
#include "controls/Controls.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "util/JsonValue.h"

namespace {

struct Bind {
  const char* saveKey;
  const char* defaultKey;
  const char* missingTrace;
};

constexpr Bind kBinds[] = {
    {"upBind", "W", "No UP"},       {"downBind", "S", "No DOWN"}, {"leftBind", "A", "No LEFT"},
    {"rightBind", "D", "No RIGHT"}, {"killBind", "R", "No KILL"},
};

}  // namespace

void KeyBinds::keyCheck() {
  for (const auto& bind : kBinds) {
    if (vexa::json::isSet(FlxG::save.data, bind.saveKey)) continue;
    FlxG::save.data[bind.saveKey] = bind.defaultKey;
    trace(bind.missingTrace);
  }
}

// The names must be stored before the rebinding, because loadKeyBinds reads them back from the
// save data. Without a player1 only the names change.
void KeyBinds::resetBinds() {
  for (const auto& bind : kBinds) FlxG::save.data[bind.saveKey] = bind.defaultKey;
  if (PlayerSettings::player1) PlayerSettings::player1->controls->loadKeyBinds();
}
