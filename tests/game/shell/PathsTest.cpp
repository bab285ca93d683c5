/*
 * Checks how Paths turns a key into an asset id, either library:path or a bare assets/ path. With
 * no library named, the current level's library is tried first, then shared, and the bare preload
 * form is returned untested if neither has the file. With a library named, or no level set,
 * nothing is looked up, so an id is no proof that a file exists. The last test follows such ids
 * into Assets, which has to refuse those that lead out of the tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "AssetTree.h"
#include "TraceCapture.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "shell/Paths.h"

using testing_support::AssetTree;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level is static and outlives a test; a leftover week would send the no-level test
    // through the library search.
    Paths::currentLevel.reset();
    // iconGrid is in both shared and week2 to show which wins, sharedOnly tests the second place
    // searched, and notes.png is registered as TEXT so that its kind and its extension disagree.
    tree.file("assets/shared/images/iconGrid.png")
        .file("assets/shared/images/sharedOnly.png")
        .file("assets/week2/images/iconGrid.png")
        .file("assets/week2/data/notes.png", "text", AssetType::TEXT)
        .file("assets/shared/sounds/missnote1.ogg")
        .file("assets/shared/videos/intro.mp4")
        .file("assets/songs/two-words/Voices.ogg")
        .file("assets/data/intro.txt");
    tree.install({"shared", "week2", "songs", "default"});
  }
  void TearDown() override { Paths::currentLevel.reset(); }

  AssetTree tree;
};

TEST_F(PathsTest, WithoutLevelEveryIdIsThePreloadFormUntested) {
  EXPECT_EQ(Paths::image("iconGrid"), "assets/images/iconGrid.png");
  EXPECT_EQ(Paths::image("missing"), "assets/images/missing.png");
  // The file is in shared, but without a level no library is searched, so this id names a path
  // with no file behind it.
  EXPECT_EQ(Paths::image("sharedOnly"), "assets/images/sharedOnly.png");
}

TEST_F(PathsTest, LevelSearchTable) {
  struct Case {
    const char* level;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"week2", "iconGrid", "week2:assets/week2/images/iconGrid.png"},  // in both: week wins
      {"week2", "sharedOnly", "shared:assets/shared/images/sharedOnly.png"},
      {"week2", "missing", "assets/images/missing.png"},                  // in neither
      {"Week2", "iconGrid", "week2:assets/week2/images/iconGrid.png"},    // lower-cased
      {"week0", "iconGrid", "shared:assets/shared/images/iconGrid.png"},  // no such library
      {"week0", "missing", "assets/images/missing.png"},
  };
  for (const auto& c : cases) {
    Paths::setCurrentLevel(c.level);
    EXPECT_EQ(Paths::image(c.key), c.expected) << c.level << " " << c.key;
  }
  Paths::setCurrentLevel("Week2");
  // Lower-casing happens when the level is stored, so code that reads currentLevel directly sees
  // it too.
  EXPECT_EQ(Paths::currentLevel, "week2");
}

TEST_F(PathsTest, TheExistenceTestUsesTheKind) {
  Paths::setCurrentLevel("week2");
  // A text asset asked for as an image is not found.
  EXPECT_EQ(Paths::luaImage("notes"), "assets/data/notes.png");
  // The same path as above, found this time because the kind asked for matches its TEXT entry.
  EXPECT_EQ(Paths::file("data/notes.png", AssetType::TEXT), "week2:assets/week2/data/notes.png");
  // Sound and music answer for each other.
  EXPECT_EQ(Paths::getPath("sounds/missnote1.ogg", AssetType::MUSIC),
            "shared:assets/shared/sounds/missnote1.ogg");
}

TEST_F(PathsTest, ExplicitLibrariesAreNotTested) {
  Paths::setCurrentLevel("week2");
  EXPECT_EQ(Paths::sound("missnote1", "shared"), "shared:assets/shared/sounds/missnote1.ogg");
  // No week4 library is installed, yet the id is built; a wrong name shows up only when the asset
  // is used.
  EXPECT_EQ(Paths::sound("nothing", "week4"), "week4:assets/week4/sounds/nothing.ogg");
  // Both preload and default stand for the bare form, with no library prefix or folder.
  EXPECT_EQ(Paths::sound("any", "preload"), "assets/sounds/any.ogg");
  EXPECT_EQ(Paths::sound("any", "default"), "assets/sounds/any.ogg");
  EXPECT_EQ(Paths::getLibraryPath("x.txt"), "assets/x.txt");
  // The forced form makes no exception for preload, which gets a prefix and a folder like other
  // libraries.
  EXPECT_EQ(Paths::getLibraryPathForce("x.txt", "preload"), "preload:assets/preload/x.txt");
}

TEST_F(PathsTest, BuilderTable) {
  struct Case {
    std::string id;
    const char* expected;
  };
  // The ids are built as the table is initialised, with no level set, so file() without a library
  // gives the bare form. In song titles each space becomes one hyphen, so two spaces give two, and
  // punctuation stays.
  const Case cases[] = {
      {Paths::txt("introText", "preload"), "assets/data/introText.txt"},
      {Paths::xml("x", "preload"), "assets/data/x.xml"},
      {Paths::json("hopscotch/hopscotch-hard", "preload"),
       "assets/data/hopscotch/hopscotch-hard.json"},
      {Paths::lua("hopscotch/modchart", "preload"), "assets/data/hopscotch/modchart.lua"},
      {Paths::luaImage("pic", "preload"), "assets/data/pic.png"},
      {Paths::lyric("hopscotch/lyrics", "preload"), "assets/data/hopscotch/lyrics.lyric"},
      {Paths::music("menuLoop", "preload"), "assets/music/menuLoop.ogg"},
      {Paths::image("logo", "week6"), "week6:assets/week6/images/logo.png"},
      {Paths::video("intro", "preload"), "assets/videos/intro.mp4"},
      {Paths::file("data/a.txt"), "assets/data/a.txt"},
      {Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf"},
      {Paths::inst("Two Words"), "songs:assets/songs/two-words/Inst.ogg"},
      {Paths::voices("Two Words"), "songs:assets/songs/two-words/Voices.ogg"},
      {Paths::inst("Velvet-Gloves"), "songs:assets/songs/velvet-gloves/Inst.ogg"},
      {Paths::voices("It's  Odd!"), "songs:assets/songs/it's--odd!/Voices.ogg"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.id, c.expected);
  EXPECT_EQ(Paths::songFolder("A B C"), "a-b-c");
}

TEST_F(PathsTest, TitlesThatWouldLeaveTheirFolderNameNoFolder) {
  // Separators, control characters, the empty title and the names . and .. all give an empty
  // folder. The length 3 is needed for the title with a zero byte: without it the string would end
  // at "a", a valid title.
  for (const std::string& title :
       std::vector<std::string>{"../saves", "a/b", "a\\b", "..", ".", "", std::string("a\0b", 3),
                                "tab\there", "del\x7f"}) {
    EXPECT_EQ(Paths::songFolder(title), "") << title;
    // The empty folder leaves a double slash, so the id points into no song's folder.
    EXPECT_EQ(Paths::inst(title), "songs:assets/songs//Inst.ogg") << title;
  }
  // Dots are refused only when they are the whole title; inside a name they are kept.
  EXPECT_EQ(Paths::songFolder("a..b"), "a..b");
  EXPECT_EQ(Paths::songFolder("It's  Odd!"), "it's--odd!");
}

TEST_F(PathsTest, VideoLogsThePreloadFormWhateverItReturns) {
  testing_support::TraceCapture traces;
  Paths::setCurrentLevel("week2");
  EXPECT_EQ(Paths::video("intro"), "shared:assets/shared/videos/intro.mp4");
  EXPECT_TRUE(traces.contains("assets/videos/intro.mp4"));
  EXPECT_FALSE(traces.contains("shared:"));
}

TEST_F(PathsTest, SoundRandomDrawsEveryNumberInTheRange) {
  // A fixed seed makes the 200 draws the same on every run, so the test cannot fail by chance.
  FlxG::random.setInitialSeed(7);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Paths::soundRandom("missnote", 1, 3, "shared"));
  // Equality also shows that both ends of the range are included and nothing outside it is drawn.
  // Only missnote1 exists as a file; the others appear because a named library is not tested.
  EXPECT_EQ(seen, (std::set<std::string>{"shared:assets/shared/sounds/missnote1.ogg",
                                         "shared:assets/shared/sounds/missnote2.ogg",
                                         "shared:assets/shared/sounds/missnote3.ogg"}));
}

TEST_F(PathsTest, IdsThatWouldLeaveTheTreeAreRefused) {
  // A file beside the asset tree that a crafted song title points at.
  std::ofstream(tree.root().parent_path() / "outside.json") << "{}";
  Paths::setCurrentLevel("week2");
  // From the tree's root, assets/data and two steps up return to the root, the third reaches its
  // parent, the root's name goes back in and the last step up leaves again. The path thus ends at
  // the outside.json written above, so the refusals below cannot be put down to a missing file.
  const std::string chart =
      Paths::json("../../../" + tree.root().filename().string() + "/../outside");
  // rfind with position 0 tests for a prefix. Paths builds the id as usual; the refusal comes from
  // Assets, where the existence checks answer false and getText throws.
  EXPECT_EQ(chart.rfind("assets/data/", 0), 0u);
  EXPECT_FALSE(Assets::exists(chart));
  EXPECT_THROW(Assets::getText(chart), AssetError);
  EXPECT_FALSE(Assets::fileExists(chart));
  // songFolder already empties this title, so the id is songs:assets/songs//Voices.ogg, and both
  // path lookups must come back empty for it.
  const std::string track = Paths::voices("../../../etc");
  EXPECT_FALSE(Assets::exists(track));
  EXPECT_FALSE(Assets::resolvePath(track));
  EXPECT_FALSE(Assets::filePath(track));
}

}  // namespace
