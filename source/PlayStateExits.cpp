// The ways out of a play: the seam filled in by the exits layer. Until then
// the song end silences the play and stays on it, a pause opens and closes
// an empty overlay, and death freezes the play under an empty overlay.
#include "Conductor.h"
#include "ModchartState.h"
#include "MusicBeatSubstate.h"
#include "PlayState.h"
#include "core/FlxG.h"
#include "core/Log.h"
#include "sound/FlxSound.h"

namespace {
// An overlay that closes itself at its first update.
struct PassingOverlay : MusicBeatSubstate {
  void update(double elapsed) override {
    MusicBeatSubstate::update(elapsed);
    close();
  }
};
}  // namespace

void PlayState::endSong() {
  if (luaModchart) {
    luaModchart->die();
    luaModchart = nullptr;
  }
  canPause = false;
  if (FlxG::sound.music) FlxG::sound.music->setVolume(0);
  vocals->setVolume(0);
  trace("The song ended at ", Conductor::songPosition, " ms");
}

void PlayState::endReturn() {}

void PlayState::openPauseMenu(double, double) {
  openSubState(std::make_shared<PassingOverlay>());
}

void PlayState::openAlternativePause() {
  openSubState(std::make_shared<PassingOverlay>());
}

void PlayState::openGameOver(double, double) {
  openSubState(std::make_shared<MusicBeatSubstate>());
}
