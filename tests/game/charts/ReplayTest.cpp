/*
 * Checks that replays are written to and read from the replay folder, including the cases where
 * that fails. SaveReplay builds a record from the note times, the save data and the statics of
 * PlayState, and LoadReplay turns a file name back into a record. The fixture points the storage
 * root at a temporary folder and captures the trace output, since failures are reported there and
 * not thrown. Small helpers write raw files, list the folder and check for the default record.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TraceCapture.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "save/FlxSave.h"
#include "util/Time.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Binary mode keeps the bytes as they are for exact comparison. A file that can't be opened reads
// as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> replayFiles() {
  std::vector<fs::path> files;
  // directory_iterator throws on a missing folder, so that case returns an empty list.
  if (!fs::exists(Replay::replayFolder())) return files;
  for (const auto& entry : fs::directory_iterator(Replay::replayFolder())) {
    files.push_back(entry.path());
  }
  return files;
}

// A user data folder of its own, the chart "Tutorial" at speed 1 on easy,
// and the save keys at their defaults.
class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    FlxSave::setStorageRoot(dataFolder.path());
    FlxG::save.data = Json::object();
    FlxG::save.data["scrollSpeed"] = 1;
    FlxG::save.data["downscroll"] = false;
    chart("Tutorial", 1);
    PlayState::storyDifficulty = 0;
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so the root is reset while dataFolder still exists.
    FlxSave::setStorageRoot(std::nullopt);
    FlxG::save.data = Json::object();
    PlayState::SONG = Song();
    PlayState::storyDifficulty = 1;
  }
  static void chart(const std::string& title, double speed) {
    PlayState::SONG = Song(Json{{"song", title}, {"speed", speed}});
  }
  fs::path writeReplay(const std::string& name, const std::string& text) {
    // An ofstream does not create folders. The temporary stream below closes at the end of its
    // statement, so the text is on file before the path is returned.
    fs::create_directories(Replay::replayFolder());
    std::ofstream(Replay::replayFolder() / name, std::ios::binary) << text;
    return Replay::replayFolder() / name;
  }
  // These are the record's own defaults, not values taken from the fixture: that sets difficulty 0
  // and chart speed 1, while an unloaded record says 1 and 1.5.
  static void expectDefaults(const Replay& rep) {
    EXPECT_EQ(rep.replay.songName(), "Tutorial");
    EXPECT_EQ(rep.replay.songDiff(), 1);
    EXPECT_EQ(rep.replay.songNotesLength(), 0u);
    EXPECT_DOUBLE_EQ(rep.replay.noteSpeed(), 1.5);
  }

  testing_support::TempDir dataFolder{"vexa-replays"};
  testing_support::TraceCapture traces;
};

TEST_F(Replays, WriteAndReadBackByteForByte) {
  const double before = vexa::epochMillis();
  Replay holder("na");
  ASSERT_TRUE(holder.SaveReplay({150.12, 200}));
  const double after = vexa::epochMillis();

  auto files = replayFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path(), dataFolder.path() / "vexa" / "replays");
  std::smatch name;
  const std::string fileName = files[0].filename().string();
  ASSERT_TRUE(
      std::regex_match(fileName, name, std::regex(R"(replay-Tutorial-time(\d{13})\.tarnReplay)")))
      << fileName;
  const double millis = std::stod(name[1]);
  // The file name holds whole milliseconds, so the lower bound is rounded down: a start at 1000.7
  // may be named 1000.
  EXPECT_GE(millis, std::floor(before));
  EXPECT_LE(millis, after);

  const std::string text = readFile(files[0]);
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\{"timestamp":"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d","noteSpeed":1,)"
                       R"("replayGameVer":"1\.0","songNotes":\[150\.12,200\],"isDownscroll":false,)"
                       R"("songDiff":0,"songName":"tutorial"\})")))
      << text;
  // The holder's own record is left as it was.
  EXPECT_EQ(holder.replay.songName(), "Tutorial");

  // Loading takes the bare file name, not a path. Equal text after the round trip shows that
  // member order and number forms survive, such as 200 without a decimal part.
  auto loaded = Replay::LoadReplay(fileName);
  EXPECT_EQ(loaded->path, fileName);
  EXPECT_EQ(loaded->replay.toText(), text);
  EXPECT_EQ(loaded->replay.songNotes(), (std::vector<double>{150.12, 200}));
  EXPECT_EQ(loaded->replay.songDiff(), 0);
  EXPECT_EQ(loaded->replay.replayGameVer(), Replay::version);
  EXPECT_TRUE(
      traces.contains("basic replay data:\nSong Name: tutorial\nSong Diff: 0\nNotes Length: 2"));
}

TEST_F(Replays, NoteSpeedRecordsTheStoredSpeedOnlyAboveOne) {
  struct Case {
    double scrollSpeed, chartSpeed;
    const char* recorded;
  };
  // A stored speed above 1 is recorded, otherwise the chart's: 1.5 wins over a chart speed of 3,
  // but 0.8 gives way to 2.25. Exactly 1 counts as not above, so the first row records 2.
  const Case cases[] = {
      {1, 2, "2"}, {1.5, 3, "1.5"}, {0.8, 2.25, "2.25"}, {1, 1, "1"}, {4, 1, "4"}};
  for (const auto& c : cases) {
    // Emptying the folder each round lets the test expect exactly one file.
    fs::remove_all(Replay::replayFolder());
    FlxG::save.data["scrollSpeed"] = c.scrollSpeed;
    FlxG::save.data["downscroll"] = true;
    chart("Tutorial", c.chartSpeed);
    ASSERT_TRUE(Replay("na").SaveReplay({}));
    auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string text = readFile(files[0]);
    EXPECT_NE(text.find(std::string("\"noteSpeed\":") + c.recorded + ","), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"songNotes\":[],\"isDownscroll\":true,"), std::string::npos) << text;
  }
}

TEST_F(Replays, HostileSongTitlesStayInsideTheFolder) {
  struct Case {
    std::string title;
    std::string kept;
  };
  // Separators, control characters and non-ASCII bytes are dropped, runs of dots shrink to one,
  // and the length is capped at 64. An empty title is allowed and gives a name starting with
  // "replay--time".
  const Case cases[] = {
      {"Two Words", "Two Words"},
      {"../../../etc/passwd", ".etcpasswd"},
      {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
      {"..", "."},
      {"", ""},
      {"Caf\xc3\xa9 \x01\n", "Caf "},
      {std::string(300, 'x'), std::string(64, 'x')},
  };
  for (const auto& c : cases) {
    fs::remove_all(Replay::replayFolder());
    chart(c.title, 1);
    ASSERT_TRUE(Replay("na").SaveReplay({1})) << c.title;
    auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u) << c.title;
    const std::string fileName = files[0].filename().string();
    EXPECT_EQ(fileName.substr(0, fileName.find("-time")), "replay-" + c.kept);
    EXPECT_EQ(fileName.find(".."), std::string::npos);
    // The cleaning applies to the file name alone. The record keeps the full title; sizes are
    // compared because the text is stored in lower case.
    const std::string text = readFile(files[0]);
    EXPECT_EQ(Json::parse(text)["songName"].get<std::string>().size(), c.title.size());
  }
  // Nothing was written beside the data folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.path()), fs::directory_iterator()), 1);
}

TEST_F(Replays, ReplaysOfOneMillisecondNeverOverwriteEachOther) {
  // Every name the next half second could give is taken already.
  const double now = std::floor(vexa::epochMillis());
  for (int ms = 0; ms < 500; ++ms) {
    writeReplay(Replay::fileNameFor("Tutorial", now + ms), "taken");
  }
  // Both saves must find a free name. Overwriting would lower the count of "taken" files below
  // 500, and a clash between the two saves would leave one written file instead of two.
  ASSERT_TRUE(Replay("na").SaveReplay({5}));
  ASSERT_TRUE(Replay("na").SaveReplay({6}));
  int taken = 0;
  int written = 0;
  for (const auto& file : replayFiles()) {
    const std::string text = readFile(file);
    text == "taken" ? ++taken : ++written;
  }
  EXPECT_EQ(taken, 500);
  EXPECT_EQ(written, 2);
}

TEST_F(Replays, AFailedWriteIsTracedNotThrown) {
  // A plain file where the folder should be.
  fs::create_directories(dataFolder.path() / "vexa");
  std::ofstream(dataFolder.path() / "vexa" / "replays") << "not a folder";
  // Starts as true so that the check for false proves the call returned a value.
  bool saved = true;
  EXPECT_NO_THROW(saved = Replay("na").SaveReplay({1, 2}));
  EXPECT_FALSE(saved);
  EXPECT_TRUE(traces.contains("could not"));
}

TEST_F(Replays, AWriteCutShortNamesTheFileAndTheReason) {
  fs::create_directories(Replay::replayFolder());
  // The disk fills up during the write.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // The 200 values need about 800 bytes, well over this limit of 64. With SIGXFSZ ignored, the
  // write fails with an error instead of the signal ending the process. Lowering just the soft
  // limit allows it to be raised again.
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = Replay("na").SaveReplay(std::vector<double>(200, 1.5));
  // The limit applies to the whole process, so it is lifted before the checks, which may write
  // output themselves.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  // The partly written file must not stay behind.
  EXPECT_TRUE(replayFiles().empty());
  // The trailing backslash escapes the dot that begins the extension.
  const std::regex line("could not save the replay: " + Replay::replayFolder().string() +
                        "/replay-Tutorial-time[0-9]+\\" + Replay::extension + ": File too large");
  const auto lines = traces.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return std::regex_search(l, line);
  })) << testing::PrintToString(lines);
}

TEST_F(Replays, MissingOrMalformedFilesKeepTheDefaults) {
  struct Case {
    const char* content;  // nullptr: no file at all
    const char* reason;
  };
  // Kept in a named variable because the table below stores a pointer into it.
  const std::string deep =
      "{\"songNotes\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
  // One bad member rejects the whole file: the row with "hopscotch" has a valid name, yet the
  // record still says "Tutorial". No conversion is attempted, so 1 is not a bool and "2" is not a
  // number.
  const Case cases[] = {
      {nullptr, "could not read"},
      {deep.c_str(), "deeper than 256 levels"},
      {"", "not valid JSON"},
      {"{\"songName\":\"x\"", "not valid JSON"},
      {"[1,2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {R"({"songName":"hopscotch","songNotes":5})", "\"songNotes\" has the wrong type"},
      {R"({"songNotes":[1,"2"]})", "\"songNotes\" has the wrong type"},
      {R"({"songDiff":"2"})", "\"songDiff\" has the wrong type"},
      {R"({"songDiff":1.5})", "\"songDiff\" has the wrong type"},
      {R"({"isDownscroll":1})", "\"isDownscroll\" has the wrong type"},
      {R"({"noteSpeed":"fast"})", "\"noteSpeed\" has the wrong type"},
      {R"({"songName":["a"]})", "\"songName\" has the wrong type"},
      {R"({"timestamp":{}})", "\"timestamp\" has the wrong type"},
  };
  for (const auto& c : cases) {
    fs::remove_all(Replay::replayFolder());
    if (c.content) writeReplay("bad.tarnReplay", c.content);
    // Traces pile up across the rounds, so the count taken here is the index of the first line
    // this load adds. A failed load adds three: the start, the failure with its reason, and the
    // summary of the defaults.
    auto before = traces.lines().size();
    auto rep = Replay::LoadReplay("bad.tarnReplay");
    expectDefaults(*rep);
    auto lines = traces.lines();
    ASSERT_EQ(lines.size(), before + 3) << c.reason;
    EXPECT_NE(lines[before].find(": loading " + Replay::replayFolder().string() +
                                 "/bad.tarnReplay replay..."),
              std::string::npos)
        << lines[before];
    EXPECT_NE(lines[before + 1].find(std::string(": failed!\n")), std::string::npos);
    EXPECT_NE(lines[before + 1].find(c.reason), std::string::npos) << lines[before + 1];
    EXPECT_NE(lines[before + 2].find("Song Name: Tutorial\nSong Diff: 1\nNotes Length: 0"),
              std::string::npos);
  }
}

TEST_F(Replays, AWholeDifficultyLoadsHoweverItIsSpelled) {
  // The value counts, not the spelling: 2.0 and 1e0 are floating point in JSON but whole, unlike
  // the 1.5 refused above.
  const std::pair<const char*, int> cases[] = {
      {"2", 2}, {"2.0", 2}, {"0.0", 0}, {"-0.0", 0}, {"1e0", 1}};
  for (const auto& [spelled, difficulty] : cases) {
    writeReplay("whole.tarnReplay", std::string(R"({"songName":"fresh","songDiff":)") + spelled +
                                        R"(,"songNotes":[5]})");
    auto rep = Replay::LoadReplay("whole.tarnReplay");
    EXPECT_EQ(rep->replay.songName(), "fresh") << spelled;
    EXPECT_EQ(rep->replay.songDiff(), difficulty) << spelled;
    EXPECT_EQ(rep->replay.songNotesLength(), 1u) << spelled;
  }
}

TEST_F(Replays, OnlyBareNamesInsideTheFolderAreLoaded) {
  const std::string good = R"({"songName":"escape","songNotes":[1,2,3]})";
  std::ofstream(dataFolder.path() / "vexa" / "outside.tarnReplay") << good;
  writeReplay("inside.tarnReplay", good);
  // A backslash is refused although POSIX permits it in a file name. The explicit length of 8
  // keeps the NUL and the "x" in the last string, which would otherwise end after "inside".
  const std::vector<std::string> paths = {
      "../outside.tarnReplay",    "/etc/passwd", "sub/inside.tarnReplay", "..", ".", "", "a\\b",
      std::string("inside\0x", 8)};
  for (const auto& path : paths) {
    auto rep = Replay::LoadReplay(path);
    expectDefaults(*rep);
    EXPECT_FALSE(Replay::isBareFileName(path)) << path;
  }
  EXPECT_EQ(Replay::LoadReplay("inside.tarnReplay")->replay.songNotesLength(), 3u);
}

TEST_F(Replays, OtherVersionsAndPartialRecordsLoadAsTheyAre) {
  writeReplay("old.tarnReplay",
              R"({"replayGameVer":"0.9","songName":"fresh","extra":{"kept":[1]},"songNotes":[]})");
  auto rep = Replay::LoadReplay("old.tarnReplay");
  EXPECT_EQ(rep->replay.replayGameVer(), "0.9");
  EXPECT_EQ(rep->replay.songName(), "fresh");
  // Defaults are not merged into a loaded file. The absent difficulty therefore reads as 0, not as
  // the 1 of a default record, and toText() gives back the unknown member in its place.
  EXPECT_FALSE(rep->replay.data.contains("songDiff"));
  EXPECT_EQ(rep->replay.songDiff(), 0);
  EXPECT_EQ(rep->replay.toText(),
            R"({"replayGameVer":"0.9","songName":"fresh","extra":{"kept":[1]},"songNotes":[]})");
}

}  // namespace
