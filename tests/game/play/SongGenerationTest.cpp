#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "PlayFixture.h"
#include "TestPaths.h"
#include "TraceCapture.h"
#include "assets/Assets.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"

using play_test::chart;
using play_test::section;

namespace fs = std::filesystem;

namespace {

// A started harness on an empty screen, for calling generation directly.
struct Generation : ::testing::Test {
  testing_support::GameFolderCopy folder{play_test::assetRoot()};
  Harness h{[this] {
    Harness::Options o;
    o.assetRoot = folder.path();
    return o;
  }()};
  std::shared_ptr<PlayState> play;

  void SetUp() override {
    h.loadLibraries({"default", "shared", "songs", "week6"});
    play_test::setSaveDefaults();
    h.start<FlxState>();
    h.step();
    PlayState::songOffset = 0;
  }
  void generate(Song song) {
    PlayState::SONG = std::move(song);
    play = std::make_shared<PlayState>();
    play->generateSong();
  }
};

TEST_F(Generation, ChartEntriesBecomeNotesInTimeOrder) {
  // 120 bpm: a step is 125 ms.
  generate(chart(120, {
                          section(false, {{0, 0}, {100, 5}, {250, 2, 312.5}, {250, 6}}),
                          section(true, {{600, 3}, {600, 7}, {-40, 1}, {700, -1}}),
                      }));
  struct Row {
    double time;
    int lane;
    bool player;
    bool sustain;
  };
  // Sorted by time; equal times keep the chart's order.
  const std::vector<Row> expected = {
      {0, 0, false, false},   {0, 1, true, false},    {100, 1, true, false}, {250, 2, false, false},
      {250, 2, true, false},  {375, 2, false, true},  {500, 2, false, true}, {600, 3, true, false},
      {600, 3, false, false}, {700, -1, true, false},
  };
  ASSERT_EQ(play->unspawnNotes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Note& n = *play->unspawnNotes[i];
    const Row& e = expected[i];
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(n.strumTime, e.time);
    EXPECT_EQ(n.noteData, e.lane);
    EXPECT_EQ(n.mustPress, e.player);
    EXPECT_EQ(n.isSustainNote, e.sustain);
    EXPECT_EQ(n.scrollFactor, FlxPoint(0, 0));
    // Heads sit in their lane, the player's half a screen to the right.
    if (!e.sustain && e.lane >= 0) {
      EXPECT_DOUBLE_EQ(n.x, Note::swagWidth * e.lane - 20 + (e.player ? 640 : 0));
    }
  }
  // Pieces are centred under their head's lane.
  const Note& head = *play->unspawnNotes[3];
  const Note& piece = *play->unspawnNotes[5];
  EXPECT_DOUBLE_EQ(piece.x - head.x, (head.width - piece.width) / 2);
  EXPECT_DOUBLE_EQ(head.sustainLength, 312.5);
  // Each note is chained to the one made just before it, whatever its lane.
  EXPECT_EQ(&piece.getPrevNote(), &head);
  EXPECT_EQ(&play->unspawnNotes[4]->getPrevNote(), play->unspawnNotes[6].get());
  EXPECT_EQ(&play->unspawnNotes[0]->getPrevNote(), play->unspawnNotes[0].get());
  EXPECT_TRUE(play->generatedMusic);
  EXPECT_EQ(play->curSong, "Test Song");
  EXPECT_EQ(play->notes->length(), 0);
}

TEST_F(Generation, SustainPiecesCountWholeStepsAndOffsetsShiftTimes) {
  struct Case {
    double sustain;
    int pieces;
  };
  // 150 bpm: a step is 100 ms.
  for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2}, Case{-300, 0}}) {
    generate(chart(150, {section(true, {{1000, 1, c.sustain}})}));
    EXPECT_EQ(play->unspawnNotes.size(), 1u + c.pieces) << c.sustain;
    for (int j = 0; j < c.pieces; ++j)
      EXPECT_DOUBLE_EQ(play->unspawnNotes[1 + j]->strumTime, 1000 + 100.0 * (j + 1));
  }
  // The global and the per-song offsets add to every time; none below 0.
  FlxG::save.data["offset"] = -50;
  generate(chart(150, {section(true, {{30, 0}, {500, 1}})}));
  EXPECT_DOUBLE_EQ(play->unspawnNotes[0]->strumTime, 0);
  EXPECT_DOUBLE_EQ(play->unspawnNotes[1]->strumTime, 450);
}

TEST_F(Generation, ValuesThatAreNotNumbersAreLeftOut) {
  testing_support::TraceCapture traces;
  Song song = chart(150, {section(true, {{100, 1}})});
  auto& notes = song.data["notes"][0]["sectionNotes"];
  notes.push_back({std::nan(""), 1, 0});
  notes.push_back({200, INFINITY, 0});
  notes.push_back({300, 2, -INFINITY});
  notes.push_back({400});         // no lane: lane 0 on the section's side
  notes.push_back("not a note");  // would be a note at 0 ms in lane 0
  generate(song);
  ASSERT_EQ(play->unspawnNotes.size(), 2u);
  EXPECT_DOUBLE_EQ(play->unspawnNotes[1]->strumTime, 400);
  EXPECT_EQ(play->unspawnNotes[1]->noteData, 0);
  EXPECT_TRUE(play->unspawnNotes[1]->mustPress);
  EXPECT_TRUE(traces.contains("Left out 4 chart notes"));
}

