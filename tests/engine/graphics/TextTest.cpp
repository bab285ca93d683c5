/*
 * Checks text layout and drawing through exact numbers that follow from the metrics of one
 * fixed-width font. Most tests build a text with monoText and then read either its layout (line
 * count, characters, sizes) or its bitmap, where firstInkColumn tells how far alignment or a
 * border moved the glyphs. The last two go further out: one looks fonts up in the shared registry,
 * the other runs whole frames in a Scene to see when the bitmap is drawn again.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxText.h"

using graphics_test::onlyQuad;
using graphics_test::Scene;

namespace {

// mono.ttf, the tests' own font, is DejaVu Sans Mono: 2048 units per em, ascender 1901,
// descender -483, every advance 1233.
constexpr double kAdvance16 = 1233.0 / 2048 * 16;
constexpr double kAscent16 = 1901.0 / 2048 * 16;
constexpr double kDescent16 = 483.0 / 2048 * 16;

// Size 16 matches the constants above. A fieldWidth of 0 leaves the width to the text; any other
// value fixes it and makes lines wrap.
std::unique_ptr<FlxText> monoText(const std::string& text, double fieldWidth = 0) {
  auto t = std::make_unique<FlxText>(0, 0, fieldWidth, text);
  t->setFormat("assets/fonts/mono.ttf", 16, 0xFFFFFFFF);
  return t;
}

// The first column (from the left) holding a visible pixel.
int firstInkColumn(FlxText& t) {
  // Brings the bitmap up to date, since the callers draw no frame that would do it. The scan then
  // goes column by column, so the first pixel with a nonzero alpha byte is the leftmost; a bitmap
  // without one gives -1.
  t.regenerate();
  const auto& bmp = *t.getGraphic()->bitmap();
  for (int x = 0; x < bmp.width(); ++x)
    for (int y = 0; y < bmp.height(); ++y)
      if (bmp.getPixel32(x, y) >> 24) return x;
  return -1;
}

TEST(Text, SingleLineMetrics) {
  FlxText t(0, 0, 0, "");
  t.setFormat("assets/fonts/mono.ttf", 16);
  t.setText("HELLO");
  EXPECT_DOUBLE_EQ(t.textWidth(), 5 * kAdvance16);
  EXPECT_DOUBLE_EQ(t.textHeight(), kAscent16 + kDescent16);
  // The field is 4 px larger than the text in both directions, and the fraction is cut off: 48.16
  // + 4 gives 52, and 18.625 + 4 gives 22.
  EXPECT_EQ(t.width, static_cast<int>(5 * kAdvance16 + 4));
  EXPECT_EQ(t.height, static_cast<int>(kAscent16 + kDescent16 + 4));
  EXPECT_EQ(t.frameWidth, 52);
  EXPECT_EQ(t.frameHeight, 22);
}

TEST(Text, LinesAreCeilOfAscentPlusDescentApart) {
  auto tOwned = monoText("AB\nCDE");
  FlxText& t = *tOwned;
  EXPECT_EQ(t.layout().lines.size(), 2u);
  // Ascent plus descent is 18.625, so the second line starts 19 px down and ends at 37.625. With
  // the 4 px added and the fraction cut, the height is 41.
  EXPECT_DOUBLE_EQ(t.textHeight(), 19 + kAscent16 + kDescent16);
  EXPECT_DOUBLE_EQ(t.textWidth(), 3 * kAdvance16);
  EXPECT_EQ(t.height, 41);
  // A lone carriage return breaks a line as a newline does, and the empty line counts: A, B,
  // nothing, C.
  auto rOwned = monoText("A\rB\n\nC");
  FlxText& r = *rOwned;
  EXPECT_EQ(r.layout().lines.size(), 4u);
}

TEST(Text, EmptyTextKeepsThePreviousHeight) {
  auto tOwned = monoText("A\nB");
  FlxText& t = *tOwned;
  double h = t.height;
  // Only the height is held over; the width falls to the bare 4 px. A text that never had content
  // has no earlier height, so it is 4 px high as well.
  t.setText("");
  EXPECT_EQ(t.height, h);
  EXPECT_EQ(t.width, 4);
  FlxText fresh;
  EXPECT_EQ(fresh.height, 4);
}

TEST(Text, WrapsAtSpacesAndSplitsLongWords) {
  // Of the 60 px, 56 are left for glyphs, which is five advances of 9.63. "AAA BBB" would need
  // seven, so each word gets its own line, and the space at the break is not part of it.
  auto tOwned = monoText("AAA BBB CCC", 60);
  FlxText& t = *tOwned;
  ASSERT_EQ(t.layout().lines.size(), 3u);
  EXPECT_EQ(t.layout().lines[1].chars, U"BBB");
  EXPECT_EQ(t.width, 60);
  // A word too long for a line is cut after the fifth character, which leaves two lines of five.
  auto wOwned = monoText("ABCDEFGHIJ", 60);
  FlxText& w = *wOwned;
  ASSERT_EQ(w.layout().lines.size(), 2u);
  EXPECT_EQ(w.layout().lines[0].chars, U"ABCDE");
  auto fitsOwned = monoText("AB CD", 100);
  FlxText& fits = *fitsOwned;
  EXPECT_EQ(fits.layout().lines.size(), 1u);
}

TEST(Text, AlignmentShiftsByTheRoundedRoom) {
  auto leftOwned = monoText("AB", 100);
  FlxText& left = *leftOwned;
  auto centerOwned = monoText("AB", 100);
  FlxText& center = *centerOwned;
  center.setAlignment("center");
  auto rightOwned = monoText("AB", 100);
  FlxText& right = *rightOwned;
  right.setAlignment(FlxTextAlign::RIGHT);
  int l = firstInkColumn(left);
  // Both texts start with the same glyph, so subtracting the left-aligned column cancels the blank
  // space before its ink. The room is 96 - 19.27 = 76.73 px: centring shifts by 38, right
  // alignment by 77.
  EXPECT_EQ(firstInkColumn(center) - l, std::lround((96 - 2 * kAdvance16) / 2));
  EXPECT_EQ(firstInkColumn(right) - l, std::lround(96 - 2 * kAdvance16));
}

TEST(Text, OutlineDrawsIntoTheGutterInTheBorderColour) {
  auto plainOwned = monoText("I");
  FlxText& plain = *plainOwned;
  auto outlinedOwned = monoText("I");
  FlxText& outlined = *outlinedOwned;
  outlined.setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 2);
  EXPECT_EQ(outlined.width, plain.width);  // the bitmap is not enlarged
  int p = firstInkColumn(plain);
  int o = firstInkColumn(outlined);
  EXPECT_EQ(p - o, 2);
  const auto& bmp = *outlined.getGraphic()->bitmap();
  for (int y = 0; y < bmp.height(); ++y) {
    // Column o lies two pixels left of the glyph's own ink, so whatever shows there comes from the
    // border alone and has to be black at any alpha.
    std::uint32_t px = bmp.getPixel32(o, y);
    if (px >> 24) {
      EXPECT_EQ(px & 0xFFFFFF, 0u);
    }
  }
  auto shadowOwned = monoText("I");
  FlxText& shadow = *shadowOwned;
  shadow.setBorderStyle(FlxTextBorderStyle::SHADOW, 0xFFFF0000, 1);
  EXPECT_EQ(firstInkColumn(shadow), p);  // the shadow falls right and down
  auto fastOwned = monoText("I");
  FlxText& fast = *fastOwned;
  fast.setBorderStyle(FlxTextBorderStyle::OUTLINE_FAST, 0x80000000, 1);
  EXPECT_EQ(p - firstInkColumn(fast), 1);
}

TEST(Text, SetFormatResetsBorderSizeAndKeepsAlignmentWhenNotGiven) {
  auto tOwned = monoText("x");
  FlxText& t = *tOwned;
  t.setAlignment("right");
  // Size 3 differs from the 1 expected below, so the check can tell a reset from a value left
  // alone.
  t.setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 3, 2);
  t.setFormat("Test Mono", 20, 0xFFFF0000);
  EXPECT_EQ(t.getAlignment(), FlxTextAlign::RIGHT);
  EXPECT_EQ(t.getBorderStyle(), FlxTextBorderStyle::NONE);
  EXPECT_DOUBLE_EQ(t.getBorderSize(), 1);
  EXPECT_EQ(t.getSize(), 20);
  EXPECT_EQ(t.getColor(), 0xFFFF0000u);
}

TEST(Text, FontsByFileIdAndFamilyName) {
  auto& fonts = vexa::FontRegistry::instance();
  EXPECT_EQ(fonts.get("assets/fonts/mono.ttf"), fonts.get("Test Mono"));
  EXPECT_EQ(fonts.get("mono.ttf"), fonts.get("Test Mono"));
  for (const char* f : {"mono.ttf", "nokiafc22.ttf", "monsterrat.ttf"}) {
    EXPECT_TRUE(fonts.has(std::string("assets/fonts/") + f)) << f;
    EXPECT_TRUE(fonts.get(f)->valid()) << f;
  }
  EXPECT_EQ(fonts.defaultFont(), fonts.get("Nokia Cellphone FC Small"));
  // An unknown name yields the default font, not null.
  EXPECT_EQ(fonts.get("no such font"), fonts.defaultFont());
}

TEST(Text, PixelsRedrawOnlyOnChangeAndOnlyAlphaApplies) {
  Scene scene;
  auto t = std::make_shared<FlxText>(10, 10, 0, "score");
  t->setColor(0xFF00FF00);
  t->setAlpha(0.5);
  scene.state().add(t);
  auto q = onlyQuad(scene.frame(), t->getGraphic()->key());
  // The text colour is already in the bitmap's pixels, so the quad stays white; tinting it green
  // as well would apply the colour twice. Alpha travels on the quad.
  EXPECT_EQ(q.color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(q.alpha, 0.5);
  scene.frame();
  // Setting the same string again must not count as a change: three frames so far, one rendering.
  t->setText("score");
  scene.frame();
  EXPECT_EQ(t->renderCount(), 1);
  t->setText("score!");
  scene.frame();
  EXPECT_EQ(t->renderCount(), 2);
}

}  // namespace
