/*
 * Flips a save-slot flag on a press and picks the matching text, going through the virtual isOn
 * and setOn so a subclass can keep its state elsewhere.
 */
#include "options/SwitchOption.h"

#include "core/FlxG.h"
#include "util/JsonValue.h"

SwitchOption::SwitchOption(std::string key, std::string onText, std::string offText)
    : key_(std::move(key)), onText_(std::move(onText)), offText_(std::move(offText)) {}

bool SwitchOption::press() {
  const bool on = !isOn();
  setOn(on);
  switched(on);
  // Reads the state again, so the text also reflects anything switched changed.
  display = updateDisplay();
  return true;
}

std::string SwitchOption::updateDisplay() {
  return isOn() ? onText_ : offText_;
}

bool SwitchOption::isOn() const {
  return vexa::json::getBool(FlxG::save.data, key_);
}

void SwitchOption::setOn(bool on) {
  FlxG::save.data[key_] = on;
}
