/*
 * Shows the notice for its title and, after each frame's base update, checks whether to return to
 * a new options screen.
 */
#include "options/ComingScreen.h"

#include "core/FlxG.h"
#include "options/ComingScreenNotice.h"
#include "options/OptionsMenu.h"

void ComingScreen::create() {
  ComingScreenNotice::build(*this, title);
  MusicBeatState::create();
}

void ComingScreen::update(double elapsed) {
  MusicBeatState::update(elapsed);
  if (ComingScreenNotice::leaving(getControls()))
    FlxG::switchState(std::make_shared<OptionsMenu>());
}
