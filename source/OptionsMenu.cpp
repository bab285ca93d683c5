/*
 * Runs the base update, then on the back control records "freeplay" as the origin and switches to
 * a new MainMenuState.
 */
#include "OptionsMenu.h"

#include "MainMenuState.h"
#include "StateOrigin.h"
#include "core/FlxG.h"

void OptionsMenu::update(double elapsed) {
  MusicBeatState::update(elapsed);
  if (getControls().getBACK()) {
    StateOrigin::stateFrom = "freeplay";
    FlxG::switchState(std::make_shared<MainMenuState>());
  }
}
