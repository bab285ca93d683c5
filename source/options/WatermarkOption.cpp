/*
 * Keeps the running flag and its saved copy equal on a switch.
 */
#include "options/WatermarkOption.h"

#include "core/FlxG.h"
#include "shell/Main.h"

bool WatermarkOption::isOn() const {
  return Main::watermarks;
}

void WatermarkOption::setOn(bool on) {
  Main::watermarks = on;
  FlxG::save.data[key()] = on;
}
