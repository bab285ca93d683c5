// The ways out of a play in the middle of it: the pause menu (now and then
// the alternative pause screen instead), the game-over overlay and the
// debug keys' editors.
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "play/GameOverSubstate.h"
#include "play/PauseSubState.h"
#include "play/PlayState.h"
#include "play/ShredPause.h"
#include "presence/Discord.h"

void PlayState::openPauseMenu(double x, double y) {
  openSubState(std::make_shared<PauseSubState>(x, y));
}

void PlayState::openAlternativePause() {
  // The screen ends this play; a replay of it makes its own script runtime.
  closeLuaModchart();
  FlxG::switchState(std::make_shared<ShredPause>());
}

void PlayState::openGameOver(double x, double y) {
  openSubState(std::make_shared<GameOverSubstate>(x, y));
}

void PlayState::leaveForEditor(FlxStatePtr editor) {
  // An editor's test play is no replay.
  ReplaySettings::restore();
  loadRep = false;
  closeLuaModchart();
  FlxG::switchState(std::move(editor));
}
