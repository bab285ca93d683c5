/*
 * Checks that the game's static variables return to their start values, since they outlive any one
 * state or test. A table pairs, for each group of statics, a function that changes them with one
 * that tells whether all are back. The first test takes the groups one at a time through
 * resetGameStatics; the second changes them all together and expects the engine-wide reset, and
 * then the making of a Harness, to restore them.
 */
#include "StaticResets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beat/Conductor.h"
#include "beat/MusicBeatState.h"
#include "controls/PlayerSettings.h"
#include "core/StaticResets.h"
#include "display/FlxText.h"
#include "harness/Harness.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "menus/TitleState.h"
#include "online/NGio.h"
#include "play/PlayState.h"
#include "shell/ApplicationMain.h"
#include "shell/Highscore.h"
#include "shell/Init.h"
#include "shell/Main.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "video/MP4Handler.h"

namespace {

// One of the game's statics: how a play or a menu leaves it and whether it
// is back at its start.
struct GameState {
  // Names the group in failure messages, as the lambdas themselves say nothing when they fail.
  std::string what;
  // Must move the statics away from their start values, or the test stops at its second check.
  std::function<void()> change;
  // Joins all the group's values with "and", so a single one left behind by the reset makes it
  // false.
  std::function<bool()> atStart;
};

// Building the table only stores the lambdas. No game static is read or written until a test calls
// them, so the order in which files initialise their globals does not matter here.
const std::vector<GameState> kGameStates = {
    {"the chart",
     [] {
       // The check compares the whole data with that of a new Song, so a key left over from a play
       // would count as much as a wrong value.
       PlayState::SONG.data["song"] = "Hopscotch";
       PlayState::SONG.data["bpm"] = 150;
     },
     [] { return PlayState::SONG.data == Song().data; }},
    {"the story run",
     [] {
       PlayState::isStoryMode = true;
       PlayState::storyWeek = 3;
       // The difficulty starts at 1, not 0, so a reset that merely zeroed the statics would fail
       // here.
       PlayState::storyDifficulty = 2;
       PlayState::storyPlaylist = {"Metro", "Blasted"};
       PlayState::campaignScore = 1200;
     },
     [] {
       return !PlayState::isStoryMode && PlayState::storyWeek == 0 &&
              PlayState::storyDifficulty == 1 && PlayState::storyPlaylist.empty() &&
              PlayState::campaignScore == 0;
     }},
    {"the play's counts and stage",
     [] {
       PlayState::misses = 4;
       PlayState::sicks = 9;
       PlayState::songOffset = 12;
       PlayState::curStage = "metro";
       // This flag starts true, so the change has to clear it while the replay flag beside it is
       // set.
       PlayState::theFunne = false;
       PlayState::loadRep = true;
     },
     [] {
       return PlayState::misses == 0 && PlayState::sicks == 0 && PlayState::songOffset == 0 &&
              PlayState::curStage.empty() && PlayState::theFunne && !PlayState::loadRep;
     }},
    {"the song clock",
     [] {
       // Also moves the beat and step lengths, to 400 and 100 ms.
       Conductor::changeBPM(150);
       Conductor::songPosition = 5000;
       Conductor::offset = 20;
       Conductor::safeFrames = 5;
       Conductor::recalculateTimings();
       Conductor::bpmChangeMap.push_back({});
     },
     [] {
       // The values belong together: 60000 / 100 = 600 ms a beat, a quarter of that, 150, a step,
       // and 10 frames at 60 a second cut to 166 ms. A reset of the tempo without its lengths
       // would leave the clock at odds with itself.
       return Conductor::bpm == 100 && Conductor::crochet == 600 && Conductor::stepCrochet == 150 &&
              Conductor::songPosition == 0 && Conductor::offset == 0 &&
              Conductor::safeFrames == 10 && Conductor::safeZoneOffset == 166 &&
              Conductor::timeScale == 1 && Conductor::bpmChangeMap.empty();
     }},
    {"the rainbow colour", [] { MusicBeatState::currentColor = 3; },
     [] { return MusicBeatState::currentColor == 0; }},
    {"the unlocked weeks",
     [] {
       // Differs from the start list in length as well as content; the comparison covers both, so
       // all seven entries must come back.
       StoryMenuState::weekUnlocked = {true, false};
       StoryMenuState::curWeek = 4;
     },
     [] {
       return StoryMenuState::weekUnlocked ==
                  std::vector<bool>{true, true, true, true, true, true, false} &&
              StoryMenuState::curWeek == 0;
     }},
    {"the free play list",
     [] {
       FreeplayState::songs.emplace_back("Fresh", 1, "dad");
       FreeplayState::bpms.push_back(120);
       FreeplayState::curSelected = 2;
       // 0 is the changed value here, because the free play difficulty starts at 1.
       FreeplayState::curDifficulty = 0;
     },
     [] {
       return FreeplayState::songs.empty() && FreeplayState::bpms.empty() &&
              FreeplayState::curSelected == 0 && FreeplayState::curDifficulty == 1;
     }},
    {"the menus",
     [] {
       MainMenuState::curSelected = 2;
       MainMenuState::firstStart = false;
       TitleState::initialized = true;
       // The origin starts as the word "none", not as an empty string.
       StateOrigin::stateFrom = "freeplay";
     },
     [] {
       return MainMenuState::curSelected == 0 && MainMenuState::firstStart &&
              !TitleState::initialized && StateOrigin::stateFrom == "none";
     }},
    {"the controls", [] { PlayerSettings::init(); },
     [] { return !PlayerSettings::player1 && !PlayerSettings::player2; }},
    {"the start-up",
     [] {
       // A shared pointer held by a static keeps its object alive, so the reset has to let go of
       // it.
       Init::loadTxt = std::make_shared<FlxText>();
       Main::watermarks = true;
       ManifestResources::rootPath = "data";
     },
     [] { return !Init::loadTxt && !Main::watermarks && ManifestResources::rootPath.empty(); }},
    {"the high scores", [] { Highscore::songScores["Fresh"] = 4200; },
     [] { return Highscore::songScores.empty(); }},
    {"the week library", [] { Paths::setCurrentLevel("week2"); },
     [] { return !Paths::currentLevel; }},
    {"the online session",
     [] {
       NGio::isLoggedIn = true;
       NGio::GAME_VER = "v1";
     },
     [] { return !NGio::isLoggedIn && NGio::GAME_VER.empty(); }},
    {"the cutscene", [] { MP4Handler::finishCallback = std::make_shared<FlxState>(); },
     [] { return !MP4Handler::finishCallback; }},
};

TEST(GameStaticResets, EveryGameStaticReturnsToItsStart) {
  for (const auto& state : kGameStates) {
    SCOPED_TRACE(state.what);
    // Tells a value that was already off before this step from one that the reset failed to
    // restore.
    ASSERT_TRUE(state.atStart()) << "not at its start before the change";
    state.change();
    // Without this, a change that did nothing would make the last check pass for no reason.
    ASSERT_FALSE(state.atStart()) << "the change did not take";
    // Resets all groups, though only one was changed, so the next round finds the others at their
    // start.
    resetGameStatics();
    EXPECT_TRUE(state.atStart());
  }
}

TEST(GameStaticResets, TheGamesListRunsWithTheEnginesAndWhenAHostIsMade) {
  // All groups are changed before a single reset, so one that disturbs another's statics while
  // resetting would show.
  for (const auto& state : kGameStates) state.change();
  vexa::resetAllStatics();
  for (const auto& state : kGameStates) EXPECT_TRUE(state.atStart()) << state.what;

  for (const auto& state : kGameStates) state.change();
  // Making the harness is enough; no state is started. A test that builds one therefore begins
  // with fresh statics, and values it needs must be set afterwards.
  Harness h;
  for (const auto& state : kGameStates) EXPECT_TRUE(state.atStart()) << state.what;
}

}  // namespace
