#include "video/CutsceneState.h"

#include <memory>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"

void CutsceneState::create() {
  int week = PlayState::storyWeek;
  trace(week);
  MusicBeatState::create();
  if (week >= 0 && week <= 4) endIt();
  if (week != 4) FlxG::camera->fade(0xFF000000, 0.8, true);
  if (week == 5) {
    video.playMP4(Paths::video("CutsceneFinal"), std::make_shared<StoryMenuState>());
  } else if (week < 0 || week > 5) {
    // No video for this week: back to the week menu rather than a screen
    // that never ends.
    FlxG::switchState(LoadingState::getNextState(std::make_shared<StoryMenuState>(), false));
  }
}

void CutsceneState::endIt() {
  trace("ENDING");
  FlxG::switchState(std::make_shared<PlayState>());
}
