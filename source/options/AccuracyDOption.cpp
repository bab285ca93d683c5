/*
 * Toggles the saved accuracy mode and rebuilds its label.
 */
#include "options/AccuracyDOption.h"

#include "core/FlxG.h"
#include "util/JsonValue.h"

namespace {
// A value that is not a number matches no mode; 1 and 1.0 both match mode 1.
bool modeIs(int mode) {
  const auto& saved = vexa::json::member(FlxG::save.data, "accuracyMod");
  return saved.is_number() && saved.get<double>() == mode;
}
}  // namespace

bool AccuracyDOption::press() {
  FlxG::save.data["accuracyMod"] = modeIs(1) ? 0 : 1;
  display = updateDisplay();
  return true;
}

std::string AccuracyDOption::updateDisplay() {
  return std::string("Accuracy Mode: ") + (modeIs(0) ? "Accurate" : "Complex");
}
