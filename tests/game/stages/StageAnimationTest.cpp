// The moving scenery stepped through time: the metro's train and lights,
// the limo's jet and streaks, the fog's drift, and what each stage plays on
// the beat.
#include <gtest/gtest.h>

#include <cmath>

#include "StageFixture.h"
#include "beat/Conductor.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "stages/Zoom.h"

namespace {

using stage_test::emptyChart;
using stage_test::StageHost;

// At 10 beats a minute the countdown alone lasts 30 s: no beat can start
// a pass of its own while a test drives one.
constexpr double kQuietBpm = 10;

// The fixed seed makes random choices repeat from run to run.
Harness::Options frames(double seconds) {
  Harness::Options o;
  o.frameSeconds = seconds;
  o.randomSeed = 7;
  return o;
}

TEST(Train, APassWaitsForItsSoundThenSweepsEightCarsAndRests) {
  // Every frame is longer than a tick: the train still moves one tick per frame.
  StageHost host(emptyChart("Metro", kQuietBpm), 3, frames(0.1));
  host.start();
  auto& p = host.play();
  // Starts the sound at once; the train itself stays at x 2000 until the sound has played 4.7 s.
  p.trainStart();
  EXPECT_TRUE(p.trainMoving);
  EXPECT_TRUE(p.trainSound->getPlaying());

  // Counts the frames spent parked. At 0.1 s a frame, 4.7 s is 47 frames; the limit of 100 ends
  // the loop if the train never leaves.
  int waited = 0;
  while (p.metroTrain->x == 2000 && waited < 100) {
    EXPECT_FALSE(p.startedMoving);
    host.h.step();
    ++waited;
  }
  EXPECT_TRUE(p.startedMoving);
  EXPECT_GE(p.trainSound->getTime(), 4700);
  EXPECT_NEAR(waited, 47, 2) << "the sound reaches 4.7 s";
  // The frame that starts the movement also makes the first 400 px step, from 2000 to 1600.
  EXPECT_DOUBLE_EQ(p.metroTrain->x, 1600);

  int wraps = 0;
  double last = p.metroTrain->x;
  for (int tick = 0; tick < 200 && p.trainMoving; ++tick) {
    host.h.step();
    const double x = p.metroTrain->x;
    // A step that would go below -2000 puts the train back at -1150 and uses up one car. From 1600
    // nine steps reach -2000; the next would be -2400, so it wraps. After that the train passes
    // -1550 and -1950, and -2350 wraps again.
    if (x == -1150 && last - 400 < -2000) {
      ++wraps;
      EXPECT_EQ(p.trainCars, 8 - wraps);
    } else if (p.trainMoving) {
      // The frame that ends the pass is left out of this check, because it clears trainMoving and
      // moves the train to its resting place.
      EXPECT_DOUBLE_EQ(x, last - 400);
    }
    last = x;
  }
  EXPECT_EQ(wraps, 8);
  EXPECT_FALSE(p.trainMoving);
  // The resting place is 1480, not the 2000 where the train first stood. The car count and both
  // flags are back at their start values, ready for another pass.
  EXPECT_DOUBLE_EQ(p.metroTrain->x, 1480);
  EXPECT_EQ(p.trainCars, 8);
  EXPECT_FALSE(p.trainFinishing);
  EXPECT_FALSE(p.startedMoving);
}

TEST(Train, ComesWhenItsSoundIsNotPlayingAndKeepsASoundThatPlays) {
  StageHost host(emptyChart("Metro", kQuietBpm), 3, frames(0.1));
  host.start();
  auto& p = host.play();

  // A stopped (or missing, or short) sound never reaches its arrival time.
  p.trainStart();
  p.trainSound->stop();
  host.h.step();
  EXPECT_TRUE(p.startedMoving);
  EXPECT_DOUBLE_EQ(p.metroTrain->x, 1600);

  // Ends the first pass so that trainStart can begin a new one with the sound already under way.
  p.trainReset();
  p.trainSound->play();
  // Ten frames of 0.1 s play about one second, hence the 900 ms below.
  host.h.step(10);
  const double played = p.trainSound->getTime();
  EXPECT_GT(played, 900);
  p.trainStart();
  host.h.step();
  // A restart would have put the time back near zero, below the value read before trainStart.
  EXPECT_GT(p.trainSound->getTime(), played) << "not restarted";
}

TEST(Train, StandsStillWithoutDistractions) {
  StageHost host(emptyChart("Metro", kQuietBpm), 3, frames(0.1));
  // Set after the host is built, because its constructor prepares the save keys, and before start,
  // so the play sees it from its first frame.
  FlxG::save.data["distractions"] = false;
  host.start();
  auto& p = host.play();
  p.trainStart();
  EXPECT_FALSE(p.trainMoving);
  // Calling the movement step directly must not move the train either.
  p.updateTrainPos();
  host.h.step(60);
  EXPECT_DOUBLE_EQ(p.metroTrain->x, 2000);
  EXPECT_FALSE(p.trainSound->getPlaying());
}

// At 240 beats a minute a beat lasts 0.25 s. The first light comes on at beat 4, not before. The
// cooldown goes up by one a beat, so it holds 6 at beat 6, and the train has not come by then.
// With distractions off neither happens.
TEST(MetroLights, EveryFourthBeatLightsOneAndTheCooldownCountsBeats) {
  for (bool distractions : {true, false}) {
    SCOPED_TRACE(distractions);
    StageHost host(emptyChart("Metro", 240), 3, frames(1.0 / 60));
    FlxG::save.data["distractions"] = distractions;
    host.start();
    auto& p = host.play();
    const auto& light = p.metroCityLights->members[0];
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 3; }, 600));
    EXPECT_FALSE(light->visible);
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 4; }, 600));
    EXPECT_EQ(light->visible, distractions);
    EXPECT_EQ(p.curLight, 0);
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 6; }, 600));
    EXPECT_EQ(p.trainCooldown, distractions ? 6 : 0);
    EXPECT_FALSE(p.trainMoving);
  }
}

