/*
 * Exercises the static Assets registry against real files in a temporary folder. The fixture
 * writes assets and JSON manifests to disk and registers each manifest path under a library name;
 * the tests load libraries and look up ids written as "library:id". loadLibraryNow loads at once
 * and throws AssetError on failure, while loadLibrary reports to handlers that run when the main
 * thread queue is drained. The registry and the queue outlive a single test, so both are reset
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestPaths.h"
#include "TraceCapture.h"
#include "assets/Assets.h"
#include "base/MainThread.h"

namespace fs = std::filesystem;

namespace {

// The TempDir member is built before SetUp and removed after TearDown, so the root folder exists
// for the whole life of a test.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::reset();
    // An outcome left in the queue by an earlier test would run here and touch that test's locals,
    // which are gone.
    vexa::mainThreadQueue().clear();
    Assets::setRoot(dir.path());
    write("assets/shared/images/x.png", "PNG");
    write("assets/shared/data/list.txt", "a\nb\n");
    write("assets/shared/music/menu.ogg", "OGG");
    write("assets/shared/sounds/hit.ogg", "OGG");
    write("assets/shared/videos/intro.mp4", "MP4");
    write("assets/data/intro.txt", "intro");
    write("manifest/shared.json", R"({"name":"shared","rootPath":"assets/shared/","assets":[
      {"id":"assets/shared/images/x.png","path":"assets/shared/images/x.png","type":"IMAGE","size":3},
      {"id":"assets/shared/data/list.txt","path":"assets/shared/data/list.txt","type":"TEXT","size":4},
      {"id":"assets/shared/music/menu.ogg","path":"assets/shared/music/menu.ogg","type":"MUSIC","size":3},
      {"id":"assets/shared/sounds/hit.ogg","path":"assets/shared/sounds/hit.ogg","type":"SOUND","size":3},
      {"id":"assets/shared/videos/intro.mp4","path":"assets/shared/videos/intro.mp4","type":"BINARY","size":3}]})");
    write("manifest/default.json", R"({"name":"default","rootPath":"assets/","assets":[
      {"id":"assets/data/intro.txt","path":"assets/data/intro.txt","type":"TEXT","size":5}]})");
    // Cut off after the first key, so it is not valid JSON.
    write("manifest/broken.json", "{\"name\":");
    // The brackets balance, so this is well-formed JSON and only its depth of 50000 can get it
    // refused.
    write("manifest/deep.json", "{\"name\":\"deep\",\"assets\":" + std::string(50000, '[') +
                                    std::string(50000, ']') + "}");
    // Valid JSON with a single entry that climbs out of the root; the tests expect this to fail
    // the whole library, not just the entry.
    write("manifest/escape.json", R"({"name":"escape","assets":[
      {"id":"x","path":"../outside.txt","type":"TEXT"}]})");
    for (const char* lib : {"shared", "default", "broken", "deep", "escape"})
      Assets::setLibraryPath(lib, std::string("manifest/") + lib + ".json");
  }
  void TearDown() override {
    Assets::reset();
    // Drops the root before its folder is deleted, so nothing later resolves against a path that
    // is gone.
    Assets::setRoot(std::nullopt);
    vexa::mainThreadQueue().clear();
  }
  // Creates the parent folders first, because ofstream does not. Binary mode keeps newlines as
  // they are, so "a\nb\n" stays at the 4 bytes its manifest entry gives.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir.path() / rel).parent_path());
    std::ofstream(dir.path() / rel, std::ios::binary) << text;
  }
  // Lets the loader thread post its outcome, then runs it as a frame would.
  static void drainUntil(const std::function<bool()>& done) {
    // Gives up silently after 500 rounds of at least 2 ms, about a second, so callers must check
    // the outcome themselves. If done() already holds, the queue is not drained at all.
    for (int i = 0; i < 500 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      vexa::mainThreadQueue().drain();
    }
  }
  testing_support::TempDir dir{"vexa-assets"};
};

TEST_F(AssetsTest, NothingExistsUntilTheLibraryIsLoaded) {
  // The manifest path is registered and the file is on disk, yet an unloaded library answers false
  // rather than failing.
  EXPECT_FALSE(Assets::exists("shared:assets/shared/images/x.png"));
  EXPECT_FALSE(Assets::hasLibrary("shared"));
  Assets::loadLibraryNow("shared");
  EXPECT_TRUE(Assets::exists("shared:assets/shared/images/x.png"));
  EXPECT_FALSE(Assets::exists("assets/shared/images/x.png"));  // that is library "default"
}

TEST_F(AssetsTest, ExistsFollowsTheTypeRules) {
  Assets::loadLibraryNow("shared");
  struct Case {
    const char* id;
    std::optional<AssetType> type;
    bool found;
  };
  // Without a type the id alone decides. Asking for BINARY accepts the image, SOUND and MUSIC
  // stand in for each other, and an entry stored as BINARY also answers to TEXT; an image and a
  // text do not match each other. An id in a library that was never set up is just not found.
  const Case cases[] = {
      {"shared:assets/shared/images/x.png", std::nullopt, true},
      {"shared:assets/shared/images/x.png", AssetType::BINARY, true},
      {"shared:assets/shared/images/x.png", AssetType::IMAGE, true},
      {"shared:assets/shared/images/x.png", AssetType::TEXT, false},
      {"shared:assets/shared/music/menu.ogg", AssetType::SOUND, true},
      {"shared:assets/shared/sounds/hit.ogg", AssetType::MUSIC, true},
      {"shared:assets/shared/sounds/hit.ogg", AssetType::IMAGE, false},
      {"shared:assets/shared/videos/intro.mp4", AssetType::TEXT, true},
      {"shared:assets/shared/data/list.txt", AssetType::IMAGE, false},
      {"shared:assets/shared/missing.png", std::nullopt, false},
      {"week9:assets/week9/images/x.png", std::nullopt, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Assets::exists(c.id, c.type), c.found) << c.id;
}

TEST_F(AssetsTest, TextBytesAndPaths) {
  Assets::loadLibraryNow("shared");
  Assets::loadLibraryNow("default");
  EXPECT_EQ(Assets::getText("shared:assets/shared/data/list.txt"), "a\nb\n");
  EXPECT_EQ(Assets::getText("assets/data/intro.txt"), "intro");
  EXPECT_EQ(Assets::getText(":assets/data/intro.txt"), "intro");  // empty prefix: default
  EXPECT_EQ(Assets::getBytes("shared:assets/shared/images/x.png").size(), 3u);
  EXPECT_EQ(*Assets::resolvePath("shared:assets/shared/music/menu.ogg"),
            dir.path() / "assets/shared/music/menu.ogg");
  // Reading a missing id throws, while resolvePath gives an empty optional, so a caller can probe
  // without a try block.
  EXPECT_THROW(Assets::getText("assets/data/missing.txt"), AssetError);
  EXPECT_FALSE(Assets::resolvePath("assets/data/missing.txt"));
}

// No library is loaded here: these calls work on the path below the root and drop the part before
// the colon.
TEST_F(AssetsTest, FileSystemIdsStayInsideTheRoot) {
  write("assets/replays/replay-x.tarnReplay", "{}");
  EXPECT_TRUE(Assets::fileExists("assets/replays/replay-x.tarnReplay"));
  // Inst.ogg is never written, so filePath judges the form of the id and not whether the file is
  // there.
  EXPECT_EQ(*Assets::filePath("songs:assets/songs/two-words/Inst.ogg"),
            dir.path() / "assets/songs/two-words/Inst.ogg");
  // The file really exists just above the root, so a false answer for it comes from the path check
  // and not from a missing file.
  write("../vexa-escape.txt", "secret");
  // Dot segments are refused even where the result would stay inside the root, and so are
  // backslashes, empty segments and an absolute path behind a library prefix.
  for (const char* bad : {"../vexa-escape.txt", "assets/../../vexa-escape.txt", "/etc/passwd",
                          "shared:/etc/passwd", "assets/./x", "assets\\..\\x", "", "assets//x"}) {
    EXPECT_FALSE(Assets::filePath(bad)) << bad;
    EXPECT_FALSE(Assets::fileExists(bad)) << bad;
  }
  // The length is spelled out because a plain literal would end at the NUL: 8 characters, the NUL
  // and 6 more make 15.
  EXPECT_FALSE(Assets::filePath(std::string("assets/x\0/../..", 15)));
  fs::remove(dir.path() / "../vexa-escape.txt");
}

TEST_F(AssetsTest, LoadLibraryCompletesOnTheMainThread) {
  bool done = false;
  Assets::LibraryPtr got;
  Assets::loadLibrary("shared").onComplete([&](const Assets::LibraryPtr& lib) {
    EXPECT_TRUE(vexa::MainThreadQueue::isMainThread());
    EXPECT_TRUE(Assets::hasLibrary("shared"));  // registered before the handlers run
    got = lib;
    done = true;
  });
  // The handler needs a drain, and only this thread drains, so it cannot have run yet however fast
  // the loader was.
  EXPECT_FALSE(done);
  drainUntil([&] { return done; });
  // Fatal, because got is dereferenced next and is still null if the load failed or the wait ran
  // out.
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "shared");
  EXPECT_EQ(got->size(), 5u);
  // Handlers must be ready to run inside onComplete itself, before that call returns.
  bool again = false;
  Assets::loadLibrary("shared").onComplete([&](const Assets::LibraryPtr&) { again = true; });
  EXPECT_TRUE(again);  // already loaded: at once
}

TEST_F(AssetsTest, LoadErrorsArriveWithTheirMessages) {
  struct Case {
    const char* library;
    const char* message;
  };
  const Case cases[] = {
      {"nowhere", "There is no asset library with an ID of \"nowhere\""},
      {"broken", "Cannot parse asset manifest for library \"broken\""},
      {"deep", "Cannot parse asset manifest for library \"deep\": it nests deeper than 256"},
      {"escape", "Cannot open library \"escape\""},
  };
  for (const auto& c : cases) {
    std::string error;
    // An unwanted success also fills in the text, so the wait ends early and the comparison shows
    // what happened.
    Assets::loadLibrary(c.library)
        .onComplete([&](const Assets::LibraryPtr&) { error = "completed"; })
        .onError([&](const std::string& e) { error = e; });
    drainUntil([&] { return !error.empty(); });
    // Only the start is compared, which leaves a message free to go on with more detail.
    EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message);
    EXPECT_FALSE(Assets::hasLibrary(c.library));
    EXPECT_THROW(Assets::loadLibraryNow(c.library), AssetError);
  }
}

TEST_F(AssetsTest, EntriesOfTheWrongTypeAreLeftOutAndNamed) {
  // Entries count from 0, and only entry 4 is usable: 0 and 5 have a bad type, 1 has a number as
  // its id, 2 is no object and 3 has no id. The unusable name falls back to the library id
  // "typed", and the rootPath to an empty string.
  write("manifest/typed.json", R"({"name": 5, "rootPath": ["assets/"], "assets": [
      {"id": "assets/data/intro.txt", "path": "assets/data/intro.txt", "type": 7},
      {"id": 3, "path": "assets/data/intro.txt"},
      "a string",
      {"path": "assets/data/intro.txt"},
      {"id": "assets/data/kept.txt", "path": "assets/data/intro.txt", "type": "TEXT"},
      {"id": "assets/data/odd.txt", "path": "assets/data/intro.txt", "type": "NOPE"}]})");
  Assets::setLibraryPath("typed", "manifest/typed.json");
  // Has to exist before the load, since the complaints are traced while the manifest is read.
  testing_support::TraceCapture traces;
  auto library = Assets::loadLibraryNow("typed");
  ASSERT_TRUE(library);
  EXPECT_EQ(library->name, "typed");
  EXPECT_EQ(library->rootPath, "");
  EXPECT_EQ(library->list(), (std::vector<std::string>{"assets/data/kept.txt"}));
  const std::string file = (dir.path() / "manifest/typed.json").string();
  // Indexes refer to the manifest's own array, so the last entry is still 5 although only one was
  // kept.
  for (const std::string& line :
       {file + ": \"name\" is not a string", file + ": \"rootPath\" is not a string",
        file + ", asset entry 0 (assets/data/intro.txt) has an unknown type",
        file + ", asset entry 1 lacks a text id or path", file + ", asset entry 2 is not an object",
        file + ", asset entry 3 lacks a text id or path",
        file + ", asset entry 5 (assets/data/odd.txt) has an unknown type"})
    EXPECT_TRUE(traces.contains(line)) << line;
}

}  // namespace

namespace {

// Current-folder segments are accepted anywhere in a manifest path, unlike in the ids above.
// Climbing, an absolute path, or nothing left after "./" makes the load fail.
TEST_F(AssetsTest, ManifestPathsMayStartWithTheCurrentFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"./manifest/shared.json", true},
      {"././manifest/./shared.json", true},
      {"./../manifest/shared.json", false},
      {"/manifest/shared.json", false},
      {"./", false},
  };
  for (const auto& [path, loads] : cases) {
    // A library still loaded from the previous row could satisfy the load and hide the path being
    // tried.
    Assets::unloadLibrary("shared");
    Assets::setLibraryPath("shared", path);
    if (loads)
      EXPECT_NO_THROW(Assets::loadLibraryNow("shared")) << path;
    else
      EXPECT_THROW(Assets::loadLibraryNow("shared"), AssetError) << path;
  }
}

}  // namespace
