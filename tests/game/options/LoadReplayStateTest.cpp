/*
 * Writes replay files into the replay folder, opens the list screen over them and checks the
 * lines, the details text and what ENTER does. ENTER either fills PlayState's static fields and
 * requests a play, or leaves them alone and adds the reason to the details. Because those statics
 * outlive a screen, the tests set or clear them around each case so that one case cannot pass on
 * what another left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "options/LoadReplayState.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"

namespace {

namespace fs = std::filesystem;
using options_test::Json;

// Only the song, difficulty and version vary. The timestamp and the two note times are fixed, and
// tests below compare against them, so change them together.
std::string record(const std::string& song, Json diff, const std::string& version = "1.0") {
  return Json{{"timestamp", "2026-12-30 21:04:05"},
              {"noteSpeed", 1.5},
              {"replayGameVer", version},
              {"songNotes", Json::array({600.0, 900.0})},
              {"isDownscroll", false},
              {"songDiff", diff},
              {"songName", song}}
      .dump();
}

// The whole text as the screen shows it for a readable replay; tests compare it exactly, line
// breaks included.
std::string details(const std::string& date, const std::string& song, bool latest) {
  return "Replay Details - \nDate Created: " + date + "\nSong: " + song +
         "\nReplay Version: " + (latest ? "Latest" : "OUTDATED");
}

class LoadReplayStateTest : public options_test::OptionsTest {
 protected:
  // Dropped before the base class takes its own things down, so no later test starts with a replay
  // loaded.
  void TearDown() override {
    PlayState::rep.reset();
    PlayState::loadRep = false;
    OptionsTest::TearDown();
  }

  // A game whose replay folder holds these files (name, text); a text of
  // "/" makes a folder instead.
  LoadReplayState& openList(const std::vector<std::pair<std::string, std::string>>& files) {
    openGame();
    fs::create_directories(Replay::replayFolder());
    for (const auto& [name, text] : files) {
      // Binary mode writes the text byte for byte, which the case built around the size limit
      // relies on.
      if (text == "/")
        fs::create_directories(Replay::replayFolder() / name);
      else
        std::ofstream(Replay::replayFolder() / name, std::ios::binary) << text;
    }
    // The files are in place before the screen is made, since it lists what it finds then. The
    // switch happens in the step that follows.
    FlxG::switchState(std::make_shared<LoadReplayState>());
    h->step();
    return list();
  }
  LoadReplayState& list() const { return h->current<LoadReplayState>(); }
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const auto& line : list().grpControls->members) texts.push_back(line->text);
    return texts;
  }
  std::string shownDetails() const { return list().poggerDetails->getText(); }
};

TEST_F(LoadReplayStateTest, EveryFileIsListedInCharacterOrderWithItsDifficulty) {
  auto& l = openList({
      {"replay-Fresh-time1767139445000.tarnReplay", record("fresh", 2)},
      {"replay-Hopscotch-time5.tarnReplay", record("Hopscotch", 0, "0.9")},
      {"notes.txt", "not a replay"},
      {"Zsub", "/"},
      {"replay-timely-time1.tarnReplay", record("timely", 1)},
  });
  // Upper case sorts before lower, so "Zsub" precedes "notes.txt". A name is cut at its first
  // "time": "replay-Fresh-time1767139445000.tarnReplay" leaves "replay-Fresh-", but
  // "replay-timely-time1.tarnReplay" leaves just "replay-". The folder and the text file have no
  // difficulty to read and show NORMAL.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"Zsub NORMAL", "notes.txt NORMAL", "replay-Fresh- HARD",
                                      "replay-Hopscotch- EASY", "replay- NORMAL"}));
  // The uncut file names are kept beside the shortened lines, in the same order.
  EXPECT_EQ(l.actualNames.front(), "Zsub");
  // The first line's details: not a replay, so the default record.
  EXPECT_NE(shownDetails().find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos);

  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(shownDetails(), details("2026-12-30 21:04:05", "fresh", true));
  h->tap(FlxKey::DOWN);
  // The version "0.9" makes this one read as OUTDATED; the others carry "1.0".
  EXPECT_EQ(shownDetails(), details("2026-12-30 21:04:05", "Hopscotch", false));
  // Only the selected line is at full alpha.
  for (int k = 0; k < l.grpControls->length(); ++k)
    EXPECT_DOUBLE_EQ(l.grpControls->members[static_cast<size_t>(k)]->getAlpha(), k == 3 ? 1 : 0.6);

  // Wraps both ways; each change rereads the file.
  h->tap(FlxKey::DOWN);
  // Cleared on the last line, so the trace of "Zsub" below can come only from the move that wraps
  // to the first.
  h->clearTraces();
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(l.curSelected, 0);
  EXPECT_TRUE(h->traced("Zsub"));
  h->tap(FlxKey::UP);
  EXPECT_EQ(l.curSelected, 4);

  EXPECT_EQ(l.versionShit->getText(),
            "Replay Loader (ESCAPE TO GO BACK)\nNOTICE!!!! Replays are in a beta stage, and they "
            "are probably not 100% correct. expect misses and other stuff that isn't there!");
  EXPECT_DOUBLE_EQ(l.versionShit->y, 720 - 34);
  EXPECT_DOUBLE_EQ(l.poggerDetails->y, 34);
}

TEST_F(LoadReplayStateTest, AnEmptyFolderOffersNothingToPlay) {
  openList({});
  EXPECT_EQ(lines(), std::vector<std::string>{"No Replays..."});
  EXPECT_NE(shownDetails().find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos);
  // The placeholder line can be selected like a file, but accepting it must start nothing.
  h->tap(FlxKey::ENTER);
  h->step();
  EXPECT_TRUE(h->is<LoadReplayState>());
  EXPECT_FALSE(PlayState::loadRep);

  // A folder that is not there at all reads as empty.
  fs::remove_all(Replay::replayFolder());
  // A new screen is needed for the missing folder to be noticed, as the one on show has already
  // built its list.
  FlxG::switchState(std::make_shared<LoadReplayState>());
  h->step();
  EXPECT_EQ(lines(), std::vector<std::string>{"No Replays..."});
}

TEST_F(LoadReplayStateTest, AcceptPlaysTheReplayBackWithItsChartWeekAndDifficulty) {
  struct Case {
    std::string song;
    Json diff;
    std::string chartFile;
    int difficulty;
    int week;
  };
  // Difficulty 0 adds "-easy" to the chart's name, 2 adds "-hard" and 1 adds nothing. So 7 is held
  // to 2 and loads "hopscotch-hard", while -3 is held to 0 and loads "hopscotch-easy".
  const std::vector<Case> cases = {
      {"fresh", 2, "fresh-hard", 2, 1},
      // Titles meet as folder names, whatever their case or blanks.
      {"Fresh", 0, "fresh-easy", 0, 1},
      {"velvet gloves", 1, "velvet-gloves", 1, 4},
      {"Cider", 1, "cider", 1, 5},
      // Difficulties outside the three are brought into them.
      {"hopscotch", 7, "hopscotch-hard", 2, 1},
      {"hopscotch", -3, "hopscotch-easy", 0, 1},
      {"Tutorial", 1, "tutorial", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.song + " " + c.diff.dump());
    // Set to true first, so that finding it false later shows that loading the replay cleared it.
    PlayState::isStoryMode = true;
    openList({{"replay-x-time1.tarnReplay", record(c.song, c.diff)}});
    h->clearTraces();
    h->tap(FlxKey::ENTER);
    EXPECT_TRUE(h->traced("loading replay-x-time1.tarnReplay"));
    EXPECT_TRUE(PlayState::loadRep);
    ASSERT_NE(PlayState::rep, nullptr);
    EXPECT_EQ(PlayState::rep->replay.songNotes(), (std::vector<double>{600, 900}));
    EXPECT_EQ(PlayState::SONG.data.value("chartFile", ""), c.chartFile);
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, c.difficulty);
    EXPECT_EQ(PlayState::storyWeek, c.week);
    // No step follows the ENTER, so the play is only requested here and none of these cases
    // actually starts one.
    EXPECT_NE(std::dynamic_pointer_cast<PlayState>(h->game().requestedState()), nullptr);
    // Cleared for the next pass, whose own checks would otherwise be met by this replay.
    PlayState::loadRep = false;
    PlayState::rep.reset();
  }
}

TEST_F(LoadReplayStateTest, AReplayThatCannotBePlayedSaysWhyAndStaysOnTheList) {
  struct Case {
    std::string name;
    std::string text;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"not a replay", "{ broken", "the file is not a readable replay"},
      {"a song outside the asset tree", record("../../secret", 1), "its song names no song folder"},
      {"a song without that chart", record("faceoff", 2), "its chart cannot be read"},
      {"a song with no chart at all", record("Nowhere", 1), "its chart cannot be read"},
      // A valid record, but past the size a replay is read up to.
      {"a file too large", record("fresh", 1) + std::string(Replay::maxFileBytes, ' '),
       "the file is not a readable replay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied before the attempt, to show that a replay that fails leaves the current song in
    // place.
    const Song before = PlayState::SONG;
    openList({{"replay-bad-time1.tarnReplay", c.text}});
    h->tap(FlxKey::ENTER);
    // Gives a wrongly requested switch the chance to happen, so that still being on the list means
    // something.
    h->step();
    EXPECT_TRUE(h->is<LoadReplayState>());
    EXPECT_EQ(h->game().requestedState(), nullptr);
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_EQ(PlayState::rep, nullptr);
    EXPECT_EQ(PlayState::SONG.song(), before.song());
    EXPECT_NE(shownDetails().find("\nThis replay cannot be played: " + c.why), std::string::npos)
        << shownDetails();
    // Moving away and back shows the plain details again.
    h->tap(FlxKey::DOWN);
    // With a single file DOWN wraps to the same line, yet the details are built afresh and the
    // reason is gone.
    EXPECT_EQ(shownDetails().find("cannot be played"), std::string::npos);
  }
}

TEST_F(LoadReplayStateTest, BackReturnsToANewOptionsScreenWithoutASound) {
  openList({});
  // Lets earlier sounds run out, so the empty cancelMenu list below speaks for the ESCAPE alone.
  h->step(120);
  h->tap(FlxKey::ESCAPE);
  h->step();
  ASSERT_TRUE(h->is<OptionsMenu>());
  // The options open at their list of categories, not inside one.
  EXPECT_FALSE(menu().isCat);
  EXPECT_TRUE(soundVolumes("cancelMenu").empty());
}

}  // namespace
