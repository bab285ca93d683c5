/*
 * Sends focus changes straight to the stage of a running harness and checks a state's updates, the
 * frame cap and a held key, first with auto-pause on and then off.
 */
#include <gtest/gtest.h>

#include "app/Stage.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"

namespace {

struct Counter : FlxState {
  int updates = 0;
  int focusLost = 0;
  void update(double e) override {
    ++updates;
    FlxState::update(e);
  }
  void onFocusLost() override { ++focusLost; }
};

TEST(Focus, AutoPauseStopsStepsReleasesKeysAndDropsTheCap) {
  Harness h;
  h.start<Counter>();
  FlxG::autoPause = true;
  h.press(FlxKey::A);
  h.step();
  auto& c = h.current<Counter>();
  int before = c.updates;
  h.app().stage().dispatchFocus(false);
  EXPECT_EQ(c.focusLost, 1);
  EXPECT_DOUBLE_EQ(h.app().stage().frameRate(), 10);
  h.step(3);
  EXPECT_EQ(c.updates, before);
  h.app().stage().dispatchFocus(true);
  EXPECT_DOUBLE_EQ(h.app().stage().frameRate(), FlxG::drawFramerate());
  // The held key was let go by the change of focus, but the state sees the release only in this
  // first step after the pause.
  h.step();
  EXPECT_EQ(c.updates, before + 1);
  EXPECT_TRUE(FlxG::keys.justReleased(FlxKey::A));

  FlxG::autoPause = false;            // what the game chooses at start-up
  h.app().stage().setFrameRate(144);  // the player's cap
  h.app().stage().dispatchFocus(false);
  h.step();
  // Updates go on without focus here, though the state is still told of the loss.
  EXPECT_EQ(c.updates, before + 2);
  EXPECT_EQ(c.focusLost, 2);
  // Without auto-pause the cap was never lowered, so coming back keeps it.
  EXPECT_DOUBLE_EQ(h.app().stage().frameRate(), 144);
  h.app().stage().dispatchFocus(true);
  EXPECT_DOUBLE_EQ(h.app().stage().frameRate(), 144);
}

}  // namespace
