/*
 * Checks how chart JSON becomes a Song and how its sections and note entries are read. The
 * ChartFiles tests go through loadFromJson with files in a temporary asset tree; the others parse
 * text or build records directly. Song keeps the JSON itself in its data member and the accessors
 * read from that, so several tests compare the dumped text. Failures to load are expected as
 * ChartError with a telling message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AssetTree.h"
#include "TraceCapture.h"
#include "charts/Song.h"
#include "play/PlayState.h"

namespace {

using Json = nlohmann::ordered_json;

// A game folder whose default library lists the charts the tests write.
class ChartFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* chart :
         {"hopscotch/hopscotch.json", "hopscotch/hopscotch-hard.json", "bad/bad.json"}) {
      // The "{}" is a placeholder; a test overwrites the chart it is about to load.
      tree.file(std::string("assets/data/") + chart, "{}");
    }
    tree.install({"default"});
  }
  // The folder must already exist, here "hopscotch" or "bad", because the stream neither creates
  // one nor reports a failed open.
  void writeChart(const std::string& relative, const std::string& text) {
    std::ofstream(tree.root() / "assets" / "data" / relative, std::ios::binary) << text;
  }

  testing_support::AssetTree tree;
  testing_support::TraceCapture traces;
};

const char* kChart =
    R"({"song":{"song":"Hopscotch","notes":[{"sectionNotes":[[0,1,0]],"lengthInSteps":16,)"
    R"("mustHitSection":true}],"bpm":120,"needsVoices":true,"speed":2.5,"extra":{"a":[1,2]}}})";

TEST_F(ChartFiles, TrailingCharactersAfterTheLastBraceAreIgnored) {
  // The text is cut after its last "}", so a tail may hold anything but that character; a stray
  // "]" does no harm. Whitespace before the chart is accepted as well.
  const std::vector<std::string> tails = {"", "\n", "\r\n\r\n", "  garbage;;\n", "\n]x"};
  for (const auto& tail : tails) {
    writeChart("hopscotch/hopscotch.json", std::string("  \n") + kChart + tail);
    Song song = Song::loadFromJson("hopscotch", "hopscotch");
    EXPECT_EQ(song.song(), "Hopscotch") << "tail " << tail;
    EXPECT_DOUBLE_EQ(song.speed(), 2.5);
  }
}

TEST_F(ChartFiles, NamesAreLowerCasedForTheIdAndTheTrace) {
  writeChart("hopscotch/hopscotch-hard.json", kChart);
  // The file name comes first and the folder second, which gives "hopscotch/hopscotch-hard" once
  // both are in lower case.
  Song song = Song::loadFromJson("Hopscotch-hard", "Hopscotch");
  EXPECT_EQ(song.bpm(), 120);
  EXPECT_EQ(traces.count(": loading hopscotch/hopscotch-hard"), 1);
}

TEST_F(ChartFiles, FailuresAreClearErrors) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The cut at the last brace decides some messages. The array row loses its closing "]" and so
  // fails as JSON, while the text without any "}" never reaches the parser. 1e99999 is too large
  // for a double and is refused there. "song" counts at the top level only, so the one nested in
  // "list" is not found.
  const Case cases[] = {
      {"", "no \"}\""},
      {"   \n\t ", "no \"}\""},
      {"{\"song\":{\"bpm\":1]", "no \"}\""},
      {"not json }", "not valid JSON"},
      {"{\"song\":{\"bpm\":1e99999}}", "not valid JSON"},
      {"{\"other\":{}}", "no \"song\""},
      {"[{\"song\":{}}]", "not valid JSON"},
      {"{\"list\":[{\"song\":{}}]}", "no \"song\""},
      {"{\"song\":3}", "not an object"},
  };
  // Deep nesting would overflow the stack of the copies and walks that follow.
  const std::string deep =
      "{\"song\":{\"notes\":" + std::string(50000, '[') + std::string(50000, ']') + "}}";
  writeChart("bad/bad.json", deep);
  try {
    Song::loadFromJson("bad", "bad");
    // Reached if nothing was thrown. An exception of another type is not caught here and fails the
    // test too.
    ADD_FAILURE() << "loaded a deep chart";
  } catch (const ChartError& e) {
    EXPECT_NE(std::string(e.what()).find("deeper than 256 levels"), std::string::npos) << e.what();
  }
  for (const auto& c : cases) {
    writeChart("bad/bad.json", c.text);
    try {
      Song::loadFromJson("bad", "bad");
      ADD_FAILURE() << "loaded " << c.text;
    } catch (const ChartError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  try {
    Song::loadFromJson("absent", "absent");
    ADD_FAILURE() << "loaded a missing chart";
  } catch (const ChartError& e) {
    EXPECT_NE(std::string(e.what()).find("assets/data/absent/absent.json"), std::string::npos);
  }
}

TEST(Song, ParseSetsValidScoreAndKeepsUnknownAndAbsentMembers) {
  Song song = Song::parseJSONshit(
      R"({"song":{"zeta":1,"song":"A","validScore":false,"notes":[]},"ignored":true})");
  EXPECT_TRUE(song.validScore());
  EXPECT_FALSE(song.has("noteStyle"));
  EXPECT_EQ(song.noteStyle(), "");
  EXPECT_FALSE(song.needsVoices());
  EXPECT_EQ(song.speed(), 0);
  // Dumped after the reads above, this also shows that asking for absent members does not insert
  // them. validScore changes to true in its original position.
  EXPECT_EQ(song.data.dump(), R"({"zeta":1,"song":"A","validScore":true,"notes":[]})");
  EXPECT_FALSE(song.data.contains("ignored"));
}

TEST(Song, RecordConstructorsHoldTheDeclaredDefaults) {
  Song song("Test", Json::array({Section::create()}), 150);
  // The text pins the number types too: bpm is held as floating point and prints 150.0, speed as
  // an integer.
  EXPECT_EQ(song.data.dump(),
            R"({"song":"Test","notes":[{"sectionNotes":[],"lengthInSteps":16,"typeOfSection":0,)"
            R"("mustHitSection":true}],"bpm":150.0,"needsVoices":true,"speed":1,"player1":"bf",)"
            R"("player2":"dad","gfVersion":"gf","noteStyle":"normal","stage":"stage"})");
  EXPECT_FALSE(song.has("validScore"));
  EXPECT_EQ(Section(Section::create(32)).lengthInSteps(), 32);
}

TEST(Song, LaneAndSideOfNoteEntries) {
  struct Case {
    int code;
    bool mustHit;
    int lane;
    bool player;
  };
  // The lane is the code modulo 4. Codes 0 to 3 belong to the side the section names and 4 to 7 to
  // the other: code 5 with mustHit true is lane 1 of the opponent, code 6 with mustHit false is
  // lane 2 of the player.
  const Case cases[] = {
      {0, true, 0, true},   {1, true, 1, true},   {5, true, 1, false}, {7, true, 3, false},
      {1, false, 1, false}, {3, false, 3, false}, {4, false, 0, true}, {6, false, 2, true},
  };
  for (const auto& c : cases) {
    Json entry = Json::array({1500.5, c.code, 250});
    ChartNoteEntry note(entry);
    EXPECT_EQ(note.lane(), c.lane) << c.code;
    EXPECT_EQ(note.isPlayerNote(c.mustHit), c.player) << c.code << " " << c.mustHit;
    EXPECT_DOUBLE_EQ(note.strumTime(), 1500.5);
    EXPECT_DOUBLE_EQ(note.sustainLength(), 250);
  }
  // Entries may be shorter than three values; what is absent reads as 0.
  Json shortEntry = Json::array({10});
  EXPECT_EQ(ChartNoteEntry(shortEntry).laneCode(), 0);
  EXPECT_EQ(ChartNoteEntry(shortEntry).sustainLength(), 0);
}

TEST(Song, SectionsReadByMemberName) {
  Song song = Song::parseJSONshit(
      R"({"song":{"notes":[{"sectionNotes":[[0,1,0],[10,5,20]],"lengthInSteps":16,)"
      R"("mustHitSection":false,"bpm":140.5,"changeBPM":true,"altAnim":true},{}]}})");
  ASSERT_EQ(song.sectionCount(), 2u);
  auto sections = song.notes();
  EXPECT_EQ(sections[0].noteCount(), 2u);
  EXPECT_FALSE(sections[0].mustHitSection());
  EXPECT_DOUBLE_EQ(sections[0].bpm(), 140.5);
  EXPECT_TRUE(sections[0].changeBPM());
  EXPECT_TRUE(sections[0].altAnim());
  EXPECT_EQ(sections[0].sectionNotes()[1].laneCode(), 5);
  // The second section is an empty object: its members read as zero or empty, and has() tells
  // absence from a stored zero.
  EXPECT_EQ(sections[1].lengthInSteps(), 0);
  EXPECT_FALSE(sections[1].has("bpm"));
  EXPECT_TRUE(sections[1].sectionNotes().empty());
  EXPECT_THROW(song.section(2), std::out_of_range);
}

// These are statics, so the values hold only while tests run earlier in the same process put back
// what they change.
TEST(PlayStateStatics, StartValues) {
  EXPECT_EQ(PlayState::storyDifficulty, 1);
  EXPECT_EQ(PlayState::storyWeek, 0);
  EXPECT_EQ(PlayState::daPixelZoom, 6);
  EXPECT_FALSE(PlayState::loadRep);
}

}  // namespace
