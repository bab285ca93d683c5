/*
 * Checks objects that steer other sprites or draw over the game: groups that pass position, look
 * and cameras on to their children, trails that follow a sprite, the grid and the frame counter. A
 * group's setters reach the children at once, while its plain fields wait for sync() or the next
 * update or draw. The tests therefore step the game or call sync() before reading children after a
 * plain field change.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FPS.h"
#include "display/FlxGridOverlay.h"
#include "display/FlxSpriteGroup.h"
#include "display/FlxTrail.h"

using graphics_test::Scene;

namespace {

std::shared_ptr<FlxSprite> box(double x, double y, int w = 10, int h = 10) {
  auto s = std::make_shared<FlxSprite>(x, y);
  s->makeGraphic(w, h);
  return s;
}

TEST(SpriteGroup, ChildrenArePlacedRelativeToTheGroup) {
  Scene scene;
  auto group = std::make_shared<FlxSpriteGroup>(100, 50);
  group->setAlpha(0.5);
  group->scrollFactor.set(0, 0);
  auto a = group->add(box(0, 0));
  auto b = group->add(box(30, 5, 20, 20));
  // Adding turns a relative position into an absolute one: 0 + 100 here and 5 + 50 for the other
  // child.
  EXPECT_EQ(a->x, 100);
  EXPECT_EQ(b->y, 55);
  EXPECT_DOUBLE_EQ(a->getAlpha(), 0.5);
  EXPECT_EQ(a->scrollFactor, FlxPoint(0, 0));
  // The size spans the children: 30 + 20 = 50 wide and 5 + 20 = 25 high.
  EXPECT_EQ(group->width, 50);
  EXPECT_EQ(group->height, 25);

  group->x += 10;  // a plain field: carried over at the next update or draw
  scene.state().add(group);
  scene.harness.step();
  EXPECT_EQ(a->x, 110);
  group->setPosition(0, 0);
  EXPECT_EQ(b->x, 30);
  EXPECT_EQ(b->y, 5);
  group->setField("x", 7);
  EXPECT_EQ(a->x, 7);

  group->setAlpha(1);
  EXPECT_DOUBLE_EQ(a->getAlpha(), 1);
  group->setColor(0xFF112233);
  EXPECT_EQ(b->getColor(), 0x112233u);
  group->angle = 15;
  group->flipX = true;
  group->antialiasing = true;
  group->sync();
  EXPECT_EQ(a->angle, 15);
  EXPECT_TRUE(b->flipX);
  EXPECT_TRUE(b->antialiasing);

  // Removal takes the group's position off again: 7 - 7 = 0.
  group->remove(a);
  EXPECT_EQ(a->x, 0);
}

TEST(SpriteGroup, CamerasReachTheChildren) {
  Scene scene;
  auto hud = std::make_shared<FlxCamera>();
  FlxG::cameras.add(hud, false);
  auto group = std::make_shared<FlxSpriteGroup>();
  auto early = group->add(box(0, 0));
  // Set between the two adds, because children already present and those added later must both get
  // the camera.
  group->setCameras({hud});
  auto late = group->add(box(20, 0));
  EXPECT_EQ(early->getCamera(), hud);
  EXPECT_EQ(late->getCamera(), hud);
  scene.state().add(group);
  auto& f = scene.frame();
  ASSERT_EQ(f.cameras.size(), 2u);
  EXPECT_EQ(f.cameras[1].quads.size(), 3u);  // background + two children
}

TEST(Trail, DelayedCopiesWithFallingAlpha) {
  Scene scene;
  auto target = box(0, 0);
  target->offset.set(2, 3);
  // Four copies, a record at every second update, and alpha from 0.3 down by 0.069 per copy.
  auto trail = std::make_shared<FlxTrail>(target, std::string(), 4, 2, 0.3, 0.069);
  scene.state().add(trail);
  ASSERT_EQ(trail->length(), 4);
  EXPECT_NEAR(trail->members()[0]->getAlpha(), 0.3, 1e-9);
  EXPECT_NEAR(trail->members()[3]->getAlpha(), 0.3 - 3 * 0.069, 1e-9);
  // A copy does not exist until there is a record for it to show.
  EXPECT_FALSE(trail->members()[0]->exists);
  for (int i = 0; i < 6; ++i) {
    target->x = i * 10.0;
    scene.harness.step();
  }
  // Records at updates 2, 4 and 6 (x = 10, 30, 50), newest first.
  EXPECT_TRUE(trail->members()[0]->exists);
  // Copies stand at the recorded position less the target's offset (2, 3). Six updates give three
  // records, so the fourth copy stays off.
  EXPECT_EQ(trail->members()[0]->x, 50 - 2);
  EXPECT_EQ(trail->members()[1]->x, 30 - 2);
  EXPECT_EQ(trail->members()[2]->y, -3);
  EXPECT_FALSE(trail->members()[3]->exists);
}

TEST(GridOverlay, AlternatingCells) {
  Scene scene;
  auto grid = FlxGridOverlay::create(40, 40, 320, 640);
  EXPECT_EQ(grid->frameWidth, 320);
  EXPECT_EQ(grid->frameHeight, 640);
  const auto& bmp = *grid->getGraphic()->bitmap();
  // Pixel 45 falls in the second 40-pixel cell. One step across or down changes the colour, and a
  // step in both directions restores it.
  EXPECT_EQ(bmp.getPixel32(5, 5), 0xFFE7E6E6u);
  EXPECT_EQ(bmp.getPixel32(45, 5), 0xFFD9D5D5u);
  EXPECT_EQ(bmp.getPixel32(5, 45), 0xFFD9D5D5u);
  EXPECT_EQ(bmp.getPixel32(45, 45), 0xFFE7E6E6u);
  auto full = FlxGridOverlay::create(10, 10);
  EXPECT_EQ(full->frameWidth, FlxG::width);
}

TEST(FrameRateCounter, CountsTheLastSecondAndDrawsOnTop) {
  Scene scene;
  auto fps = std::make_shared<FPS>(10, 3, 0xFFFFFF);
  // Added to the application's root and not to the state, so its quad lands in the overlay and not
  // in a camera.
  scene.harness.app().root()->addChild(fps);
  scene.harness.step(240);  // two seconds at 120 frames per second
  // A one-second window that includes both of its ends spans 120 steps and so holds 121 frames.
  EXPECT_EQ(fps->currentFPS(), 121);
  EXPECT_EQ(fps->text(), "FPS: 121");
  const auto& overlay = scene.harness.lastFrame().overlay;
  ASSERT_EQ(overlay.size(), 1u);
  EXPECT_DOUBLE_EQ(overlay[0].left(), 10);
  EXPECT_DOUBLE_EQ(overlay[0].top(), 3);
  scene.harness.app().root()->removeChild(fps);
}

}  // namespace
