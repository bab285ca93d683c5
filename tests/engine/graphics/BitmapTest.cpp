/*
 * Tests display objects drawn over the game and the stage's events. A Bitmap added through FlxG
 * shows up in the overlay of the harness's last frame after the next step, so each change is
 * followed by a step before the quads are read. The stage test records the order of screen updates
 * and frame events in one shared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Stage.h"
#include "core/FlxG.h"
#include "display/Bitmap.h"
#include "harness/Harness.h"

namespace {

// Keeps the overlay's own order, and returns an empty list when nothing with that key was drawn.
std::vector<vexa::render::RecordedQuad> overlayOf(const Harness& h, const std::string& key) {
  std::vector<vexa::render::RecordedQuad> out;
  for (const auto& q : h.lastFrame().overlay)
    if (q.texture == key) out.push_back(q);
  return out;
}

TEST(Bitmap, SizesThroughItsScaleAndDrawsInStagePixels) {
  Bitmap empty;
  empty.setWidth(100);
  // Without bitmap data the width is 0 and no scale could make it 100, so the scale must stay at
  // 1.
  EXPECT_EQ(empty.scaleX, 1);
  EXPECT_EQ(empty.getWidth(), 0);

  Harness h;
  h.start<FlxState>();
  auto bitmap =
      std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 2, true, 0xFF00FF00, "pic"));
  bitmap->x = 10;
  bitmap->y = 20;
  bitmap->setWidth(8);
  bitmap->setHeight(6);
  // Setting a size only changes the scale: 8 / 4 = 2 across and 6 / 2 = 3 down.
  EXPECT_EQ(bitmap->scaleX, 2);
  EXPECT_EQ(bitmap->scaleY, 3);
  EXPECT_EQ(bitmap->getWidth(), 8);
  FlxG::addChildBelowMouse(bitmap);
  h.step();
  auto quads = overlayOf(h, "pic");
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].left(), 10);
  EXPECT_EQ(quads[0].top(), 20);
  EXPECT_EQ(quads[0].width(), 8);
  EXPECT_EQ(quads[0].height(), 6);

  bitmap->visible = false;
  h.step();
  EXPECT_TRUE(overlayOf(h, "pic").empty());
  bitmap->visible = true;
  FlxG::removeChild(bitmap);
  h.step();
  EXPECT_TRUE(overlayOf(h, "pic").empty());
}

TEST(Bitmap, ObjectsOverTheGameStayUnderTheVolumeDisplay) {
  Harness h;
  h.start<FlxState>();
  auto bitmap =
      std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2, true, 0xFFFFFFFF, "pic"));
  FlxG::addChildBelowMouse(bitmap);
  EXPECT_TRUE(h.game().contains(bitmap.get()));
  EXPECT_TRUE(h.app().root()->contains(bitmap.get()));
  FlxG::sound.soundTray.show();
  h.step();
  const auto& overlay = h.lastFrame().overlay;
  ASSERT_FALSE(overlay.empty());
  // The overlay lists quads from bottom to top, so the first is the lowest and the last covers the
  // others.
  EXPECT_EQ(overlay.front().texture, "pic");
  EXPECT_NE(overlay.back().texture, "pic");
  // The volume display is the framework's own: hide it for the tests after.
  auto& tray = FlxG::sound.soundTray;
  tray.visible = tray.active = false;
  tray.y = -FlxSoundTray::kHeight;
}

TEST(Stage, FrameAndResizeEventsRunAfterTheGameAndCanBeRemoved) {
  Harness h;
  std::vector<std::string> order;
  struct Screen : FlxState {
    std::vector<std::string>* order = nullptr;
    void update(double elapsed) override {
      if (order) order->push_back("update");
      FlxState::update(elapsed);
    }
  };
  auto screen = std::make_shared<Screen>();
  screen->order = &order;
  h.startWith([screen] { return screen; });
  Stage& stage = h.app().stage();
  // Declared before the handler, which captures it by reference: the handle is assigned only after
  // add returns, and the handler needs that value to remove itself while the event is running.
  FlxSignal::Handle frame = 0;
  frame = stage.enterFrameEvent.add([&] {
    order.push_back("frame");
    stage.enterFrameEvent.remove(frame);
  });
  int resizes = 0;
  auto resize = stage.resizeEvent.add([&] { ++resizes; });
  h.step(2);
  // The first step gives "update" then "frame"; the second has only "update", as the handler is
  // gone by then.
  EXPECT_EQ(order, (std::vector<std::string>{"update", "frame", "update"}));
  stage.dispatchResize(800, 600);
  stage.resizeEvent.remove(resize);
  stage.dispatchResize(640, 480);
  EXPECT_EQ(resizes, 1);
}

}  // namespace
