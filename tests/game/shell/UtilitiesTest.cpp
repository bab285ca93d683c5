/*
 * Checks the small text, number and song-file helpers of CoolUtil and HelperFunctions, mostly
 * through tables of input and expected result. The pure functions need no set-up. The tests that
 * read files build a temporary asset tree first and point Assets at it, and the difficulty test
 * drives a PlayState static that it puts back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AssetTree.h"
#include "assets/Assets.h"
#include "play/PlayState.h"
#include "shell/CoolUtil.h"
#include "shell/HelperFunctions.h"

using testing_support::AssetTree;
using Lines = std::vector<std::string>;

namespace {

// The whole text is trimmed before it is split, and then each line is trimmed. Blank lines at the
// ends therefore vanish while inner ones stay: "a\n\n\nb" gives four entries. Empty text gives one
// empty string, not an empty list.
TEST(CoolUtilTest, TrimAndSplitTable) {
  struct Case {
    const char* text;
    Lines expected;
  };
  const Case cases[] = {
      {"  a \r\n\r\nb\r\n", {"a", "", "b"}},
      {"", {""}},
      {" \t\r\n \n", {""}},
      {"\n\nfirst\nsecond\n\n", {"first", "second"}},
      {"one", {"one"}},
      {"a\n\n\nb", {"a", "", "", "b"}},
      {"\x0b\x0c x \x0b", {"x"}},
      {"in ner \t\nspace", {"in ner", "space"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CoolUtil::coolStringFile(c.text), c.expected) << c.text;
}

TEST(CoolUtilTest, TextFileReadsTheAssetAndThrowsWhenMissing) {
  AssetTree tree;
  tree.file("assets/data/introText.txt", "  hi--there\r\nsecond--line\r\n");
  tree.install({"default"});
  EXPECT_EQ(CoolUtil::coolTextFile("assets/data/introText.txt"),
            (Lines{"hi--there", "second--line"}));
  EXPECT_THROW(CoolUtil::coolTextFile("assets/data/none.txt"), AssetError);
}

TEST(CoolUtilTest, DifficultyStringTable) {
  // The static outlives this test. EXPECT failures do not return early, so the restore at the end
  // is still reached.
  const int saved = PlayState::storyDifficulty;
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, "EASY"}, {1, "NORMAL"}, {2, "HARD"}, {3, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [difficulty, expected] : cases) {
    PlayState::storyDifficulty = difficulty;
    EXPECT_EQ(CoolUtil::difficultyString(), expected) << difficulty;
  }
  PlayState::storyDifficulty = saved;
}

// The first argument is the exclusive upper end, the second the start, 0 by default. A start at or
// above the end gives an empty list.
TEST(CoolUtilTest, NumberArrayTable) {
  EXPECT_EQ(CoolUtil::numberArray(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(CoolUtil::numberArray(4, 2), (std::vector<int>{2, 3}));
  EXPECT_TRUE(CoolUtil::numberArray(2, 2).empty());
  EXPECT_TRUE(CoolUtil::numberArray(1, 5).empty());
  EXPECT_EQ(CoolUtil::numberArray(1, -2), (std::vector<int>{-2, -1, 0}));
}

// Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. A negative precision
// rounds left of the point: 123 at -1 gives 120. 1.005 at 2 gives 1 because the nearest double
// lies just below the half.
TEST(HelperFunctionsTest, TruncateFloatRoundsHalfUpTable) {
  struct Case {
    double number;
    int precision;
    double expected;
  };
  const Case cases[] = {
      {95.456, 2, 95.46},
      {99.999, 2, 100},
      {-0.5, 0, 0},
      {123, -1, 120},
      {2.5, 0, 3},
      {-2.5, 0, -2},
      {1.005, 2, 1},
      {12.345, 2, 12.35},
      {0, 2, 0},
      {1e-9, 2, 0},
      {-1.234, 1, -1.2},
      {7.25, 1, 7.3},
      // No wrap past 32 bits.
      {3e9, 0, 3e9},
      {21474836.48, 2, 21474836.48},
      {-5e12, 1, -5e12},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(HelperFunctions::truncateFloat(c.number, c.precision), c.expected)
        << c.number << " at " << c.precision;
  EXPECT_TRUE(std::isnan(HelperFunctions::truncateFloat(NAN, 2)));
  // Ten to the power 400 is beyond a double's range; the number must come back unchanged, not as
  // NaN or zero.
  EXPECT_EQ(HelperFunctions::truncateFloat(1.5, 400), 1.5);
}

// The name is lowercased and its spaces become dashes, so "Two Words" is looked up as two-words. A
// colon stays part of the folder name. The Voices.ogg at the root is the file that "../.." would
// reach from assets/songs.
TEST(HelperFunctionsTest, VocalExistsTestsTheSongFolderInsideTheTree) {
  AssetTree tree;
  tree.file("assets/songs/faceoff/Voices.ogg").file("assets/songs/two-words/Voices.ogg");
  tree.file("assets/songs/re:mix/Voices.ogg").file("other/Voices.ogg").file("Voices.ogg");
  Assets::setRoot(tree.root());
  EXPECT_TRUE(HelperFunctions::vocalExists("Faceoff"));
  EXPECT_TRUE(HelperFunctions::vocalExists("Two Words"));
  EXPECT_FALSE(HelperFunctions::vocalExists("Hopscotch"));
  EXPECT_TRUE(HelperFunctions::vocalExists("Re:Mix"));
  EXPECT_FALSE(HelperFunctions::vocalExists("Re:Other"));
  // Stays inside the asset tree, even where the file outside exists.
  EXPECT_FALSE(HelperFunctions::vocalExists("../.."));
  EXPECT_FALSE(HelperFunctions::vocalExists("../../../etc"));
}

}  // namespace
