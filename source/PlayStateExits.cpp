// The ways out of a play in the middle of it: the pause menu (now and then
// the alternative pause screen instead) and the game-over overlay.
#include "GameOverSubstate.h"
#include "MusicBeatSubstate.h"
#include "PlayState.h"
#include "core/FlxG.h"

namespace {
// Stands in for the pause menu until the menu text is in the game: an
// overlay that closes itself at its first update.
struct PassingOverlay : MusicBeatSubstate {
  void update(double elapsed) override {
    MusicBeatSubstate::update(elapsed);
    close();
  }
};
}  // namespace

void PlayState::openPauseMenu(double, double) {
  openSubState(std::make_shared<PassingOverlay>());
}

void PlayState::openAlternativePause() {
  openSubState(std::make_shared<PassingOverlay>());
}

void PlayState::openGameOver(double x, double y) {
  openSubState(std::make_shared<GameOverSubstate>(x, y));
}
