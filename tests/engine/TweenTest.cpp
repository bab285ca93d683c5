/*
 * Steps the shared tween manager by hand and checks the values that tweens write into an object,
 * along with their callbacks, chaining and cancelling. Tweens find their targets by field name
 * through the object's field table, so Thing supplies a table of its own on top of the one from
 * FlxObject. Time moves only through step(), and the fixture clears the manager around each test
 * because it is global.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "tween/FlxTween.h"
#include "tween/FlxTweenManager.h"

namespace {

// A stand-in sprite: the fields a colour tween sets, plus a dotted one.
struct Thing : FlxObject {
  double alpha = 1;
  // Kept as a double like the other tweened fields; the colour test casts it back to an integer to
  // read its channels.
  double color = 0xFFFFFF;
  double scaleX = 1;
  const FieldTable& fields() const override {
    // The table is built once and shared by all Things. It links to the base table, through which
    // names such as "x" are found, and "scale.x" is simply a key for scaleX.
    static const FieldTable table(
        &FlxObject::fields(), {VEXA_FIELD(Thing, "alpha", alpha), VEXA_FIELD(Thing, "color", color),
                               VEXA_FIELD(Thing, "scale.x", scaleX)});
    return table;
  }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { FlxG::tweens.clear(); }
  void TearDown() override { FlxG::tweens.clear(); }
  // Steps of 1/8 s add up exactly.
  static void step(int n = 1, double dt = 0.125) {
    for (int i = 0; i < n; ++i) FlxG::tweens.update(dt);
  }
};

TEST_F(TweenTest, VarTweenAppliesOneStepAtOnceAndLandsExactly) {
  auto t = std::make_shared<Thing>();
  int completes = 0;
  TweenOptions o;
  o.onComplete = [&](FlxTween&) { ++completes; };
  FlxTween::tween(t, {{"x", 100}, {"scale.x", 3}}, 1.0, o);
  step();
  EXPECT_DOUBLE_EQ(t->x, 12.5);
  // One step is an eighth of the run: 1 + (3 - 1) / 8 = 1.25.
  EXPECT_DOUBLE_EQ(t->scaleX, 1.25);
  step(3);
  EXPECT_DOUBLE_EQ(t->x, 50);
  step(4);
  EXPECT_DOUBLE_EQ(t->x, 100);
  EXPECT_DOUBLE_EQ(t->scaleX, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(FlxG::tweens.size(), 0u);  // ONESHOT is gone
}

TEST_F(TweenTest, StartDelayHoldsValuesAndCapturesStartLate) {
  auto t = std::make_shared<Thing>();
  TweenOptions o;
  o.startDelay = 0.5;
  o.ease = FlxEase::quadIn;
  FlxTween::tween(t, {{"x", 100}}, 1.0, o);
  t->x = 20;  // moved before the tween really starts
  step(4);
  EXPECT_DOUBLE_EQ(t->x, 20);
  step();  // 1/8 s into the run
  // The run starts from the 20 set during the delay, not from the 0 at creation. quadIn squares
  // the time, and 0.125 squared is 0.015625, giving 21.25.
  EXPECT_DOUBLE_EQ(t->x, 20 + 80 * 0.015625);
}

TEST_F(TweenTest, TypesAtFixedTimes) {
  struct Case {
    int type;
    // x after 4, 8, 12 and 16 steps on a 1 s tween 0 -> 10.
    double at[4];
    bool held;
  };
  // ONESHOT and PERSIST move x alike; only held, whether the manager still has the tween at the
  // end, tells them apart. LOOPING starts again from 0, so it shows 5 after 12 steps, while
  // PINGPONG shows 5 there on its way back and reaches 0 at 16.
  const Case cases[] = {
      {FlxTweenType::ONESHOT, {5, 10, 10, 10}, false},
      {FlxTweenType::PERSIST, {5, 10, 10, 10}, true},
      {FlxTweenType::LOOPING, {5, 10, 5, 10}, true},
      {FlxTweenType::PINGPONG, {5, 10, 5, 0}, true},
      {FlxTweenType::BACKWARD, {5, 0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    FlxG::tweens.clear();
    auto t = std::make_shared<Thing>();
    TweenOptions o;
    o.type = c.type;
    FlxTween::tween(t, {{"x", 10}}, 1.0, o);
    for (int k = 0; k < 4; ++k) {
      step(4);
      EXPECT_DOUBLE_EQ(t->x, c.at[k]) << "type " << c.type << " after " << (k + 1) * 4;
    }
    EXPECT_EQ(FlxG::tweens.size(), c.held ? 1u : 0u) << "type " << c.type;
  }
}

TEST_F(TweenTest, LoopingFiresStartAndCompleteEveryLoop) {
  int starts = 0, completes = 0;
  TweenOptions o;
  o.type = FlxTweenType::LOOPING;
  o.onStart = [&](FlxTween&) { ++starts; };
  o.onComplete = [&](FlxTween&) { ++completes; };
  o.loopDelay = 0.25;
  auto tw = FlxTween::num(0, 1, 0.5, o);
  step(4);
  EXPECT_EQ(completes, 1);
  // The second loop needs 2 steps of delay and 4 of running, so after 5 it is one step short.
  step(5);
  EXPECT_EQ(completes, 1);  // the loop delay counts too
  step();
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(tw->executions, 2);
}

TEST_F(TweenTest, NumCallsDuringDelayAndZeroDurationNeverRuns) {
  std::vector<double> seen;
  TweenOptions o;
  o.startDelay = 0.25;
  FlxTween::num(3, 5, 1, o, [&](double v) { seen.push_back(v); });
  step(2);
  // Both steps fall within the delay of 0.25 s, yet each calls back, with the start value.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen[0], 3);

  bool completed = false;
  TweenOptions z;
  z.onComplete = [&](FlxTween&) { completed = true; };
  auto zero = FlxTween::num(0, 1, 0, z, [&](double) { ADD_FAILURE() << "stepped"; });
  step(3);
  EXPECT_FALSE(zero->active);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ColorTweenSetsColourAndAlpha) {
  auto t = std::make_shared<Thing>();
  FlxTween::color(t, 1.0, FlxColor::WHITE, 0x00000000);
  step(4);
  FlxColor half(static_cast<uint32_t>(t->color));
  // Halfway from 255 to 0 is 127.5, cut to 127. The alpha field follows the cut channel, so it is
  // 127 / 255 and not exactly 0.5.
  EXPECT_EQ(half.red(), 127);
  EXPECT_EQ(half.alpha(), 127);
  EXPECT_DOUBLE_EQ(t->alpha, 127 / 255.0);
  step(4);
  EXPECT_DOUBLE_EQ(t->alpha, 0);  // a colour without alpha hides the sprite
}

TEST_F(TweenTest, AngleKeepsSignModulo360) {
  auto t = std::make_shared<Thing>();
  FlxTween::angle(t, 0, -450, 1.0);
  step(8);
  // One full turn comes off and the sign stays: -450 + 360 = -90, not 270.
  EXPECT_DOUBLE_EQ(t->angle, -90);
}

TEST_F(TweenTest, LinearMotionTrailsAStepAndSnaps) {
  auto t = std::make_shared<Thing>();
  FlxTween::linearMotion(t, 0, 0, 100, 0, 1.0);
  EXPECT_TRUE(t->immovable);
  step();
  EXPECT_DOUBLE_EQ(t->x, 0);  // last step's point
  step();
  EXPECT_DOUBLE_EQ(t->x, 12.5);
  // Trailing by a step, the eighth step would show 87.5; the end snaps to 100 instead. The object
  // is immovable only while the motion lasts.
  step(6);
  EXPECT_DOUBLE_EQ(t->x, 100);
  EXPECT_FALSE(t->immovable);

  auto s = std::make_shared<Thing>();
  auto bySpeed = FlxTween::linearMotion(s, 0, 0, 30, 40, 25, false);
  // The last argument makes 25 a speed instead of a duration: the path from (0, 0) to (30, 40) is
  // 50 long, and 50 / 25 = 2 s.
  EXPECT_DOUBLE_EQ(bySpeed->duration, 2);
}

TEST_F(TweenTest, CancelSkipsCompleteButChainGoesOn) {
  auto t = std::make_shared<Thing>();
  bool firstDone = false;
  TweenOptions o;
  o.onComplete = [&](FlxTween&) { firstDone = true; };
  auto first = FlxTween::tween(t, {{"x", 10}}, 1, o);
  auto second = FlxTween::tween(t, {{"y", 10}}, 1);
  first->then(second);
  // then() takes the second tween out of the manager until its turn comes, so only the first is
  // counted.
  EXPECT_EQ(FlxG::tweens.size(), 1u);
  step(2);
  first->cancel();
  EXPECT_FALSE(firstDone);
  step(10);
  EXPECT_DOUBLE_EQ(t->y, 10);

  FlxG::tweens.clear();
  auto a = FlxTween::num(0, 1, 1);
  auto b = FlxTween::tween(t, {{"x", 50}}, 1);
  a->then(b);
  a->cancelChain();
  step(20);
  // 20 steps would be enough for both tweens of 8 steps, so x would have reached 50 if the chain
  // had gone on.
  EXPECT_NE(t->x, 50);
}

TEST_F(TweenTest, ThenAndWaitRunInOrderFromLiveValues) {
  auto t = std::make_shared<Thing>();
  auto a = FlxTween::tween(t, {{"x", 10}}, 0.5);
  a->wait(0.5);
  a->then(FlxTween::tween(t, {{"x", 0}}, 0.5));
  step(4);
  EXPECT_DOUBLE_EQ(t->x, 10);
  step(4);
  EXPECT_DOUBLE_EQ(t->x, 10);  // waiting
  step(3);
  // The last tween was made while x was still 0. Had it taken its start then, it would run from 0
  // to 0; read live, it goes from 10 and stands at 2.5 after three of its four steps.
  EXPECT_GT(t->x, 0);
  step();
  EXPECT_DOUBLE_EQ(t->x, 0);
}

TEST_F(TweenTest, CancelTweensOfMatchesObjectAndFields) {
  auto t = std::make_shared<Thing>();
  auto xy = FlxTween::tween(t, {{"x", 10}, {"y", 10}}, 1);
  auto scale = FlxTween::tween(t, {{"scale.x", 2}}, 1);
  auto col = FlxTween::color(t, 1, FlxColor::RED, FlxColor::BLUE);
  FlxTween::cancelTweensOf(t, {"color"});
  EXPECT_FALSE(col->active);
  EXPECT_TRUE(xy->active);
  FlxTween::cancelTweensOf(t);
  EXPECT_FALSE(xy->active);
  // A call without field names passes over tweens on dotted fields, so this one has to be
  // cancelled by its name.
  EXPECT_TRUE(scale->active);  // acts on the scale, not the object
  FlxTween::cancelTweensOf(t, {"scale.x"});
  EXPECT_FALSE(scale->active);
}

TEST_F(TweenTest, DestroyedOrFreedTargetDropsSilently) {
  auto t = std::make_shared<Thing>();
  bool called = false;
  TweenOptions o;
  o.onComplete = [&](FlxTween&) { called = true; };
  o.onUpdate = [&](FlxTween&) { called = true; };
  FlxTween::tween(t, {{"x", 10}}, 0.2, o);
  // The object is destroyed but still held by t, so the tween has to look at its destroyed state.
  // The second half covers the other case, an object that is really gone.
  t->destroy();
  step(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(FlxG::tweens.size(), 0u);

  auto gone = std::make_shared<Thing>();
  FlxTween::tween(gone, {{"x", 10}}, 0.2, o);
  // This was the test's only owner. A tween that kept its target alive would go on running and set
  // called through onUpdate.
  gone.reset();
  step(5);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, PercentAndRestartInsideComplete) {
  auto t = std::make_shared<Thing>();
  TweenOptions o;
  o.type = FlxTweenType::PERSIST;
  int runs = 0;
  o.onComplete = [&](FlxTween& tw) {
    if (++runs < 2) tw.start();
  };
  auto tw = FlxTween::tween(t, {{"x", 10}}, 1, o);
  tw->setPercent(0.5);
  EXPECT_DOUBLE_EQ(tw->getPercent(), 0.5);
  // The run was moved to its middle, so four steps end it. The callback restarts the tween from
  // within that last step, and finishing must not switch it off afterwards; the second run then
  // takes the full eight.
  step(4);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(tw->active);  // restarted by its own callback
  step(8);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(tw->active);
}

TEST_F(TweenTest, UnknownFieldIsRefused) {
  auto t = std::make_shared<Thing>();
  // The name is looked up when the tween is made, so a wrong one throws here and not in a later
  // step.
  EXPECT_THROW(FlxTween::tween(t, {{"wobble", 1}}, 1), std::invalid_argument);
}

}  // namespace