TEST(Jet, APassCrossesLeftForTwentySecondsThenRests) {
  StageHost host(emptyChart("High", kQuietBpm), 4, frames(1.0 / 60));
  host.start();
  auto& p = host.play();
  EXPECT_TRUE(p.bgjetCanDrive);
  const double started = host.h.clock().nowSeconds();
  p.fastCarDrive();
  EXPECT_DOUBLE_EQ(p.bgjet->x, 4000);
  EXPECT_DOUBLE_EQ(p.jet->x, 3300);
  EXPECT_DOUBLE_EQ(p.jet->velocity.x, -900);
  EXPECT_DOUBLE_EQ(p.bgjet->velocity.x, -900);
  EXPECT_FALSE(p.bgjetCanDrive);

  host.h.stepSeconds(1);
  // At 900 px/s the dancer goes from 4000 to 3100 in one second. One frame is 15 px, so the
  // tolerance of 20 allows for a single frame more or less.
  EXPECT_NEAR(p.bgjet->x, 3100, 20);
  EXPECT_NEAR(p.jet->x - p.bgjet->x, -700, 1e-6) << "the jet leads the dancer";
  // The limit is 1200 frames, of which about 19 s are needed, since one second has already passed.
  ASSERT_TRUE(host.h.stepUntil([&] { return p.bgjetCanDrive; }, 60 * 20));
  EXPECT_NEAR(host.h.clock().nowSeconds() - started, 20, 0.05);
  // Both are parked at the same x, far off to the left, with their speed cleared, so the 700 px
  // lead exists only during a pass.
  EXPECT_DOUBLE_EQ(p.bgjet->x, -12600);
  EXPECT_DOUBLE_EQ(p.bgjet->y, -400);
  EXPECT_DOUBLE_EQ(p.jet->x, -12600);
  EXPECT_DOUBLE_EQ(p.jet->y, -470);
  EXPECT_DOUBLE_EQ(p.jet->velocity.x, 0);
  EXPECT_DOUBLE_EQ(p.bgjet->velocity.x, 0);
}

TEST(Jet, StreaksJoinWithinOneAndAHalfSecondsAndFly) {
  StageHost host(emptyChart("High", kQuietBpm), 4, frames(1.0 / 60));
  host.start();
  auto& p = host.play();
  // Finds the streaks by their type among the play's members, in drawing order.
  auto streaks = [&] {
    std::vector<std::shared_ptr<Zoom>> out;
    for (const auto& m : p.members)
      if (auto z = std::dynamic_pointer_cast<Zoom>(m)) out.push_back(z);
    return out;
  };
  EXPECT_TRUE(streaks().empty());
  host.h.stepSeconds(1.55);
  const auto flying = streaks();
  // All twenty have joined by 1.55 s, just past the last launch at 1.5 s.
  ASSERT_EQ(flying.size(), 20u);
  for (const auto& z : flying) {
    // Launched at 13000 px/s, which the engine's speed limit holds to 10000.
    EXPECT_DOUBLE_EQ(z->velocity.x, 10000);
    EXPECT_GT(z->x, -1000);
    EXPECT_DOUBLE_EQ(z->getAlpha(), 0.5);
    // frameWidth is the unscaled width, so the product is the width as drawn.
    EXPECT_NEAR(z->scale.x * z->frameWidth, 200, 1e-6);
  }
}

