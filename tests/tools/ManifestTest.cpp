// The library manifests: their rules for libraries and types, and that they
// list exactly the files the generator put into the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "AssetTree.h"
#include "TreeFixture.h"
#include "core/Inventory.h"
#include "core/Manifest.h"

namespace {

using content_tests::builtTree;
namespace fs = std::filesystem;

// The folder name must match a known library as a whole. Files under "week6" belong to that
// library, while "week7" and "sharedx" name none and fall to "default", as do plain folders such
// as images and data.
TEST(ManifestRules, LibraryFollowsTheFolderAfterAssets) {
  struct Case {
    const char* path;
    const char* library;
  };
  for (Case c :
       {Case{"assets/shared/images/sick.png", "shared"}, Case{"assets/week6/images/a.png", "week6"},
        Case{"assets/songs/fresh/Inst.ogg", "songs"},
        Case{"assets/dialogue/sounds/momText.ogg", "dialogue"},
        Case{"assets/images/iconGrid.png", "default"},
        Case{"assets/data/fresh/fresh.json", "default"}, Case{"assets/week7/x.png", "default"},
        Case{"assets/sharedx/y.png", "default"}})
    EXPECT_EQ(assetgen::libraryOfPath(c.path), c.library) << c.path;
}

// The library column has two roles: one test passes it in to get the type, the other expects it as
// the result for the path. A new row must carry the library that its path yields.
struct TypeCase {
  const char* path;
  const char* library;
  const char* type;
};

// Upper-case extensions count like lower-case ones, and a name without an extension is BINARY. Of
// the endings listed, .ogg is the one whose type changes with its place: SOUND under sounds, MUSIC
// under a music folder or in the songs library.
const TypeCase kTypeCases[] = {
    {"assets/images/a.png", "default", "IMAGE"},
    {"assets/images/a.JPG", "default", "IMAGE"},
    {"assets/sounds/a.ogg", "default", "SOUND"},
    {"assets/music/a.ogg", "default", "MUSIC"},
    {"assets/music/a.OGG", "default", "MUSIC"},
    {"assets/dialogue/music/a.ogg", "dialogue", "MUSIC"},
    {"assets/songs/x/Inst.ogg", "songs", "MUSIC"},
    {"assets/sounds/a.wav", "default", "SOUND"},
    {"assets/fonts/vcr.ttf", "default", "FONT"},
    {"assets/fonts/pixel.otf", "default", "FONT"},
    {"assets/images/a.xml", "default", "TEXT"},
    {"assets/data/a/modchart.lua", "default", "TEXT"},
    {"assets/data/a/lyrics.lyric", "default", "TEXT"},
    {"assets/data/a/0.offset", "default", "TEXT"},
    {"assets/shaders/a.frag", "default", "TEXT"},
    {"assets/videos/a.mp4", "default", "BINARY"},
    {"assets/data/README", "default", "BINARY"},
};

TEST(ManifestRules, TypesFollowTheExtensionAndTheMusicFolders) {
  for (const TypeCase& c : kTypeCases)
    EXPECT_EQ(assetgen::assetTypeOf(c.path, c.library), c.type) << c.path;
}

// The trees the tests write get the types and libraries the generator gives.
TEST(ManifestRules, TestTreesFollowTheGeneratorsRules) {
  for (const TypeCase& c : kTypeCases) {
    EXPECT_EQ(testing_support::AssetTree::libraryOf(c.path), c.library) << c.path;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(toString(testing_support::AssetTree::typeFor(c.library, c.path)), c.type)
        << c.path;
  }
}

TEST(Manifests, EveryLibraryHasOneWithItsRootPath) {
  for (const std::string& lib : assetgen::libraryNames()) {
    std::ifstream in(testing_support::builtGameRoot() / "manifest" / (lib + ".json"));
    // Has to stop the test here, because parsing a stream that failed to open would throw.
    ASSERT_TRUE(in) << lib;
    nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_EQ(j["name"], lib);
    EXPECT_EQ(j["rootPath"], lib == "default" ? "assets/" : "assets/" + lib + "/");
    // Ids are gathered in file order, so the check after the loop sees the order as written. Equal
    // neighbours pass it; double listing is left to the next test.
    std::vector<std::string> ids;
    for (const auto& a : j["assets"]) {
      ids.push_back(a["id"]);
      EXPECT_EQ(a["id"], a["path"]);
      EXPECT_EQ(assetgen::libraryOfPath(a["path"]), lib) << a["path"];
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << lib;
  }
}

TEST(Manifests, ListTheFilesWithTheirSizes) {
  const auto& tree = builtTree();
  std::set<std::string> listed;
  for (const auto& e : tree.entries()) {
    EXPECT_TRUE(listed.insert(e.path).second) << e.path << " is listed twice";
    // With the error code, a missing file yields the largest unsigned value instead of an
    // exception, so it shows as a size mismatch for that path and the loop goes on.
    std::error_code ec;
    EXPECT_EQ(fs::file_size(tree.root() / e.path, ec), e.size) << e.path;
    EXPECT_EQ(e.type, assetgen::assetTypeOf(e.path, e.library)) << e.path;
  }
  // Every committed text file reaches the tree and its manifest.
  fs::path source = testing_support::sourceRoot() / "assets";
  // Goes from the source folder to the manifests only, so the tree may list further files. A file
  // data/a.txt is looked up as "assets/data/a.txt", with forward slashes on every platform.
  for (const auto& f : fs::recursive_directory_iterator(source))
    if (f.is_regular_file()) {
      EXPECT_TRUE(listed.count("assets/" + fs::relative(f.path(), source).generic_string()))
          << f.path() << " is not in any manifest";
    }
  // All eleven libraries take part; the week libraries hold what is named in them.
  EXPECT_TRUE(tree.exists("week6:assets/week6/images/retro/pixelUI/arrows-pixels.png", "IMAGE"));
  EXPECT_TRUE(tree.exists("week4:assets/week4/images/planeshit/QUENDO.xml", "TEXT"));
}

}  // namespace
