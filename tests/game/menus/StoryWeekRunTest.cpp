// The game's own content from the start-up screen through the title, the
// main menu and the week menu into the first song of the first week, then
// the whole week played by the scripted player and back to the week menu
// with the week's score kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFolderCopy.h"
#include "PerfectPlayer.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "menus/TitleState.h"
#include "play/PlayState.h"
#include "shell/Highscore.h"
#include "shell/Init.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"

namespace {

using testing_support::PerfectPlayer;
using Json = nlohmann::ordered_json;

struct StoryRun {
  testing_support::GameFolderCopy folder;
  Harness h{[this] {
    Harness::Options options;
    options.assetRoot = folder.path();
    // Half a frame of 60 is well inside the best judgement's window.
    options.frameSeconds = 1.0 / 60;
    return options;
  }()};

  StoryRun() {
    // The first week open, the second not yet: finishing the first opens it.
    StoryMenuState::weekUnlocked = {true, true, false, false, false, false, false};
    h.loadLibraries({"default", "shared", "songs", "tutorial", "week1", "week2", "week3", "week4",
                     "week5", "week6", "dialogue"});
  }

  // Taps `key` until `done` holds, pausing `gap` frames between taps.
  bool tapUntil(int key, const std::function<bool()>& done, int tries, int gap = 10) {
    for (int i = 0; i < tries && !done(); ++i) {
      h.tap(key);
      h.step(gap);
    }
    return done();
  }
};

TEST(StoryWeekRun, FromStartUpThroughTheFirstWeekBackToTheWeekMenu) {
  StoryRun run;
  Harness& h = run.h;
  h.start<Init>();
  ASSERT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));

  // The first press skips the intro, the next one confirms.
  ASSERT_TRUE(run.tapUntil(
      FlxKey::ENTER, [&] { return h.is<TitleState>() && h.current<TitleState>().skippedIntro; },
      60));
  h.tap(FlxKey::ENTER);
  ASSERT_TRUE(h.stepUntil([&] { return h.is<MainMenuState>(); }, 120));
  EXPECT_EQ(StateOrigin::stateFrom, "title");
  ASSERT_NE(h.current<MainMenuState>().banner, nullptr);

  // "story mode" is highlighted on the first visit.
  h.tap(FlxKey::ENTER);
  ASSERT_TRUE(h.stepUntil([&] { return h.is<StoryMenuState>(); }, 120));
  EXPECT_EQ(StateOrigin::stateFrom, "mainmenu");

  h.tap(FlxKey::DOWN);
  EXPECT_EQ(StoryMenuState::curWeek, 1);
  h.tap(FlxKey::ENTER);
  ASSERT_TRUE(h.current<StoryMenuState>().selectedWeek);
  ASSERT_TRUE(h.stepUntil([&] { return h.is<PlayState>(); }, 120));

  EXPECT_EQ(PlayState::SONG.song(), "Hopscotch");
  EXPECT_TRUE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Hopscotch", "Fresh", "Faceoff"}));
  EXPECT_EQ(PlayState::storyWeek, 1);
  EXPECT_EQ(PlayState::storyDifficulty, 1);
  EXPECT_EQ(Paths::currentLevel, "week1");

  // The whole week; a dialogue box before or after a song is read through.
  PerfectPlayer player(h);
  std::vector<std::string> songsPlayed;
  std::vector<std::string> dialogues;
  std::weak_ptr<FlxState> lastPlay;
  int misses = 0;
  int frames = 0;
  while (!h.is<StoryMenuState>() && frames < 40000) {
    if (auto* play = dynamic_cast<PlayState*>(FlxG::state.get())) {
      if (lastPlay.lock() != FlxG::state) {
        songsPlayed.push_back(PlayState::SONG.song());
        lastPlay = FlxG::state;
      }
      misses = std::max(misses, PlayState::misses);
      if (play->inCutscene) {
        if (dialogues.empty() || dialogues.back() != PlayState::SONG.song())
          dialogues.push_back(PlayState::SONG.song());
        // SPACE ends a dialogue; ENTER would also pause the play.
        if (frames % 20 == 0) h.press(FlxKey::SPACE);
      }
    }
    player.step();
    h.release(FlxKey::SPACE);
    ++frames;
  }
  ASSERT_TRUE(h.is<StoryMenuState>())
      << "still on the play after " << frames << " frames, " << songsPlayed.size()
      << " songs, last trace " << (h.traces().empty() ? "" : h.traces().back());

  EXPECT_EQ(songsPlayed, (std::vector<std::string>{"Hopscotch", "Fresh", "Faceoff"}));
  // The week opens and closes with a dialogue.
  EXPECT_EQ(dialogues, (std::vector<std::string>{"Hopscotch", "Faceoff"}));
  EXPECT_EQ(misses, 0);
  int week = 0;
  for (const char* song : {"Hopscotch", "Fresh", "Faceoff"}) {
    const int score = Highscore::getScore(song, 1);
    EXPECT_GT(score, 0) << song;
    week += score;
  }
  EXPECT_EQ(PlayState::campaignScore, week);
  EXPECT_EQ(Highscore::getWeekScore(1, 1), week);
  EXPECT_TRUE(StoryMenuState::weekUnlocked[2]);
  EXPECT_FALSE(StoryMenuState::weekUnlocked[3]);

  // Kept in the save slot on disk too.
  std::ifstream saved(h.saveRoot() / "vexa" / "save.json");
  ASSERT_TRUE(saved.good());
  const Json slot = Json::parse(saved);
  EXPECT_EQ(slot.at("songScores").at("week1").get<int>(), week);

  // The week menu reopens on the week just played, showing its score.
  auto& menu = h.current<StoryMenuState>();
  EXPECT_EQ(StoryMenuState::curWeek, 1);
  EXPECT_EQ(menu.intendedScore, week);
  h.step(30);
  EXPECT_EQ(menu.lerpScore, week);
}

}  // namespace
