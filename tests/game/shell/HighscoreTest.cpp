/*
 * Tests how scores are kept, saved and posted. A score goes under a key made from song or week and
 * difficulty, replaces a lower one, is written to the save slot, and is also posted to a score
 * board once a player is logged in. The score map, the save slot and the online core are all
 * static, so the fixture clears them around each test and points the slot at a temporary folder.
 * FakeGateway answers the online calls and records them, and since requests run in the background,
 * tests have to settle before they count posts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../online/FakeGateway.h"
#include "TestPaths.h"
#include "TraceCapture.h"
#include "core/FlxG.h"
#include "online/NG.h"
#include "online/NGio.h"
#include "shell/Highscore.h"

using Json = nlohmann::ordered_json;

namespace {

class HighscoreTest : public ::testing::Test {
 protected:
  // The storage root has to be set before bind, or the slot would be opened outside the temporary
  // folder. Destroying the slot first drops whatever an earlier test left bound.
  void SetUp() override {
    FlxSave::setStorageRoot(dir.path());
    FlxG::save.destroy();
    ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
    Highscore::songScores.clear();
    online::NG::core.reset();
    NGio::resetStatics();
  }
  // Pending requests get a moment to finish, then the core is released while the gateway it talks
  // to still exists, as members are destroyed after TearDown.
  void TearDown() override {
    FakeGateway::settleFor(std::chrono::milliseconds(5));
    online::NG::core.reset();
    NGio::resetStatics();
    FlxG::save.destroy();
    FlxSave::setStorageRoot(std::nullopt);
    Highscore::songScores.clear();
  }
  // Reads the file itself and not the slot in memory, so it shows what has really been flushed. A
  // missing or empty file gives a null value, on which contains() is simply false.
  Json onDisk() const {
    std::ifstream in(FlxG::save.filePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str().empty() ? Json() : Json::parse(text.str());
  }
  // The answers must be in place before the client is built, as building it starts the session
  // check. The board names matter as well: they are what the song "Hopscotch" and week 2 are
  // posted under.
  void logIn() {
    gateway.answer("App.checkSession",
                   {{"session", {{"id", "s"}, {"user", {{"id", 1}, {"name", "p"}}}}}});
    gateway.answer(
        "ScoreBoard.getBoards",
        {{"scoreboards", {{{"id", 1}, {"name", "Hopscotch"}}, {{"id", 2}, {"name", "Week 2"}}}}});
    gateway.answer("Medal.getList", {{"medals", Json::array()}});
    // The client is a local, but the login lives on in the statics, so the tests can post after
    // this function has returned.
    NGio client("app", FakeGateway::key, "s", gateway.settings());
    ASSERT_TRUE(FakeGateway::settle(
        [] { return NGio::isLoggedIn && online::NG::core->scoreBoards.size() == 2; }));
  }
  // The parameters of the posts so far, in the order of the requests. It is a snapshot, so waiting
  // code has to call it again.
  std::vector<Json> posts() const {
    std::vector<Json> found;
    for (const auto& r : gateway.requestsFor("ScoreBoard.postScore"))
      found.push_back(r.call["parameters"]);
    return found;
  }

  testing_support::TempDir dir{"vexa-highscore"};
  FakeGateway gateway;
};

// Just 0 and 2 add a suffix. Every other number listed, even one out of range such as 3 or -1,
// shares the plain key of difficulty 1.
TEST_F(HighscoreTest, FormatSongTable) {
  const std::pair<int, const char*> cases[] = {{0, "Hopscotch-easy"},
                                               {1, "Hopscotch"},
                                               {2, "Hopscotch-hard"},
                                               {3, "Hopscotch"},
                                               {-1, "Hopscotch"}};
  for (const auto& [difficulty, key] : cases)
    EXPECT_EQ(Highscore::formatSong("Hopscotch", difficulty), key);
}

// The first score is stored whatever it is, so -20 stands although it is below zero. After that a
// score has to be higher: -30 is refused and -10 replaces -20. In the first sequence the stored 0
// keeps -5 out.
TEST_F(HighscoreTest, SaveSequencesKeepTheBetterScore) {
  struct Step {
    int score;
    int expected;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{0, 0}, {-5, 0}, {10, 10}, {10, 10}, {7, 10}},
      {{-20, -20}, {-30, -20}, {-10, -10}},
      {{500, 500}, {499, 500}, {501, 501}},
  };
  int song = 0;
  for (const auto& sequence : sequences) {
    // A name of its own for each sequence, so each begins with no stored score.
    const std::string name = "Song" + std::to_string(song++);
    for (const auto& step : sequence) {
      Highscore::saveScore(name, step.score, 2);
      EXPECT_EQ(Highscore::songScores[name + "-hard"], step.expected) << name;
      EXPECT_EQ(onDisk()["songScores"][name + "-hard"], step.expected) << name;
    }
  }
}

TEST_F(HighscoreTest, AnEqualScoreWritesNothing) {
  Highscore::saveScore("Fresh", 300, 1);
  // The marker sits in memory until something flushes the whole slot, so its absence on disk
  // proves that the equal score wrote nothing. The 301 afterwards shows that a better score does
  // flush it.
  FlxG::save.data["marker"] = 1;  // written only if the slot is flushed again
  Highscore::saveScore("Fresh", 300, 1);
  EXPECT_FALSE(onDisk().contains("marker"));
  Highscore::saveScore("Fresh", 301, 1);
  EXPECT_TRUE(onDisk().contains("marker"));
}

// Reading has a side effect: the missing entry is created as 0 and saved. The later -1 therefore
// loses to that 0, though it would have been stored had nobody asked first.
TEST_F(HighscoreTest, AskingForAMissingScoreStoresZero) {
  EXPECT_EQ(Highscore::getScore("South", 0), 0);
  EXPECT_EQ(onDisk()["songScores"]["South-easy"], 0);
  Highscore::saveScore("South", -1, 0);
  EXPECT_EQ(Highscore::getScore("South", 0), 0);
  EXPECT_EQ(Highscore::getWeekScore(3, 2), 0);
  EXPECT_TRUE(Highscore::songScores.contains("week3-hard"));
}

// A week is stored as "week" and its number plus the difficulty suffix, in the same map as the
// songs. Song "week1" and week 1 therefore read and overwrite the same entry.
TEST_F(HighscoreTest, WeeksShareTheMapWithSongs) {
  Highscore::saveWeekScore(2, 900, 2);
  EXPECT_EQ(Highscore::songScores["week2-hard"], 900);
  Highscore::saveWeekScore(1, 40, 1);
  EXPECT_EQ(Highscore::getScore("week1", 1), 40);  // a song named like a week key
  Highscore::saveScore("week1", 50, 1);
  EXPECT_EQ(Highscore::getWeekScore(1, 1), 50);
}

TEST_F(HighscoreTest, BotPlayStoresAndPostsNothing) {
  // Logged in first, so that the missing posts are due to botplay and not to the lack of a
  // session.
  logIn();
  FlxG::save.data["botplay"] = true;
  testing_support::TraceCapture traces;
  Highscore::saveScore("Hopscotch", 1000, 1);
  Highscore::saveWeekScore(2, 1000, 2);
  EXPECT_EQ(traces.count("BotPlay detected. Score saving is disabled."), 2);
  EXPECT_TRUE(Highscore::songScores.empty());
  // An absence cannot be waited for, so this leaves a stray request time to arrive before the
  // count.
  FakeGateway::settleFor(std::chrono::milliseconds(30));
  EXPECT_TRUE(posts().empty());

  // The same kind of calls with botplay off do store and post, which confirms that the first half
  // could have failed.
  FlxG::save.data["botplay"] = false;
  Highscore::saveScore("Hopscotch", 1000, 1);
  Highscore::saveWeekScore(2, 700, 2);
  ASSERT_TRUE(FakeGateway::settle([&] { return posts().size() == 2; }));
  EXPECT_EQ(posts()[0]["value"], 1000);
  EXPECT_EQ(posts()[1]["value"], 700);
  EXPECT_EQ(Highscore::songScores["Hopscotch"], 1000);
  EXPECT_EQ(Highscore::songScores["week2-hard"], 700);
}

TEST_F(HighscoreTest, LoadTakesTheSavedMap) {
  Highscore::load();  // nothing saved: stays empty
  EXPECT_TRUE(Highscore::songScores.empty());

  // Numbers are cut to whole ones, so 2.9 loads as 2, and the text under "odd" is left out of the
  // map. It stays in the slot, where the next write must not drop it.
  FlxG::save.data["songScores"] = Json::parse(R"({"Fresh":12,"week1-hard":40,"odd":"x","f":2.9})");
  Highscore::load();
  EXPECT_EQ(Highscore::songScores,
            (std::map<std::string, int>{{"Fresh", 12}, {"week1-hard", 40}, {"f", 2}}));
  // A later write keeps what the map could not hold.
  Highscore::setScore("Fresh", 13);
  EXPECT_EQ(FlxG::save.data["songScores"]["odd"], "x");

  testing_support::TraceCapture traces;
  // A value that is no map at all is reported, and the three scores loaded before stay in place.
  FlxG::save.data["songScores"] = 5;
  Highscore::load();
  EXPECT_EQ(Highscore::songScores.size(), 3u);
  EXPECT_TRUE(traces.contains("not a map"));
}

}  // namespace
