/*
 * Checks how scale, hitbox, origin and offset of a sprite depend on its graphic, and how graphics
 * are cut into cells, shared and dropped. A new graphic resets hitbox and origin, setGraphicSize
 * changes the scale but not the hitbox, and updateHitbox then carries the scale over to size and
 * offset. The tests that make or load graphics start a Scene first, even if they draw nothing.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxSprite.h"

using graphics_test::Scene;

namespace {

TEST(SpriteSizing, SetGraphicSizeAndUpdateHitbox) {
  Scene scene;
  FlxSprite s;
  s.makeGraphic(100, 50);
  EXPECT_EQ(s.width, 100);
  EXPECT_EQ(s.origin, FlxPoint(50, 25));

  s.setGraphicSize(200);
  EXPECT_EQ(s.scale, FlxPoint(2, 2));
  EXPECT_EQ(s.width, 100);  // the hitbox waits for updateHitbox
  s.updateHitbox();
  EXPECT_EQ(s.width, 200);
  EXPECT_EQ(s.height, 100);
  // Half the growth, negated: (100 - 200) / 2 = -50 and (50 - 100) / 2 = -25.
  EXPECT_EQ(s.offset, FlxPoint(-50, -25));
  EXPECT_EQ(s.origin, FlxPoint(50, 25));

  // A zero side follows the other one, so 25 / 50 = 0.5 applies to both axes; two zeros leave the
  // scale alone.
  s.setGraphicSize(0, 25);
  EXPECT_EQ(s.scale, FlxPoint(0.5, 0.5));
  s.setGraphicSize(40, 10);
  EXPECT_EQ(s.scale, FlxPoint(0.4, 0.2));
  s.setGraphicSize(0, 0);
  EXPECT_EQ(s.scale, FlxPoint(0.4, 0.2));

  // A negative scale mirrors, but the hitbox takes its absolute value: 2 * 100.
  s.scale.set(-2, 1);
  s.updateHitbox();
  EXPECT_EQ(s.width, 200);
  s.width = 80;
  s.height = 30;
  s.x = 5;
  // The offset centres the hitbox in the unscaled frame, (100 - 80) / 2 = 10, and true adds it to
  // the position as well: 5 + 10 = 15.
  s.centerOffsets(true);
  EXPECT_EQ(s.offset, FlxPoint(10, 10));
  EXPECT_EQ(s.x, 15);
}

TEST(SpriteSizing, FramesResetHitboxAndOriginButNotOffsetOrScale) {
  Scene scene;
  FlxSprite s;
  s.makeGraphic(10, 10);
  s.offset.set(3, 4);
  s.scale.set(2, 2);
  s.makeGraphic(30, 20);
  EXPECT_EQ(s.width, 30);
  EXPECT_EQ(s.height, 20);
  EXPECT_EQ(s.origin, FlxPoint(15, 10));
  EXPECT_EQ(s.offset, FlxPoint(3, 4));
  EXPECT_EQ(s.scale, FlxPoint(2, 2));
}

TEST(SpriteSizing, MidpointsAndScreenCentre) {
  Scene scene;
  FlxSprite s(10, 20);
  s.makeGraphic(100, 50);
  s.setGraphicSize(50);
  s.updateHitbox();
  // This one uses the 50 x 25 hitbox, the graphic midpoint the unscaled 100 x 50 frame.
  EXPECT_EQ(s.getMidpoint(), FlxPoint(10 + 25, 20 + 12.5));
  EXPECT_EQ(s.getGraphicMidpoint(), FlxPoint(10 + 50, 20 + 25));
  s.screenCenter();
  EXPECT_EQ(s.x, 640 - 25);
  EXPECT_EQ(s.y, 360 - 12.5);
  s.screenCenter(FlxAxes::X);
}

TEST(SpriteSizing, GridCellsInReadingOrder) {
  Scene scene;
  graphics_test::AssetDir dir;
  auto path = graphics_test::writeSolidPng(dir / "sheet.png", 70, 40);
  FlxSprite s;
  s.loadGraphic(path, true, 16, 16);
  // 4 whole columns, 2 whole rows; the partial cells are dropped.
  ASSERT_EQ(s.numFrames(), 8);
  // Index 5 is 1 * 4 + 1, the second cell of the second row.
  EXPECT_EQ(s.getFrames()->frames[5].frame, FlxRect(16, 16, 16, 16));
  EXPECT_EQ(s.frameWidth, 16);

  FlxSprite whole;
  whole.loadGraphic(path);
  EXPECT_EQ(whole.numFrames(), 1);
  EXPECT_EQ(whole.frameWidth, 70);
  FlxSprite square;
  square.loadGraphic(path, true);  // cells as tall as the image, square
  // The cell side is the image height, 40, and only one such cell fits into a width of 70.
  EXPECT_EQ(square.frameWidth, 40);
  EXPECT_EQ(square.numFrames(), 1);
}

TEST(SpriteSizing, SolidGraphicsAreSharedByKeyUnlessUnique) {
  Scene scene;
  FlxSprite a, b, c;
  a.makeGraphic(200, 5, 0xFFFFFFFF);
  b.makeGraphic(200, 5, 0xFFFFFFFF);
  c.makeGraphic(200, 5, 0xFFFFFFFF, true);
  EXPECT_EQ(a.getGraphic(), b.getGraphic());
  EXPECT_NE(a.getGraphic(), c.getGraphic());
  EXPECT_EQ(a.getGraphic()->key(), "200x5:-1");
}

TEST(SpriteSizing, UnusedGraphicsAreDroppedAtTheSwitch) {
  Scene scene;
  {
    auto s = std::make_shared<FlxSprite>();
    s->makeGraphic(7, 7);
    // Once the block ends only the state holds the sprite, so the switch takes away the graphic's
    // last user.
    scene.state().add(s);
    auto kept = FlxG::bitmap.create(9, 9, 0xFF00FF00);
    // No sprite uses this graphic; persist alone keeps it cached through the switch.
    kept->persist = true;
  }
  ASSERT_TRUE(FlxG::bitmap.checkCache("7x7:-1"));
  FlxG::switchState(std::make_shared<FlxState>());
  scene.harness.step();
  EXPECT_FALSE(FlxG::bitmap.checkCache("7x7:-1"));
  EXPECT_TRUE(FlxG::bitmap.checkCache("9x9:-16711936"));
}

TEST(SpriteSizing, MissingImageLeavesTheSpriteAsItWas) {
  Scene scene;
  FlxSprite s;
  s.makeGraphic(5, 5);
  // A failed load neither throws nor clears the graphic already in place.
  s.loadGraphic(std::string("no/such/image.png"));
  EXPECT_EQ(s.frameWidth, 5);
}

TEST(SpriteSizing, OverlapsIsStrict) {
  FlxSprite a(0, 0), b(10, 0);
  a.width = a.height = b.width = b.height = 10;
  // Boxes that merely touch at x = 10 do not overlap; half a pixel of shared width is enough.
  EXPECT_FALSE(a.overlaps(b));
  b.x = 9.5;
  EXPECT_TRUE(a.overlaps(b));
}

}  // namespace
