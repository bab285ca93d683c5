/*
 * Runs save slots against real files in a temporary storage root and checks both the file on disk
 * and what the slot reports. A slot is bound to a name and an optional folder, its data is edited
 * in memory, and flush writes it out. Problems met while binding to a readable name show up in
 * lastError with bind still returning true, so the tests look at both. Several tests provoke
 * failures through process limits, a folder in the way or a lock held from outside, and then check
 * that the old file is intact.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "core/FlxG.h"
#include "save/FlxSave.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Temporary files a write left beside the slot's file.
int temporaryFiles(const FlxSave& save) {
  int count = 0;
  // Matching by prefix finds temporary names with any ending, and also the bare ".tmp" name
  // itself.
  const std::string prefix = save.filePath().filename().string() + ".tmp";
  for (const auto& e : fs::directory_iterator(save.filePath().parent_path()))
    if (e.path().filename().string().starts_with(prefix)) ++count;
  return count;
}

// The storage root is shared by all slots, so each test points it at a folder of its own. TearDown
// lets go of that folder while the dir member still exists.
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override { FlxSave::setStorageRoot(dir.path()); }
  void TearDown() override { FlxSave::setStorageRoot(std::nullopt); }
  testing_support::TempDir dir{"vexa-save"};
};

TEST_F(SaveTest, RoundTripKeepsIntFloatNullAndUnknownMembers) {
  {
    FlxSave save;
    ASSERT_TRUE(save.bind("save", "vexa"));
    EXPECT_EQ(save.filePath(), dir.path() / "vexa" / "save.json");
    save.data["fps"] = 120;
    // A whole-number double must be written so that it reads back as a float, while 120 above must
    // stay an integer.
    save.data["scrollSpeed"] = 1.0;
    save.data["offset"] = 2.5;
    save.data["botplay"] = false;
    save.data["sessionId"] = nullptr;
    save.data["upBind"] = "W";
    save.data["weekUnlocked"] = {true, false};
    save.data["songScores"] = {{"Tutorial", 5000}};
    ASSERT_TRUE(save.flush());
  }
  FlxSave again;
  ASSERT_TRUE(again.bind("save", "vexa"));
  EXPECT_TRUE(again.data["fps"].is_number_integer());
  EXPECT_TRUE(again.data["scrollSpeed"].is_number_float());
  EXPECT_DOUBLE_EQ(again.data["offset"].get<double>(), 2.5);
  EXPECT_TRUE(again.data.contains("sessionId"));
  EXPECT_TRUE(again.data["sessionId"].is_null());
  EXPECT_FALSE(again.data.contains("absent"));
  EXPECT_EQ(again.data["weekUnlocked"][1], false);
  EXPECT_EQ(again.data["songScores"]["Tutorial"], 5000);
  EXPECT_EQ(again.data.begin().key(), "fps");  // order survives
}

TEST_F(SaveTest, WritesOnlyWhenChangedAndNeverEmptyData) {
  FlxSave save;
  ASSERT_TRUE(save.bind("slot"));
  EXPECT_TRUE(save.flush());
  EXPECT_FALSE(fs::exists(save.filePath()));  // empty data is not written
  save.data["a"] = 1;
  ASSERT_TRUE(save.flush());
  auto first = fs::last_write_time(save.filePath());
  // Setting the time back an hour makes a rewrite show even when both writes fall within one tick
  // of the file clock.
  fs::last_write_time(save.filePath(), first - std::chrono::hours(1));
  ASSERT_TRUE(save.flush());  // unchanged: no write
  EXPECT_EQ(fs::last_write_time(save.filePath()), first - std::chrono::hours(1));
  save.data["a"] = 2;
  ASSERT_TRUE(save.flush());
  EXPECT_NE(fs::last_write_time(save.filePath()), first - std::chrono::hours(1));
}

TEST_F(SaveTest, FailedWriteLeavesTheOldFileWhole) {
  FlxSave save;
  ASSERT_TRUE(save.bind("save", "vexa"));
  save.data["score"] = 1;
  ASSERT_TRUE(save.flush());
  std::string before = readAll(save.filePath());

  // The temporary file cannot be created (no file descriptor left).
  save.data["score"] = 2;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  rlimit none = files;
  // With a soft limit of 0 no new descriptor can be opened, though those already open go on
  // working. The old limit has to return before the checks, because readAll opens a file itself.
  none.rlim_cur = 0;
  setrlimit(RLIMIT_NOFILE, &none);
  const bool written = save.flush();
  setrlimit(RLIMIT_NOFILE, &files);
  EXPECT_FALSE(written);
  EXPECT_NE(save.lastError.find("cannot write"), std::string::npos) << save.lastError;
  EXPECT_EQ(readAll(save.filePath()), before);

  // The disk fills up halfway through the write.
  save.data["filler"] = std::string(100000, 'x');
  // Writing past the file size limit raises SIGXFSZ, which by default ends the process. When it is
  // ignored the write fails with an error instead, here after at most 4096 of the more than 100000
  // bytes.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  bool ok = save.flush();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_EQ(readAll(save.filePath()), before);
  EXPECT_EQ(temporaryFiles(save), 0);
  // Once there is room again the data goes out.
  EXPECT_TRUE(save.flush());
  // A failed flush must leave the data counted as unsaved. Otherwise the retry would skip it as
  // unchanged and return true, with score 1 still in the file.
  EXPECT_NE(readAll(save.filePath()), before);
}

TEST_F(SaveTest, DamagedFileIsKeptAsideAndReported) {
  fs::create_directories(dir.path() / "vexa");
  // A file nested far deeper than any save would crash every later start
  // if it were kept.
  const std::string deep = "{\"a\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
  for (const std::string& content : {std::string("{\"fps\": 12"), std::string("[1, 2, 3]"),
                                     std::string("\x01\x02garbage"), deep}) {
    // The unnamed stream closes at the end of this statement, so the content is on disk before
    // bind reads it. From the second round on it replaces the good file that the previous round
    // flushed.
    std::ofstream(dir.path() / "vexa" / "save.json") << content;
    FlxSave save;
    ASSERT_TRUE(save.bind("save", "vexa"));
    EXPECT_TRUE(save.data.empty());
    EXPECT_NE(save.lastError.find("damaged"), std::string::npos);
    EXPECT_FALSE(fs::exists(save.filePath()));
    save.data["fresh"] = true;
    EXPECT_TRUE(save.flush());
  }
  // The first damaged file gets the plain name and the fourth ends in -4, so later damage does not
  // overwrite what was kept earlier.
  EXPECT_EQ(readAll(dir.path() / "vexa" / "save.json.damaged"), "{\"fps\": 12");
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir.path() / "vexa"))
    if (e.path().filename().string().starts_with("save.json.damaged")) ++kept;
  EXPECT_EQ(kept, 4);
  EXPECT_EQ(readAll(dir.path() / "vexa" / "save.json.damaged-4"), deep);
}

TEST_F(SaveTest, AFolderInPlaceOfTheFileIsNamedAsSuch) {
  fs::create_directories(dir.path() / "vexa" / "save.json");
  FlxSave save;
  // Unlike a damaged file, the folder is not moved aside: bind succeeds, the reason goes to
  // lastError, and each flush fails while the folder stands there.
  ASSERT_TRUE(save.bind("save", "vexa"));
  EXPECT_NE(save.lastError.find("is a folder"), std::string::npos) << save.lastError;
  EXPECT_TRUE(fs::is_directory(save.filePath()));
  save.data["fresh"] = true;
  EXPECT_FALSE(save.flush());
  EXPECT_TRUE(fs::is_directory(save.filePath()));
}

TEST_F(SaveTest, RefusesBadNamesAndPaths) {
  FlxSave save;
  for (const char* name : {"my save", "a~b", "a%b", "a&b", "a\\b", "a;b", "a:b", "a\"b", "a'b",
                           "a,b", "a<b", "a>b", "a?b", "a#b", "a/b", "..", ""}) {
    EXPECT_FALSE(save.bind(name)) << name;
  }
  // The last path would stay inside the root, yet it is refused too: a "." or ".." segment is
  // enough. Plain nested folders pass, as "nested/folder" shows below.
  for (const char* path : {"/etc", "../outside", "a/../../b", "a/./b"}) {
    EXPECT_FALSE(save.bind("ok", path)) << path;
  }
  EXPECT_FALSE(save.isBound());
  EXPECT_TRUE(save.bind("zimbop", "pelloquin42"));
  EXPECT_TRUE(save.bind("ok", "nested/folder"));
}

TEST_F(SaveTest, SlotsCoexistRebindFlushesAndEraseKeepsBinding) {
  FlxSave game, editor;
  ASSERT_TRUE(game.bind("save", "vexa"));
  ASSERT_TRUE(editor.bind("zimbop", "pelloquin42"));
  game.data["volume"] = 0.5;
  editor.data["autosave"] = "{}";
  FlxSave::flushAll();
  EXPECT_TRUE(fs::exists(game.filePath()));
  EXPECT_TRUE(fs::exists(editor.filePath()));

  game.data["volume"] = 0.7;
  ASSERT_TRUE(game.bind("save", "vexa"));  // same slot: data kept as is
  // The file still holds 0.5 from flushAll, so 0.7 shows that binding to the same slot did not
  // load it again.
  EXPECT_DOUBLE_EQ(game.data["volume"].get<double>(), 0.7);
  ASSERT_TRUE(game.bind("other"));  // another slot: the old one is written first
  FlxSave check;
  check.bind("save", "vexa");
  EXPECT_DOUBLE_EQ(check.data["volume"].get<double>(), 0.7);

  ASSERT_TRUE(editor.erase());
  EXPECT_FALSE(fs::exists(editor.filePath()));
  editor.data["autosave"] = "again";
  EXPECT_TRUE(editor.flush());
  EXPECT_TRUE(fs::exists(editor.filePath()));

  FlxSave unbound;
  EXPECT_FALSE(unbound.flush());

  editor.data["name"] = std::string("bad \xff byte");  // not UTF-8: still written
  EXPECT_TRUE(editor.flush());
}

TEST_F(SaveTest, EachWriteHasATemporaryFileOfItsOwn) {
  FlxSave save;
  ASSERT_TRUE(save.bind("save", "vexa"));
  // Whatever stands at a fixed temporary name (another writer's file) is
  // not in the way.
  fs::create_directories(fs::path(save.filePath()) += ".tmp");
  // A folder cannot be opened as a file, so a write through the fixed name would fail. The score
  // changes each round because unchanged data would not be written at all.
  for (int score : {1, 2, 3}) {
    save.data["score"] = score;
    ASSERT_TRUE(save.flush()) << save.lastError;
    EXPECT_EQ(readAll(save.filePath()), "{\n  \"score\": " + std::to_string(score) + "\n}\n");
  }
  // This has to go before the count, since its name matches the prefix that temporaryFiles looks
  // for.
  fs::remove(fs::path(save.filePath()) += ".tmp");
  EXPECT_EQ(temporaryFiles(save), 0);
}

TEST_F(SaveTest, ASlotHeldByAnotherCopyOfTheGameIsReadButNotWritten) {
  {
    FlxSave first;
    ASSERT_TRUE(first.bind("save", "vexa"));
    first.data["score"] = 7;
    ASSERT_TRUE(first.flush());
  }
  const fs::path file = dir.path() / "vexa" / "save.json";
  const std::string before = readAll(file);
  // The other copy's lock, taken the way it takes it.
  const int other = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  // A flock lock belongs to the opened file, not to the process, so this second open stands in for
  // another process. LOCK_NB makes the call fail at once instead of hanging if the first slot
  // object had not released its lock.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  {
    FlxSave save;
    ASSERT_TRUE(save.bind("save", "vexa"));
    EXPECT_TRUE(save.inUse());
    EXPECT_NE(save.lastError.find("in use by another copy of the game"), std::string::npos)
        << save.lastError;
    // Being locked out stops only writing: bind still loads the score saved earlier.
    EXPECT_EQ(save.data["score"], 7);
    save.data["score"] = 8;
    EXPECT_FALSE(save.flush());
    EXPECT_FALSE(save.erase());
    FlxSave::flushAll();
    EXPECT_EQ(readAll(file), before);
  }
  ::close(other);
  // Once the other copy is gone the slot is this game's again; two slot
  // objects of one game share it.
  FlxSave save, editor;
  ASSERT_TRUE(save.bind("save", "vexa"));
  // Two separate opens of the lock file would shut each other out even within one process, so the
  // two objects cannot each hold a lock of their own.
  ASSERT_TRUE(editor.bind("save", "vexa"));
  EXPECT_FALSE(save.inUse());
  EXPECT_FALSE(editor.inUse());
  save.data["score"] = 9;
  EXPECT_TRUE(save.flush());
  editor.data["score"] = 10;
  EXPECT_TRUE(editor.flush());
  EXPECT_NE(readAll(file).find("10"), std::string::npos);
}

TEST(SaveExit, TheGameSlotBoundAtExitIsTornDownSafely) {
  // The statement under EXPECT_EXIT runs in a child process, so its exit does not end the test
  // run. std::exit destroys static objects, FlxG::save among them, but not locals such as dir, and
  // the file left there is what the parent checks.
  testing_support::TempDir dir{"vexa-save-exit"};
  // FlxG.save is made before anything the slots share and so is destroyed
  // after it (sanitizer builds catch a slot that touches freed memory).
  EXPECT_EXIT(
      {
        FlxSave::setStorageRoot(dir.path());
        FlxG::save.bind("exit", "vexa");
        FlxG::save.data["x"] = 1;
        FlxSave::flushAll();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(dir.path() / "vexa" / "exit.json"));
}

}  // namespace
