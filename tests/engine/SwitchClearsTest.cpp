/*
 * Checks what a state switch clears away and what it carries over. Busy leaves a tween and a timer
 * running and starts more while it is destroyed, and its callbacks count into an int owned by the
 * test. The count must stay 0 after the switch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "core/FlxState.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTimerManager.h"
#include "tween/FlxTween.h"
#include "tween/FlxTweenManager.h"

namespace {

// A type of its own lets is<EmptyState>() tell the new state from the plain FlxState running
// before.
struct EmptyState : FlxState {};

// A screen that starts a tween and a timer that would poke it later, and
// one more of each while it is being torn down.
struct Busy : FlxState {
  std::shared_ptr<FlxObject> thing = std::make_shared<FlxObject>();
  int* pokes;
  explicit Busy(int* p) : pokes(p) {}
  void create() override {
    add(thing);
    TweenOptions o;
    o.onComplete = [this](FlxTween&) { ++*pokes; };
    FlxTween::tween(thing, {{"x", 100}}, 0.5, o);
    FlxTimer::create()->start(0.5, [this](FlxTimer&) { ++*pokes; });
  }
  // These last only 0.01 s, so they would fire during the second stepped after the switch if
  // timers and tweens were cleared only before destroy. Their callbacks hold a bare this, which
  // may be gone by then.
  void destroy() override {
    FlxTimer::create()->start(0.01, [this](FlxTimer&) { ++*pokes; });
    FlxTween::num(0, 1, 0.01, {}, [this](double) { ++*pokes; });
    FlxState::destroy();
  }
};

TEST(SwitchClears, TimersTweensCamerasAndKeys) {
  int pokes = 0;
  Harness h;
  h.start<Busy>(&pokes);
  h.step();
  FlxG::cameras.add(std::make_shared<FlxCamera>());
  FlxG::camera->bgColor = 0xFF336699;
  EXPECT_EQ(FlxG::cameras.list.size(), 2u);
  h.press(FlxKey::A);
  h.step();
  EXPECT_TRUE(FlxG::keys.pressed(FlxKey::A));
  EXPECT_EQ(FlxG::tweens.size(), 1u);
  EXPECT_EQ(FlxG::timers.size(), 1u);

  FlxG::switchState(std::make_shared<FlxState>());
  h.step();
  EXPECT_EQ(FlxG::tweens.size(), 0u);
  EXPECT_EQ(FlxG::timers.size(), 0u);
  EXPECT_EQ(FlxG::cameras.list.size(), 1u);
  EXPECT_EQ(FlxG::camera->bgColor, 0xFF336699u);  // carried over
  // The test never lets go of the key; the switch itself releases it.
  EXPECT_TRUE(FlxG::keys.justReleased(FlxKey::A));
  h.stepSeconds(1);
  EXPECT_EQ(pokes, 0);
}

TEST(SwitchClears, SwitchMayBeRequestedFromAWorker) {
  Harness h;
  h.start<FlxState>();
  // The join makes sure the request is in before the step that carries it out.
  std::thread([] { FlxG::switchState(std::make_shared<EmptyState>()); }).join();
  h.step();
  EXPECT_TRUE(h.is<EmptyState>());
}

}  // namespace
