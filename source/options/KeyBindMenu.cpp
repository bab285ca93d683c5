#include "options/KeyBindMenu.h"

#include "controls/PlayerSettings.h"
#include "options/ComingScreenNotice.h"
#include "options/OptionsMenu.h"

void KeyBindMenu::create() {
  if (auto menu = OptionsMenu::instance.lock()) menu->acceptInput = false;
  ComingScreenNotice::build(*this, "Key Bindings");
  FlxSubState::create();
}

void KeyBindMenu::update(double elapsed) {
  FlxSubState::update(elapsed);
  const bool opening = justOpened_;
  justOpened_ = false;
  if (opening || !PlayerSettings::player1) return;
  if (ComingScreenNotice::leaving(*PlayerSettings::player1->controls)) quit();
}

void KeyBindMenu::quit() {
  if (auto menu = OptionsMenu::instance.lock()) menu->acceptInput = true;
  close();
}