TEST(Fog, DriftsAHundredPixelsAndBack) {
  StageHost host(emptyChart("Illusion", kQuietBpm), 2, frames(1.0 / 60));
  host.start();
  auto& fog = host.play().fgFog;
  host.h.stepSeconds(5.5);
  EXPECT_NEAR(fog->x, -350, 1);
  host.h.stepSeconds(2.75);
  // Each way takes 5.5 s. Halfway back, cubic out has covered 1 - 0.5^3 = 0.875 of the 100 px,
  // which puts the fog at -437.5.
  EXPECT_NEAR(fog->x, -350 - 100 * 0.875, 1.5) << "cubic out, on the way back";
  host.h.stepSeconds(2.75);
  EXPECT_NEAR(fog->x, -450, 1);
}

using SpriteField = std::shared_ptr<FlxSprite> PlayState::*;

// One row of the beat table. The pointer to member lets a row choose which PlayState sprite to
// look at, so a song can appear twice with different sprites.
struct BeatCase {
  const char* song;
  int week;
  SpriteField field;
  // Empty: not played on the beat.
  const char* animation;
};

// GoogleTest finds this by argument lookup and prints it on a failure in place of the raw bytes.
void PrintTo(const BeatCase& c, std::ostream* os) {
  *os << c.song << " " << c.animation;
}

class StageBeat : public ::testing::TestWithParam<BeatCase> {};

TEST_P(StageBeat, PlaysItsAnimationOnTheFirstBeat) {
  const BeatCase& c = GetParam();
  StageHost host(emptyChart(c.song, 240), c.week, frames(1.0 / 60));
  host.start();
  auto& p = host.play();
  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 1; }, 600));
  // For a row with an empty animation this checks that the sprite has none playing after the beat.
  EXPECT_EQ((p.*c.field)->animation.name(), c.animation);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageBeat,
    ::testing::Values(BeatCase{"Faceoff", 1, &PlayState::stageBoppers, "bop"},
                      BeatCase{"Hopscotch", 1, &PlayState::stageBoppers, ""},
                      BeatCase{"South", 2, &PlayState::Boppers, "bop2"},
                      BeatCase{"Creakers", 2, &PlayState::speakers2, "spoopy2"},
                      BeatCase{"Creakers", 2, &PlayState::Boppers, ""},
                      BeatCase{"Illusion", 2, &PlayState::mouth, "mouthh"},
                      BeatCase{"Illusion", 2, &PlayState::tvR, "spoopyTV2"},
                      BeatCase{"Cider", 5, &PlayState::Boppers3, "boplmao"},
                      BeatCase{"Hallucination", 5, &PlayState::corruptedBoppers, "phantomfear"},
                      BeatCase{"High", 4, &PlayState::limo, "limo"}),
    [](const auto& info) {
      // Test names must differ and may hold only letters, digits and underscores. An empty
      // animation becomes "none", as in Creakers_none next to Creakers_spoopy2.
      return std::string(info.param.song) + "_" +
             (*info.param.animation ? info.param.animation : "none");
    });

TEST(StageBeat, DancersStepOnEveryBeat) {
  {
    // The inner block destroys this host, whose destructor resets shared statics, before the next
    // one is built.
    StageHost host(emptyChart("Diva", 240), 4, frames(1.0 / 60));
    host.start();
    auto& p = host.play();
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 1; }, 600));
    // The direction flips on each beat: true after the first, false after the second.
    EXPECT_TRUE(p.bgjet->danceDir);
    EXPECT_EQ(p.bgjet->animation.name(), "danceRight");
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 2; }, 600));
    EXPECT_FALSE(p.bgjet->danceDir);
  }
  for (bool distractions : {true, false}) {
    StageHost host(emptyChart("Idol", 240), 6, frames(1.0 / 60));
    FlxG::save.data["distractions"] = distractions;
    host.start();
    auto& p = host.play();
    ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 1; }, 600));
    // On the first beat the flag turns true only with distractions on; otherwise the girls keep
    // their initial false.
    EXPECT_EQ(p.bgGirls->danceDir, distractions);
  }
}

}  // namespace
