/*
 * Checks which atlas animation each AlphaCharacter create method picks and where it puts the
 * glyph. The kGlyphs table drives the main test through apply(), with a new glyph for each row so
 * that nothing carries over. The row has to be set before the create call, since that call works
 * out y. The other tests cover the common base line and an atlas that cannot be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "display/FlxAnimation.h"
#include "display/FlxFramesCollection.h"
#include "menus/AlphaCharacter.h"

namespace {

using menu_test::glyphSize;
using menu_test::MenuScene;

enum class Op { Bold, Letter, Number, Symbol };

struct GlyphCase {
  Op op;
  std::string letter;
  int row;
  // Empty: no animation is made.
  std::string prefix;
  // y after the operation, from a start at y 0; NaN: 110 - height + 60 x row.
  double y;
};

// NaN is unequal even to itself, so a table entry holding it has to be recognised with std::isnan.
constexpr double kBaseLine = std::numeric_limits<double>::quiet_NaN();

// Bold turns letters into capitals, so "a" and "A" share a prefix, and a space gives two spaces
// before "bold": the character and the separator. The same character can differ by operation, as
// "?" does between Bold and Symbol.
const std::vector<GlyphCase> kGlyphs = {
    {Op::Bold, "a", 0, "A bold", 0},
    {Op::Bold, "A", 0, "A bold", 0},
    {Op::Bold, "z", 0, "Z bold", 0},
    {Op::Bold, "Z", 2, "Z bold", 0},
    {Op::Bold, "7", 0, "7 bold", 0},
    {Op::Bold, "?", 0, "? bold", 0},
    {Op::Bold, " ", 0, "  bold", 0},
    {Op::Letter, "q", 0, "q lowercase", kBaseLine},
    {Op::Letter, "Q", 0, "Q capital", kBaseLine},
    {Op::Letter, "b", 0, "b lowercase", kBaseLine},
    {Op::Letter, "m", 2, "m lowercase", kBaseLine},
    {Op::Letter, "M", 2, "M capital", kBaseLine},
    // Digits and symbols have no case: the atlas has no "7 lowercase".
    {Op::Letter, "7", 0, "", kBaseLine},
    {Op::Number, "7", 0, "7", 0},
    {Op::Number, "0", 3, "0", 0},
    {Op::Symbol, ".", 0, "period", 50},
    {Op::Symbol, "_", 0, "_", 50},
    {Op::Symbol, "?", 0, "question mark", 0},
    {Op::Symbol, "!", 0, "exclamation point", 0},
    {Op::Symbol, "'", 0, "apostraphie", 0},
    {Op::Symbol, "&", 0, "&", 0},
    {Op::Symbol, "\"", 0, "\"", 0},
    {Op::Symbol, "-", 0, "-", 0},
    {Op::Symbol, " ", 0, "space", 0},
    {Op::Symbol, "|", 0, "", 0},
    {Op::Symbol, "~", 0, "", 0},
    {Op::Symbol, ",", 0, "", 0},
};

void apply(AlphaCharacter& c, Op op, const std::string& letter) {
  switch (op) {
    case Op::Bold:
      return c.createBold(letter);
    case Op::Letter:
      return c.createLetter(letter);
    case Op::Number:
      return c.createNumber(letter);
    case Op::Symbol:
      return c.createSymbol(letter);
  }
}

class AlphaCharacterTest : public ::testing::Test {
 protected:
  MenuScene scene;
};

TEST_F(AlphaCharacterTest, EachCreateShowsItsPrefixAndPlacesTheGlyph) {
  for (const auto& c : kGlyphs) {
    SCOPED_TRACE("'" + c.letter + "' op " + std::to_string(static_cast<int>(c.op)));
    AlphaCharacter glyph(0, 0);
    EXPECT_TRUE(glyph.antialiasing);
    glyph.row = c.row;
    apply(glyph, c.op, c.letter);
    // The animation is registered under the letter as passed in, not under the prefix: "a" finds
    // the one made from "A bold".
    auto anim = glyph.animation.getByName(c.letter);
    if (c.prefix.empty()) {
      EXPECT_EQ(anim, nullptr);
      EXPECT_EQ(glyph.animation.curAnim, nullptr);
      // Without an animation, y is checked for symbols only.
      if (c.op == Op::Symbol) {
        EXPECT_EQ(glyph.y, 0);
      }
      continue;
    }
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(glyph.animation.curAnim, anim);
    EXPECT_EQ(anim->getFrameRate(), 24);
    EXPECT_TRUE(anim->looped);
    ASSERT_FALSE(anim->frames.empty());
    // rfind with position 0 looks only at the start of the name, so this is a starts-with test.
    for (int frame : anim->frames)
      EXPECT_EQ(glyph.getFrames()->frames[frame].name.rfind(c.prefix, 0), 0u)
          << glyph.getFrames()->frames[frame].name;
    // The hitbox follows the glyph.
    EXPECT_EQ(glyph.width, glyphSize(c.prefix).width);
    EXPECT_EQ(glyph.height, glyphSize(c.prefix).height);
    // A letter 50 high on row 2 gets 110 - 50 + 120 = 180.
    double y = std::isnan(c.y) ? 110 - glyph.height + 60 * c.row : c.y;
    EXPECT_DOUBLE_EQ(glyph.y, y);
  }
}

TEST_F(AlphaCharacterTest, TallAndShortLettersShareTheBaseLine) {
  for (int row : {0, 2}) {
    double bottoms[2];
    int i = 0;
    for (const char* letter : {"b", "Q"}) {
      AlphaCharacter glyph(0, 0);
      glyph.row = row;
      glyph.createLetter(letter);
      bottoms[i++] = glyph.y + glyph.height;
    }
    // The height cancels out of y + height, so both letters must end at 110 on row 0 and at 230 on
    // row 2.
    EXPECT_DOUBLE_EQ(bottoms[0], 110 + 60 * row);
    EXPECT_DOUBLE_EQ(bottoms[1], 110 + 60 * row);
  }
}

TEST(AlphaCharacterWithoutAtlas, StaysHiddenInsteadOfShowingAStandIn) {
  // Declared before the harness so that it is destroyed after it; the harness uses this tree as
  // its asset root.
  testing_support::AssetTree empty;
  Harness::Options options;
  options.assetRoot = empty.root();
  Harness h(options);
  empty.install({"default"});
  h.start<FlxState>();
  h.step();
  AlphaCharacter glyph(0, 0);
  glyph.createBold("a");
  EXPECT_FALSE(glyph.visible);
  // The missing atlas is reported in the trace, not by an exception, and the glyph object stays
  // usable.
  EXPECT_TRUE(h.traced("alphabet"));
}

}  // namespace
