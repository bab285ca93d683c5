/*
 * Fills the gaps in the saved options and then hands some of the results to the running game. The
 * order matters: the later steps read the slot again, so the defaults and the corrected frame-rate
 * cap have to be in place first. The player's controls and the main object are updated just when
 * they exist.
 */
#include "shell/TarnEngineData.h"

#include "beat/Conductor.h"
#include "controls/KeyBinds.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "shell/Main.h"
#include "util/JsonValue.h"

namespace {
using Value = vexa::json::Value;

void defaultTo(const char* key, Value value) {
  auto& data = FlxG::save.data;
  if (!vexa::json::isSet(data, key)) data[key] = std::move(value);
}
}  // namespace

void TarnEngineData::initSave() {
  auto& data = FlxG::save.data;
  if (!data.is_object()) data = Value::object();

  defaultTo("newInput", true);
  defaultTo("downscroll", false);
  defaultTo("dfjk", false);
  defaultTo("accuracyDisplay", true);
  defaultTo("offset", 0);
  defaultTo("songPosition", false);
  defaultTo("fps", false);
  // The flag stands for all three keys: if it is absent, both coordinates go back to -1 even if
  // they were saved.
  if (!vexa::json::isSet(data, "changedHit")) {
    data["changedHitX"] = -1;
    data["changedHitY"] = -1;
    data["changedHit"] = false;
  }
  defaultTo("fpsRain", false);
  defaultTo("fpsCap", DEFAULT_FPS_CAP);
  const double cap = vexa::json::getFloat(data, "fpsCap");
  // A saved 300 or 30 becomes 120, while 60 and 290 themselves stay.
  if (cap > MAX_FPS_CAP || cap < MIN_FPS_CAP) data["fpsCap"] = DEFAULT_FPS_CAP;
  defaultTo("scrollSpeed", 1);
  defaultTo("npsDisplay", false);
  defaultTo("frames", 10);
  defaultTo("accuracyMod", 1);
  defaultTo("watermark", true);
  defaultTo("ghost", true);
  defaultTo("distractions", true);
  defaultTo("flashing", true);
  defaultTo("resetButton", false);
  defaultTo("botplay", false);
  defaultTo("cpuStrums", false);
  defaultTo("strumline", false);
  defaultTo("customStrumLine", 0);

  Conductor::recalculateTimings();
  if (PlayerSettings::player1) PlayerSettings::player1->controls->loadKeyBinds();
  KeyBinds::keyCheck();
  Main::watermarks = vexa::json::getBool(data, "watermark");
  // Read from the slot again, since cap still holds the value from before the range check.
  if (auto main = Main::current()) main->setFPSCap(vexa::json::getFloat(data, "fpsCap"));
}
