// A whole song of the game's own content played by the scripted player:
// every note pressed at its time gives only "sick", full accuracy and the
// full-combo rank; every press 100 ms late gives what the windows say.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFolderCopy.h"
#include "PerfectPlayer.h"
#include "PlayFixture.h"
#include "TestPaths.h"
#include "beat/Conductor.h"
#include "charts/Ratings.h"
#include "controls/PlayerSettings.h"
#include "harness/Harness.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PerfectPlayer;

struct TutorialPlay {
  testing_support::GameFolderCopy folder;
  Harness h{[this] {
    Harness::Options options;
    options.assetRoot = folder.path();
    return options;
  }()};

  TutorialPlay() {
    h.loadLibraries({"default", "shared", "songs", "tutorial"});
    PlayerSettings::init();
    TarnEngineData::initSave();
    play_test::resetPlayStatics();
    PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
    Paths::setCurrentLevel("week0");
    h.start<PlayState>();
  }
  ~TutorialPlay() {
    Paths::currentLevel.reset();
    PlayerSettings::reset();
  }

  // Plays until every player note is hit or missed; with `keepHealth` the
  // health is put back to 1 before every frame.
  void playWith(PerfectPlayer& player, bool keepHealth = false) {
    auto& play = h.current<PlayState>();
    ASSERT_TRUE(player.playUntil(
        [&] {
          if (keepHealth) play.health = 1;
          return play.songStarted && PerfectPlayer::playerNotesLeft() == 0;
        },
        12000));
  }
};

// Head notes of the player in the tutorial chart.
int playerHeads() {
  int heads = 0;
  for (const Section& section : PlayState::SONG.notes())
    for (const ChartNoteEntry& entry : section.sectionNotes()) {
      const auto& raw = entry.json();
      const bool opponentSide = raw.at(1).get<double>() > 3;
      if (section.mustHitSection() != opponentSide) ++heads;
    }
  return heads;
}

TEST(WholeSong, PerfectPlayerGetsOnlySicks) {
  TutorialPlay run;
  PerfectPlayer player(run.h);
  run.playWith(player);
  const auto& play = run.h.current<PlayState>();
  const int heads = playerHeads();
  ASSERT_GT(heads, 20);
  EXPECT_EQ(player.presses(), heads);
  EXPECT_EQ(PlayState::sicks, heads);
  EXPECT_EQ(PlayState::goods + PlayState::bads + PlayState::shits + PlayState::misses, 0);
  EXPECT_GT(play.totalPlayed, heads);  // the sustain pieces count too
  EXPECT_EQ(play.accuracy, 100);
  EXPECT_EQ(Ratings::GenerateLetterRank(play.accuracy), "(MFC) AAAAA");
  EXPECT_EQ(play.combo, heads);
  EXPECT_EQ(play.songScore, 350 * heads);
}

TEST(WholeSong, EveryPressLateBy100MsIsBad) {
  TutorialPlay run;
  PerfectPlayer player(run.h, 100);
  // Each "bad" costs 0.06 health: left alone the player dies at the 17th.
  run.playWith(player, true);
  const auto& play = run.h.current<PlayState>();
  const int heads = playerHeads();
  // 100 ms lies between the "good" (90) and "bad" (135) bounds.
  EXPECT_EQ(PlayState::bads, heads);
  EXPECT_EQ(PlayState::sicks + PlayState::goods + PlayState::shits + PlayState::misses, 0);
  EXPECT_EQ(play.songScore, 0);
  EXPECT_EQ(play.combo, heads);
}

}  // namespace
