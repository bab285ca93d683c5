#include "options/OptionsMenu.h"

#include "core/FlxG.h"
#include "menus/MainMenuState.h"
#include "shell/StateOrigin.h"

void OptionsMenu::update(double elapsed) {
  MusicBeatState::update(elapsed);
  if (getControls().getBACK()) {
    StateOrigin::stateFrom = "freeplay";
    FlxG::switchState(std::make_shared<MainMenuState>());
  }
}
