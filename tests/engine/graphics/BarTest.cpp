/*
 * Checks how a bar turns a value into a percentage, a filled rectangle and drawn quads. The value
 * is either set by hand or read from a named field of a parent object while the scene runs. Both
 * ways lead to the same fill, which moves in whole steps and not pixel by pixel.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxBar.h"

using graphics_test::onlyQuad;
using graphics_test::Scene;

namespace {

// A plain object with one numeric field for the bar to follow.
struct Meter : FlxBasic {
  double level = 0;
  // The table maps the name "level" to the member and links to the base class's table. Being
  // static, it is built once and shared by all Meter objects.
  const FieldTable& fields() const override {
    static const FieldTable table(&FlxBasic::fields(), {VEXA_FIELD(Meter, "level", level)});
    return table;
  }
};

TEST(Bar, FilledLengthByDirectionAndDivisions) {
  // The rectangle is x, y, width, height inside the bar. From right to left, 0.5 of 2 is 25 %, so
  // 50 pixels starting at 200 - 50 = 150. From bottom to top, 1.5 is 75 %, so 15 of 20 rows
  // starting at 5.
  struct Case {
    FlxBarFillDirection direction;
    double value;
    FlxRect filled;
  };
  // A 200 x 20 bar over 0 to 2.
  const Case cases[] = {
      {FlxBarFillDirection::LEFT_TO_RIGHT, 1, {0, 0, 100, 20}},
      {FlxBarFillDirection::RIGHT_TO_LEFT, 0.5, {150, 0, 50, 20}},
      {FlxBarFillDirection::RIGHT_TO_LEFT, 2, {0, 0, 200, 20}},
      {FlxBarFillDirection::TOP_TO_BOTTOM, 1, {0, 0, 200, 10}},
      {FlxBarFillDirection::BOTTOM_TO_TOP, 1.5, {0, 5, 200, 15}},
      {FlxBarFillDirection::HORIZONTAL_INSIDE_OUT, 1, {50, 0, 100, 20}},
      // 1.009 is 50.45 %: the fill moves in whole divisions of 2 pixels.
      {FlxBarFillDirection::LEFT_TO_RIGHT, 1.009, {0, 0, 100, 20}},
      {FlxBarFillDirection::LEFT_TO_RIGHT, -3, {0, 0, 0, 20}},
  };
  for (const auto& c : cases) {
    // With no parent the bar follows nothing, and setValue() alone decides the fill. The last two
    // arguments are the range.
    FlxBar bar(0, 0, c.direction, 200, 20, nullptr, "", 0, 2);
    bar.setValue(c.value);
    EXPECT_EQ(bar.filledRect(), c.filled) << static_cast<int>(c.direction) << " " << c.value;
  }
}

TEST(Bar, ValueIsClampedAndPercentRoundsDown) {
  FlxBar bar(0, 0, FlxBarFillDirection::LEFT_TO_RIGHT, 100, 10, nullptr, "", 0, 2);
  // 0.999 of 2 is 49.95 %, which must not show as 50.
  bar.setValue(0.999);
  EXPECT_DOUBLE_EQ(bar.getPercent(), 49);
  bar.setValue(5);
  EXPECT_DOUBLE_EQ(bar.getValue(), 2);
  EXPECT_DOUBLE_EQ(bar.getPercent(), 100);
  bar.setPercent(25);
  EXPECT_DOUBLE_EQ(bar.getValue(), 0.5);
  // An empty range would mean dividing by zero for the percentage. The refused call must also
  // leave the old range as it was.
  EXPECT_THROW(bar.setRange(3, 3), std::invalid_argument);
  EXPECT_DOUBLE_EQ(bar.max(), 2);
}

TEST(Bar, FollowsANamedFieldOfItsParent) {
  Scene scene;
  auto meter = std::make_shared<Meter>();
  meter->level = 30;
  auto bar = std::make_shared<FlxBar>(10, 20, FlxBarFillDirection::LEFT_TO_RIGHT, 100, 10, meter,
                                      "level", 0, 100);
  // The field is read once on construction, before any frame has run.
  EXPECT_DOUBLE_EQ(bar->getValue(), 30);
  bar->createFilledBar(0xFF808080, 0xFF00FF00);
  scene.state().add(bar);
  meter->level = 75;
  const auto& frame = scene.frame();
  EXPECT_DOUBLE_EQ(bar->getValue(), 75);
  // The empty bar whole, the filled one cut to its length over it.
  auto empty = onlyQuad(frame, "100x10:-8355712");
  auto filled = onlyQuad(frame, "100x10:-16711936");
  EXPECT_DOUBLE_EQ(empty.width(), 100);
  EXPECT_DOUBLE_EQ(filled.left(), 10);
  EXPECT_DOUBLE_EQ(filled.width(), 75);
  // A parent that goes away leaves the last value.
  meter.reset();
  scene.frame();
  EXPECT_DOUBLE_EQ(bar->getValue(), 75);
}

TEST(Bar, BorderFramesBothBars) {
  FlxBar bar(0, 0, FlxBarFillDirection::LEFT_TO_RIGHT, 10, 6, nullptr, "", 0, 1, true);
  bar.createFilledBar(0xFF000000, 0xFFFF0000, true, 0xFFFFFFFF);
  const auto& bitmap = *bar.getGraphic()->bitmap();
  EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFFFFFFFFu);
  // The border is one pixel wide, so (1, 1) already shows the black of the empty bar.
  EXPECT_EQ(bitmap.getPixel32(1, 1), 0xFF000000u);
}

}  // namespace