TEST_F(Generation, ATempoBeyondTheRangeCannotMakeAHoldCostGigabytes) {
  testing_support::TraceCapture traces;
  // A twelve-minute hold at 100,000 bpm would be 48 million pieces; the
  // tempo is ignored (100 bpm holds: 150 ms steps) and the hold is cut to
  // ten minutes.
  Conductor::changeBPM(100);
  generate(chart(100000, {section(true, {{0, 1, 720000}, {500, 2}})}));
  EXPECT_EQ(Conductor::bpm, 100);
  ASSERT_EQ(play->unspawnNotes.size(), 2u + 4000);
  EXPECT_DOUBLE_EQ(play->unspawnNotes[0]->sustainLength, 4000 * 150.0);
  EXPECT_DOUBLE_EQ(play->unspawnNotes.back()->strumTime, 4000 * 150.0);
  EXPECT_TRUE(traces.contains("unusable bpm"));
  EXPECT_TRUE(traces.contains("Cut 1 holds"));
}

TEST_F(Generation, VocalsComeFromTheSongFolderOrStayEmpty) {
  generate(chart(150, {}, "Test Song"));
  EXPECT_GT(play->vocals->getLength(), 0);
  EXPECT_GE(FlxG::sound.list.indexOf(play->vocals), 0);
  generate(chart(150, {}, "Instrumental Only"));
  EXPECT_EQ(play->vocals->getLength(), 0);
  play->vocals->play();  // an empty sound takes every call and stays silent
  play->vocals->setVolume(1);
  EXPECT_FALSE(play->vocals->getPlaying());
}

// The offset file, in a song data folder of a fresh game folder.
struct OffsetFile : Generation {
  testing_support::TempDir dir{"vexa-offsets"};
  fs::path folder = dir / "assets/data/two-words";

  void SetUp() override {
    Generation::SetUp();
    Assets::setRoot(dir.path());
    fs::create_directories(folder);
    std::ofstream(folder / "two-words.json") << "{}";
    PlayState::SONG = chart(150, {}, "Two Words");
  }
  void touch(const std::string& name) { std::ofstream(folder / name) << ""; }
  std::vector<std::string> offsetFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".offset") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  double settle(double before) {
    PlayState::songOffset = before;
    PlayState().settleSongOffset();
    return PlayState::songOffset;
  }
};

TEST_F(OffsetFile, TheFileNameCarriesTheOffset) {
  touch("-12.offset");
  testing_support::TraceCapture traces;
  EXPECT_DOUBLE_EQ(settle(3), -12);
  EXPECT_TRUE(traces.contains("Found offset file: assets/data/two-words/-12.offset"));
  EXPECT_EQ(offsetFiles(), (std::vector<std::string>{"-12.offset"}));
}

TEST_F(OffsetFile, ASongWithoutOneStartsFromZeroAndWritesIt) {
  testing_support::TraceCapture traces;
  EXPECT_DOUBLE_EQ(settle(3), 0);
  EXPECT_TRUE(traces.contains("Offset file not found. Creating one @: assets/data/two-words/"));
  EXPECT_EQ(offsetFiles(), (std::vector<std::string>{"0.offset"}));
  EXPECT_EQ(fs::file_size(folder / "0.offset"), 0u);
  // The next generation finds it.
  EXPECT_DOUBLE_EQ(settle(7), 0);
  EXPECT_EQ(offsetFiles().size(), 1u);
}

TEST_F(OffsetFile, TheFirstUsableNameByNameOrderWins) {
  struct Case {
    std::vector<std::string> files;
    double expected;
  };
  const std::vector<Case> cases = {
      {{"5.offset", "-3.offset"}, -3},
      {{"2.5.offset"}, 2.5},
      {{"+inf.offset", "-nan.offset", ".offset", "8.offset", "a.offset"}, 8},
      {{"1e400.offset", "4.offsetty", "6.offset"}, 6},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& f : c.files) touch(f);
    EXPECT_DOUBLE_EQ(settle(99), c.expected) << c.files.front();
  }
  // A folder named like an offset file is not one.
  fs::remove_all(folder);
  fs::create_directories(folder / "9.offset");
  EXPECT_DOUBLE_EQ(settle(99), 0);
  EXPECT_TRUE(fs::exists(folder / "0.offset"));
}

TEST_F(OffsetFile, NoFolderOrATitleThatLeavesItWritesNothing) {
  PlayState::SONG = chart(150, {}, "Missing Song");
  EXPECT_DOUBLE_EQ(settle(4), 0);
  EXPECT_FALSE(fs::exists(dir / "assets/data/missing-song"));
  // A title that names no folder of its own keeps the offset it has: a
  // pause-menu shift on such a song lasts into the restart it asks for.
  PlayState::SONG = chart(150, {}, "../two-words");
  EXPECT_DOUBLE_EQ(settle(4), 4);
  EXPECT_TRUE(offsetFiles().empty());
  EXPECT_FALSE(fs::exists(dir / "assets/data/0.offset"));
}

}  // namespace
