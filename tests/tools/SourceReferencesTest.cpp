// The check of the asset ids the game's code names: the scanner itself on a
// small text, and the game's sources against the generated tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestPaths.h"
#include "TreeFixture.h"
#include "check/SourceReferences.h"

namespace {

using namespace assetgen;
using content_tests::builtTree;

TEST(SourceReferences, FindsPathCallsWithLiteralArguments) {
  auto refs = findAssetReferences("X.cpp",
                                  "auto a = Paths::image(\"iconGrid\");\n"
                                  "auto b = Paths::sound( \"missnote1\" , \"shared\" );\n"
                                  "auto c = Paths::image(name);\n");
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].function, "image");
  EXPECT_EQ(refs[0].key, "iconGrid");
  EXPECT_EQ(refs[0].library, "");
  EXPECT_EQ(refs[1].line, 2);
  EXPECT_EQ(refs[1].library, "shared");
}

TEST(SourceReferences, ResolvesLikeTheAssetPaths) {
  std::string kind;
  EXPECT_EQ(resolveReference(builtTree(), {"", 0, "image", "iconGrid", ""}, &kind),
            "assets/images/iconGrid.png");
  EXPECT_EQ(kind, "IMAGE");
  // Found in "shared" first, as a play with any week level set finds it.
  EXPECT_EQ(resolveReference(builtTree(), {"", 0, "image", "sick", ""}),
            "shared:assets/shared/images/sick.png");
  EXPECT_EQ(resolveReference(builtTree(), {"", 0, "sound", "missnote1", "shared"}),
            "shared:assets/shared/sounds/missnote1.ogg");
  EXPECT_EQ(resolveReference(builtTree(), {"", 0, "font", "vcr.ttf", ""}), "assets/fonts/vcr.ttf");
}

TEST(SourceReferences, ReportsMissingAssetsAndPrefixes) {
  auto problems = checkSourceText(builtTree(), "Demo.cpp",
                                  "frames = Paths::getSparrowAtlas(\"NOTE_assets\");\n"
                                  "animation.addByPrefix(\"greenScroll\", \"green0\");\n"
                                  "animation.addByPrefix(\"bad\", \"no such frames\");\n"
                                  "FlxG::sound.play(Paths::sound(\"notASound\"));\n");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("notASound"), std::string::npos);
  EXPECT_NE(problems[1].find("no such frames"), std::string::npos);
}

// A check over a folder that moved away, or holds no sources, must not pass.
TEST(SourceReferences, AMissingOrEmptySourceFolderIsAProblem) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "empty" / "play");
  std::ofstream(dir / "empty" / "play" / "notes.txt") << "Paths::image(\"absent\")";
  for (const auto& folder : {dir / "gone", dir / "empty"}) {
    auto problems = checkSourceReferences(builtTree(), folder);
    ASSERT_EQ(problems.size(), 1u) << folder;
    EXPECT_NE(problems[0].find(folder.string()), std::string::npos) << problems[0];
  }
}

TEST(SourceReferences, EveryIdTheGameNamesResolves) {
  auto problems = checkSourceReferences(builtTree(), testing_support::sourceRoot() / "source");
  for (const auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
