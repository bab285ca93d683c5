/*
 * Drives the shared timer manager by hand, mostly in steps of 0.1 s, and checks when timers and
 * flickers call back, finish and let go of what they hold. No harness runs, so time moves only
 * through step(). The manager is global, which is why the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "tween/FlxFlicker.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTimerManager.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { FlxG::timers.clear(); }
  void TearDown() override { FlxG::timers.clear(); }
  static void step(int n = 1, double dt = 0.1) {
    for (int i = 0; i < n; ++i) FlxG::timers.update(dt);
  }
};

TEST_F(TimerTest, LoopsCountDownAndFinish) {
  std::vector<int> loopsLeft;
  auto timer = FlxTimer::create();
  timer->start(
      0.25, [&](FlxTimer& t) { loopsLeft.push_back(t.loopsLeft()); }, 3);
  step(2);
  EXPECT_TRUE(loopsLeft.empty());
  // Two steps make 0.2 s of a 0.25 s loop, hence 0.8.
  EXPECT_NEAR(timer->progress(), 0.8, 1e-9);
  step(1);  // 0.3 s: first loop
  step(5);  // 0.8 s: second and third
  // The third loop ends at 0.75 s, within the step that reaches 0.8. The count has already gone
  // down when the callback runs, so it sees 2 first and 0 last.
  EXPECT_EQ(loopsLeft, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(timer->finished);
  EXPECT_FALSE(timer->active);
  EXPECT_EQ(FlxG::timers.size(), 0u);
}

TEST_F(TimerTest, OneCallbackPerStepHoweverManyLoops) {
  int calls = 0;
  auto timer = FlxTimer::create();
  timer->start(
      0.1, [&](FlxTimer&) { ++calls; }, 0);
  step(1, 0.35);
  EXPECT_EQ(calls, 1);
  // 0.35 s holds three whole loops of 0.1 s, all of them counted though only one call is made.
  EXPECT_EQ(timer->elapsedLoops(), 3);
  EXPECT_LT(timer->loopsLeft(), 0);  // endless
}

TEST_F(TimerTest, CallbackMayRestartOnTheLastLoop) {
  int calls = 0;
  auto timer = FlxTimer::create();
  timer->start(0.1, [&](FlxTimer& t) {
    // The reset comes while the timer is ending its only loop, so finishing must not undo it;
    // otherwise the calls would stop at 1.
    if (++calls < 3) t.reset();
  });
  step(5);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, CancelAndClearNeverCallBack) {
  bool called = false;
  auto a = FlxTimer::create();
  a->start(0.1, [&](FlxTimer&) { called = true; });
  a->cancel();
  auto b = FlxTimer::create();
  b->start(0.1, [&](FlxTimer&) { called = true; });
  FlxG::timers.clear();
  step(3);
  EXPECT_FALSE(called);
}

// A loop of no length fits into a step without limit, so catching up loop by loop would never end.
// One call per step is expected instead.
TEST_F(TimerTest, ZeroTimeEndlessTimerDoesNotHang) {
  int calls = 0;
  FlxTimer::create()->start(
      0, [&](FlxTimer&) { ++calls; }, 0);
  step(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, DestroyedOwnerDropsTheTimer) {
  auto owner = std::make_shared<FlxObject>();
  bool called = false;
  auto timer = FlxTimer::create();
  timer->setOwner(owner).start(0.1, [&](FlxTimer&) { called = true; });
  // The test still holds the owner, so the timer must notice the destroy itself and not just a
  // freed object.
  owner->destroy();
  step(3);
  EXPECT_FALSE(called);
}

TEST_F(TimerTest, FlickerTogglesAndEndsVisible) {
  auto obj = std::make_shared<FlxObject>();
  bool done = false;
  FlxFlicker::flicker(obj, 0.4, 0.1, true, true, [&](FlxFlicker&) { done = true; });
  EXPECT_TRUE(FlxFlicker::isFlickering(obj.get()));
  step();
  EXPECT_FALSE(obj->visible);
  step();
  EXPECT_TRUE(obj->visible);
  step(2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(obj->visible);
  EXPECT_FALSE(FlxFlicker::isFlickering(obj.get()));

  FlxFlicker::flicker(obj, 0, 0.1, false);  // until stopped
  step(3);
  // Three toggles from visible leave the object hidden, so stopping has to show it again.
  FlxFlicker::stopFlickering(obj.get());
  EXPECT_TRUE(obj->visible);
  EXPECT_FALSE(FlxFlicker::isFlickering(obj.get()));
}

TEST_F(TimerTest, AFlickerWhoseObjectDiesMidwayIsFreed) {
  // Weak pointers watch without owning. Once obj and f end with the block, expiry shows that
  // neither the manager nor a callback still holds the pair.
  std::weak_ptr<FlxFlicker> flicker;
  std::weak_ptr<FlxTimer> timer;
  {
    auto obj = std::make_shared<FlxObject>();
    auto f = FlxFlicker::flicker(obj, 1, 0.1);
    flicker = f;
    timer = f->timer;
    step();
    obj->destroy();
  }
  step(2);
  EXPECT_TRUE(flicker.expired());
  EXPECT_TRUE(timer.expired());

  // A timer cancelled by hand lets its callback go too.
  auto held = std::make_shared<int>(1);
  auto t = FlxTimer::create();
  t->start(0.1, [held](FlxTimer&) {});
  t->cancel();
  // The timer t is still alive here, so a count of 1 means that cancel dropped the callback along
  // with its copy of held.
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
