// The end of a song: the replay and the score are kept, a replay's settings
// given back, and the play moves on: to the options after an offset test,
// to the next song of the week or back to the week menu in story mode, to
// the free-play list otherwise. endReturn makes the switch, at once or
// after the closing dialogue.
#include <algorithm>
#include <cmath>
#include <exception>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "online/NGio.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "shell/Highscore.h"
#include "shell/LoadingState.h"
#include "shell/Main.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"
#include "sound/FlxSound.h"
#include "stages/StageBuilder.h"
#include "util/StringUtil.h"
#include "video/CutsceneState.h"

namespace {

// The scoreboard service's medal for finishing a story week.
constexpr int kWeekMedal = 60961;

int rounded(double score) {
  return static_cast<int>(std::lround(score));
}

void startMenuMusic() {
  FlxG::sound.playMusic(Paths::music("menuLoop"));
}

// The ending cutscene after the last week's last song.
FlxStatePtr endingCutscene() {
  return std::make_shared<CutsceneState>();
}

}  // namespace

void PlayState::closeLuaModchart() {
  if (!luaModchart) return;
  luaModchart->die();
  luaModchart = nullptr;
}

void PlayState::restoreMenuFpsCap() {
  if (saveNumber("fpsCap") > TarnEngineData::MAX_FPS_CAP)
    if (auto main = Main::current()) main->setFPSCap(TarnEngineData::MAX_FPS_CAP);
}

void PlayState::endSong() {
  if (songEnded) return;
  songEnded = true;
  StageBuilder::songEnds(*this);

  // A playback records nothing and keeps no score; its settings go back.
  const bool replayPlayback = loadRep;
  if (replayPlayback) {
    ReplaySettings::restore();
    loadRep = false;
  } else if (rep) {
    rep->SaveReplay(saveNotes);
  }

  restoreMenuFpsCap();

  closeLuaModchart();
  canPause = false;
  if (FlxG::sound.music) FlxG::sound.music->setVolume(0);
  if (vocals) vocals->setVolume(0);

  const bool keepsScores = SONG.validScore() && !replayPlayback;
  if (keepsScores) Highscore::saveScore(SONG.song(), rounded(songScore), storyDifficulty);

  if (offsetTesting) {
    startMenuMusic();
    offsetTesting = false;
    LoadingState::loadAndSwitchState(std::make_shared<OptionsMenu>());
    FlxG::save.data["offset"] = offsetTest;
    FlxG::save.flush();
  } else if (isStoryMode) {
    endStorySong(keepsScores);
  } else {
    trace("WENT BACK TO FREEPLAY??");
    fReturn = "free";
    endReturn();
  }
}

void PlayState::endStorySong(bool keepsScores) {
  campaignScore += rounded(songScore);
  if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());

  if (storyPlaylist.empty()) {
    endWeek(keepsScores);
  } else if (!loadNextSongOfWeek()) {
    // The week cannot go on: back to the week menu, nothing unlocked.
    storyPlaylist.clear();
    fReturn = "story";
  }

  if (usesEndDialogue)
    endCutscene(buildClosingDialogue());
  else
    endReturn();
}

void PlayState::endWeek(bool keepsScores) {
  fReturn = "story";
  transIn = FlxTransitionableState::defaultTransIn;
  transOut = FlxTransitionableState::defaultTransOut;
  closeLuaModchart();

  auto& unlocked = StoryMenuState::weekUnlocked;
  if (!unlocked.empty())
    unlocked[std::min<std::size_t>(static_cast<std::size_t>(std::max(storyWeek + 1, 0)),
                                   unlocked.size() - 1)] = true;

  if (keepsScores) {
    if (NGio::isLoggedIn) NGio::unlockMedal(kWeekMedal);
    Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty);
  }

  FlxG::save.data["weekUnlocked"] = unlocked;
  FlxG::save.flush();
}

bool PlayState::loadNextSongOfWeek() {
  const std::string next = storyPlaylist.front();
  // The chart is named after the song's folder, as the week menu loads the first one.
  const std::string chartName = Highscore::formatSong(Paths::songFolder(next), storyDifficulty);
  trace("LOADING NEXT SONG");
  trace(chartName);

  if (vexa::toLowerCase(SONG.song()) == "wassail") {
    const double zoom = FlxG::camera->getZoom();
    auto blackShit = std::make_shared<FlxSprite>(-FlxG::width * zoom, -FlxG::height * zoom);
    blackShit->makeGraphic(FlxG::width * 3, FlxG::height * 3, 0xFF000000);
    blackShit->scrollFactor.set(0, 0);
    add(blackShit);
    camHUD->visible = false;
    FlxG::sound.play(Paths::sound("Lights_Shut_off"));
  }

  Song nextChart;
  try {
    nextChart = Song::loadFromJson(chartName, next);
  } catch (const std::exception& e) {
    trace("Could not load the next song of the week, ", chartName, ": ", e.what(),
          "; back to the week menu.");
    return false;
  }
  FlxTransitionableState::skipNextTransIn = true;
  FlxTransitionableState::skipNextTransOut = true;
  prevCamFollow = camFollow;
  SONG = std::move(nextChart);
  if (FlxG::sound.music) FlxG::sound.music->stop();
  fReturn = "play";
  return true;
}

void PlayState::endReturn() {
  if (fReturn == "play") {
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
  } else if (fReturn == "story") {
    if (vexa::toLowerCase(SONG.song()) == "hallucination") {
      LoadingState::loadAndSwitchState(endingCutscene(), true);
    } else {
      startMenuMusic();
      FlxG::switchState(std::make_shared<StoryMenuState>());
    }
  } else if (fReturn == "free") {
    FlxG::switchState(std::make_shared<FreeplayState>());
  }
}
