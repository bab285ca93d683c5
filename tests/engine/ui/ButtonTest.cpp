/*
 * Drives FlxButton and FlxUIButton with simulated mouse input and checks status, click counts and
 * recorded events. Mouse changes set on the Harness are followed by a step before their effect is
 * read. Where the stages between press and release don't matter, clickAndSettle does the whole
 * click. ButtonScreen serves the FlxButton tests, while the FlxUIButton tests build their button
 * themselves.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "ui/FlxButton.h"
#include "ui/FlxUIButton.h"

namespace {

// The button's callback captures `this`, so a ButtonScreen has to stay where it was built; a copy
// would leave the clicks counted in the first object. `screen` is a borrowed pointer to the
// harness's current state.
struct ButtonScreen {
  Harness h;
  RecordingState* screen = nullptr;
  std::shared_ptr<FlxButton> button;
  int clicks = 0;

  explicit ButtonScreen(double x = 100, double y = 100) {
    h.start<RecordingState>();
    screen = &h.current<RecordingState>();
    button = std::make_shared<FlxButton>(x, y, "Go", [this] { ++clicks; });
    screen->add(button);
    h.step();
  }
};

// At 80 by 20 the button covers x 100 to 180 and y 100 to 120, so (110, 110) and (120, 105) lie on
// it and (400, 400) does not.
TEST(FlxButton, ClicksOnReleaseOnlyAfterAPressOverIt) {
  ButtonScreen s;
  EXPECT_EQ(s.button->width, 80);
  EXPECT_EQ(s.button->height, 20);
  EXPECT_EQ(s.button->scrollFactor, FlxPoint(0, 0));

  s.h.moveMouse(110, 110);
  s.h.step();
  EXPECT_EQ(s.button->getStatus(), FlxButton::HIGHLIGHT);
  s.h.mouseDown();
  s.h.step();
  EXPECT_EQ(s.button->getStatus(), FlxButton::PRESSED);
  s.h.step(3);
  EXPECT_EQ(s.clicks, 0) << "a held press is no click";
  s.h.mouseUp();
  s.h.step();
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.button->getStatus(), FlxButton::HIGHLIGHT);
  // Further frames after the release must not count the same click again.
  s.h.step(2);
  EXPECT_EQ(s.clicks, 1);

  // Left while held and released outside: nothing.
  s.h.mouseDown();
  s.h.step();
  s.h.moveMouse(400, 400);
  s.h.step();
  // The status drops as soon as the cursor is off the button, although the mouse is still down.
  EXPECT_EQ(s.button->getStatus(), FlxButton::NORMAL);
  s.h.mouseUp();
  s.h.step();
  EXPECT_EQ(s.clicks, 1);

  // Pressed elsewhere, released over it: nothing.
  s.h.mouseDown();
  // The cursor is still at (400, 400) from the case above, so this press starts off the button.
  s.h.step();
  s.h.moveMouse(110, 110);
  s.h.step();
  s.h.mouseUp();
  s.h.step();
  EXPECT_EQ(s.clicks, 1);

  // Left while held and back before the release: a click.
  s.h.mouseDown();
  s.h.step();
  s.h.moveMouse(400, 400);
  s.h.step();
  // The mouse has not been released since the press on the button, so that press still counts.
  // This is what sets the case apart from the one before.
  s.h.moveMouse(120, 105);
  s.h.step();
  s.h.mouseUp();
  s.h.step();
  EXPECT_EQ(s.clicks, 2);
}

TEST(FlxButton, HitTestFollowsScrollFactorAndCameras) {
  ButtonScreen s;
  // A screen-fixed button stays where it is drawn when the camera scrolls.
  FlxG::camera->scroll.set(500, 300);
  // With a scroll factor of 0 the scroll of (500, 300) has no effect, and the hit area stays at
  // (100, 100).
  clickAndSettle(s.h, 110, 110);
  EXPECT_EQ(s.clicks, 1);

  // A world button moves with the camera: it is drawn at world - scroll.
  s.button->scrollFactor.set(1, 1);
  s.button->setPosition(600, 400);
  // Drawn at (600, 400) - (500, 300) = (100, 100), so the old screen point hits again.
  clickAndSettle(s.h, 110, 110);
  EXPECT_EQ(s.clicks, 2);
  clickAndSettle(s.h, 610, 410);
  EXPECT_EQ(s.clicks, 2) << "its world place is not where it shows";

  // On a camera of its own, placed elsewhere in the view, the button is hit
  // where that camera shows it.
  FlxG::camera->scroll.set(0, 0);
  s.button->scrollFactor.set(0, 0);
  s.button->setPosition(10, 10);
  auto side = std::make_shared<FlxCamera>(640, 0, 640, 720);
  side->bgColor = 0;
  FlxG::cameras.add(side, false);
  s.button->setCameras({side});
  // The side camera begins at x = 640, so it shows the button at (650, 10). The button's own
  // coordinates hit nothing, and x = 650 is its left edge, which counts as inside.
  clickAndSettle(s.h, 20, 20);
  EXPECT_EQ(s.clicks, 2);
  clickAndSettle(s.h, 650, 20);
  EXPECT_EQ(s.clicks, 3);
}

TEST(FlxButton, HiddenOrInactiveButtonsTakeNoClicks) {
  ButtonScreen s;
  s.button->visible = false;
  clickAndSettle(s.h, 110, 110);
  // Shown again before `active` is cleared, so that each flag is tested by itself.
  s.button->visible = true;
  s.button->active = false;
  clickAndSettle(s.h, 110, 110);
  EXPECT_EQ(s.clicks, 0);
  s.button->active = true;
  clickAndSettle(s.h, 110, 110);
  // Exactly one: the two earlier clicks were dropped, not held back until the button worked again.
  EXPECT_EQ(s.clicks, 1);
}

TEST(FlxUIButton, ClickButtonEventFollowsTheCallbackAndToggleFlipsFirst) {
  Harness h;
  h.start<RecordingState>();
  auto& screen = h.current<RecordingState>();
  // Declared before it is built because the callback reads `button` by reference, at click time.
  std::shared_ptr<FlxUIButton> button;
  button = std::make_shared<FlxUIButton>(200, 200, "Toggle", [&] {
    screen.log.push_back(std::string("callback toggled=") + (button->toggled ? "1" : "0"));
  });
  button->has_toggle = true;
  button->name = "toggler";
  screen.add(button);
  clickAndSettle(h, 210, 210);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"callback toggled=1", "event click_button"}));
  ASSERT_EQ(screen.events.size(), 1u);
  EXPECT_EQ(screen.events[0].sender, button.get());

  button->broadcastToFlxUI = false;
  // This second click turns the toggle off again, so the button still works while its event is
  // held back.
  clickAndSettle(h, 210, 210);
  EXPECT_FALSE(button->toggled);
  EXPECT_EQ(screen.events.size(), 1u) << "a quiet button raises no event";
}

TEST(FlxUIButton, ResizeMovesTheHitAreaAndKeepsTheLabelAcross) {
  Harness h;
  h.start<RecordingState>();
  auto& screen = h.current<RecordingState>();
  int clicks = 0;
  auto button = std::make_shared<FlxUIButton>(0, 0, "Wide", [&] { ++clicks; });
  button->resize(300, 40);
  screen.add(button);
  EXPECT_EQ(button->width, 300);
  EXPECT_EQ(button->label->getFieldWidth(), 300);
  // (290, 35) lies inside 300 by 40 but outside the default 80 by 20, so it tells the two sizes
  // apart.
  clickAndSettle(h, 290, 35);
  EXPECT_EQ(clicks, 1);
  // A width of 0 selects the default width.
  button->resize(0, 0);
  EXPECT_EQ(button->width, FlxButton::DEFAULT_WIDTH);
  clickAndSettle(h, 290, 35);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
