#include "options/OffsetMenu.h"

#include <exception>

#include "base/Log.h"
#include "charts/Song.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "shell/Highscore.h"
#include "shell/LoadingState.h"

namespace {
constexpr const char* kSong = "Tutorial";
// The chart without a suffix, and the difficulty that names it.
constexpr int kDifficulty = 1;
}  // namespace

bool OffsetMenu::press() {
  trace("switch");
  const std::string chartName = Highscore::formatSong(kSong, kDifficulty);
  // A chart that cannot be read leaves the options as they are.
  try {
    PlayState::SONG = Song::loadFromJson(chartName, kSong);
  } catch (const std::exception& e) {
    trace("could not start the offset test: ", e.what());
    return false;
  }
  PlayState::isStoryMode = false;
  PlayState::storyDifficulty = kDifficulty;
  PlayState::storyWeek = 0;
  PlayState::offsetTesting = true;
  trace("CUR WEEK", PlayState::storyWeek);
  FlxG::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
  return false;
}

std::string OffsetMenu::updateDisplay() {
  return "Time your offset";
}
