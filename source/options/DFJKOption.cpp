/*
 * Opens the key-binding overlay on the current options screen; if that screen no longer exists, a
 * press opens nothing.
 */
#include "options/DFJKOption.h"

#include "controls/Controls.h"
#include "options/KeyBindMenu.h"
#include "options/OptionsMenu.h"

void DFJKOption::construct(std::shared_ptr<Controls> playerControls) {
  controls = std::move(playerControls);
}

bool DFJKOption::press() {
  if (auto menu = OptionsMenu::instance.lock()) menu->openSubState(std::make_shared<KeyBindMenu>());
  return false;
}

std::string DFJKOption::updateDisplay() {
  return "Key Bindings";
}
