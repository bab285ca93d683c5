/*
 * Feeds window pixels, buttons and wheel turns into a harness and checks what the mouse reports
 * once the next step has run. Positions pass from window to game pixels, then through the camera's
 * zoom, then its scroll. Overlap queries use the position of the last step but look at the objects
 * as they are at the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "core/FlxState.h"
#include "display/FlxCamera.h"
#include "harness/Harness.h"

namespace {

TEST(FlxMouse, PositionsFollowLetterboxZoomAndScroll) {
  Harness::Options o;
  o.width = 1920;  // window 1920 x 1200: game 1920 x 1080 at offset (0, 60)
  o.height = 1200;
  o.gameWidth = 1280;
  o.gameHeight = 720;
  Harness h(o);
  h.start<FlxState>();
  // The bar of 60 comes off first, then the scale of 1.5: 960 / 1.5 = 640 and 540 / 1.5 = 360.
  h.moveMouse(960, 60 + 540);
  h.step();
  EXPECT_EQ(FlxG::mouse.globalX, 640);
  EXPECT_EQ(FlxG::mouse.globalY, 360);
  EXPECT_EQ(FlxG::mouse.screenX, 640);
  EXPECT_EQ(FlxG::mouse.x, 640);

  FlxG::camera->scroll.set(100, -50);
  FlxG::camera->setZoom(2);  // about the centre: the centre stays put
  h.moveMouse(0, 60);
  h.step();
  // Game pixel 0 lies 640 left of the centre, which zoom 2 halves: 640 - 320 = 320, and likewise
  // 360 - 180 = 180. World positions then add the scroll: 320 + 100 and 180 - 50.
  EXPECT_EQ(FlxG::mouse.screenX, 320);
  EXPECT_EQ(FlxG::mouse.screenY, 180);
  EXPECT_EQ(FlxG::mouse.x, 420);
  EXPECT_EQ(FlxG::mouse.y, 130);
  EXPECT_TRUE(FlxG::mouse.justMoved);
  h.step();
  EXPECT_FALSE(FlxG::mouse.justMoved);
}

TEST(FlxMouse, ButtonsWheelAndSwitchReset) {
  Harness h;
  h.start<FlxState>();
  h.moveMouse(10, 10);
  h.mouseDown(0);
  h.mouseDown(2);
  h.step();
  EXPECT_TRUE(FlxG::mouse.justPressed());
  EXPECT_TRUE(FlxG::mouse.justPressedRight());
  EXPECT_FALSE(FlxG::mouse.pressedMiddle());
  h.step();
  EXPECT_TRUE(FlxG::mouse.pressed());
  EXPECT_FALSE(FlxG::mouse.justPressed());
  h.mouseUp(0);
  h.wheel(-2);
  h.step();
  EXPECT_TRUE(FlxG::mouse.justReleased());
  EXPECT_EQ(FlxG::mouse.wheel, -2);
  h.step();
  EXPECT_EQ(FlxG::mouse.wheel, 0);  // one step only
  FlxG::switchState(std::make_shared<FlxState>());
  h.step();
  EXPECT_FALSE(FlxG::mouse.pressedRight());
  EXPECT_FALSE(FlxG::mouse.justReleasedRight());  // straight to released
}

TEST(FlxMouse, OverlapsObjectsAndGroupsOnScreen) {
  Harness h;
  h.start<FlxState>();
  auto box = std::make_shared<FlxObject>(100, 100, 50, 50);
  auto hud = std::make_shared<FlxObject>(0, 0, 20, 20);
  hud->scrollFactor.set(0, 0);
  FlxGroup group;
  group.add(hud);
  FlxG::camera->scroll.set(30, 0);
  h.moveMouse(75, 110);  // world x 105
  h.step();
  EXPECT_TRUE(FlxG::mouse.overlaps(*box));
  h.moveMouse(10, 10);
  h.step();
  // Screen x 10 is world x 40, short of the box at 100. That same 40 would also miss the HUD box,
  // which ends at 20.
  EXPECT_FALSE(FlxG::mouse.overlaps(*box));
  EXPECT_TRUE(FlxG::mouse.overlaps(group));  // the HUD box ignores the scroll
  hud->exists = false;
  EXPECT_FALSE(FlxG::mouse.overlaps(group));
}

}  // namespace
