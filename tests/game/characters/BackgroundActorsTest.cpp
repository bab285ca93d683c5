/*
 * Checks the dancing background figures and the flying streak by driving them through a scene and
 * reading their public state. The dance tests compare each animation's frame names with generated
 * lists, then run one shared helper over both actor types, since both must toggle the same
 * direction flag. The streak tests step frames and watch position and the global timer list: a
 * flight keeps one pending timer per chain, and destroying the streak or leaving the state must
 * empty that list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "core/FlxG.h"
#include "stages/Zoom.h"

namespace {

using character_test::CharacterScene;
using character_test::frameNames;
using character_test::numbered;

// Both ends are inclusive, so 0 to 14 gives fifteen names; a first above last gives an empty list.
std::vector<std::string> names(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(numbered(prefix, i));
  return out;
}

class BackgroundActors : public ::testing::Test {
 protected:
  CharacterScene scene;
};

TEST_F(BackgroundActors, IndexAnimationsOfTheDancersAndTheCrowd) {
  BackgroundDancer dancer(3, 4);
  EXPECT_EQ(dancer.x, 3);
  EXPECT_EQ(dancer.getGraphic()->key(), "week4:assets/week4/images/planeshit/QUENDO.png");
  EXPECT_EQ(frameNames(dancer, "danceLeft"), names("bg dancer sketch PINK", 0, 14));
  EXPECT_EQ(frameNames(dancer, "danceRight"), names("bg dancer sketch PINK", 15, 29));
  EXPECT_TRUE(dancer.antialiasing);

  BackgroundGirls girls(-100, 190);
  EXPECT_EQ(girls.getGraphic()->key(), "week6:assets/week6/images/retro/bgFreaks.png");
  // Frame 14 belongs to neither move.
  EXPECT_EQ(frameNames(girls, "danceLeft"), names("BG girls group", 0, 13));
  EXPECT_EQ(frameNames(girls, "danceRight"), names("BG girls group", 15, 29));
  EXPECT_FALSE(girls.antialiasing);

  // The casts give the list one element type; pointers to two different classes could not be
  // deduced as one.
  for (const FlxSprite* s :
       {static_cast<const FlxSprite*>(&dancer), static_cast<const FlxSprite*>(&girls)}) {
    EXPECT_EQ(s->animation.name(), "danceLeft");
    for (const char* move : {"danceLeft", "danceRight"}) {
      auto a = s->animation.getByName(move);
      EXPECT_EQ(a->getFrameRate(), 24);
      EXPECT_FALSE(a->looped);
      EXPECT_FALSE(a->flipX);
    }
  }
}

// Needs a freshly built actor, because the expected order starts from danceDir being false. The
// flag names the move last played: true is danceRight, false is danceLeft.
template <typename Actor>
void expectAlternatingRestartedMoves(Actor& actor) {
  EXPECT_FALSE(actor.danceDir);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    actor.dance();
    seen.push_back(actor.animation.name());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"danceRight", "danceLeft", "danceRight"}));
  EXPECT_TRUE(actor.danceDir);
  // Scripts read and write the direction by name.
  EXPECT_EQ(actor.getField("danceDir"), 1);
  // Clearing the flag by name makes the next dance go right again, although the last move was
  // already danceRight.
  EXPECT_TRUE(actor.setField("danceDir", 0));
  EXPECT_FALSE(actor.danceDir);
  actor.dance();
  EXPECT_EQ(actor.animation.name(), "danceRight");
  // Every move restarts from its first frame, also over a running one.
  actor.update(0.2);
  // At 24 frames a second, 0.2 s is about 4.8 frames, so the move is under way and a restart can
  // be told from a move that simply runs on.
  ASSERT_GT(actor.animation.curAnim->getCurFrame(), 0);
  // Two calls bring the flag back to the same side, so the same animation name must show frame 0
  // again.
  actor.dance();
  actor.dance();
  EXPECT_EQ(actor.animation.name(), "danceRight");
  EXPECT_EQ(actor.animation.curAnim->getCurFrame(), 0);
}

TEST_F(BackgroundActors, MovesAlternateAndRestart) {
  BackgroundDancer dancer(0, 0);
  expectAlternatingRestartedMoves(dancer);
  BackgroundGirls girls(0, 0);
  expectAlternatingRestartedMoves(girls);
}

TEST_F(BackgroundActors, ScaredCrowdSwitchesToDissuadedMovesAtOnce) {
  BackgroundGirls girls(0, 0);
  // Getting scared also takes a dance step, so the new frames show without waiting for the next
  // beat. The first call goes right and starts at index 15; the second goes left, to index 0, and
  // keeps the dissuaded frames.
  girls.getScared();
  EXPECT_TRUE(girls.danceDir);
  EXPECT_EQ(girls.animation.name(), "danceRight");
  EXPECT_EQ(girls.animation.getFrameName(), "BG fangirls dissuaded0015");
  EXPECT_EQ(frameNames(girls, "danceLeft"), names("BG fangirls dissuaded", 0, 13));
  girls.getScared();
  EXPECT_FALSE(girls.danceDir);
  EXPECT_EQ(girls.animation.name(), "danceLeft");
  EXPECT_EQ(girls.animation.getFrameName(), "BG fangirls dissuaded0000");
}

TEST_F(BackgroundActors, StreakIsAStillWhiteBarUntilItFlies) {
  auto zoom = std::make_shared<Zoom>(-12000, 700);
  EXPECT_EQ(zoom->frameWidth, 200);
  EXPECT_EQ(zoom->frameHeight, 5);
  EXPECT_EQ(zoom->getGraphic()->key(), FlxG::bitmap.create(200, 5, 0xFFFFFFFF)->key());
  FlxG::state->add(zoom);
  scene.harness.step(10);
  EXPECT_EQ(zoom->x, -12000);
  EXPECT_EQ(zoom->y, 700);
  // Nothing is scheduled until fly() is called.
  EXPECT_EQ(FlxG::timers.size(), 0u);
}

TEST_F(BackgroundActors, StreakRelaunchesEveryHalfSecondAtRandomHeights) {
  auto zoom = std::make_shared<Zoom>(-12000, 700);
  FlxG::state->add(zoom);
  zoom->fly();
  EXPECT_EQ(zoom->x, -1000);
  EXPECT_EQ(zoom->velocity.x, 13000);
  EXPECT_EQ(zoom->velocity.y, 0);
  // A relaunch shows as a step back to the left; 5 s hold 10 of them.
  std::vector<double> heights = {zoom->y};
  // The starting height is already in the list, so ten relaunches make eleven heights.
  int relaunches = 0;
  double lastX = zoom->x;
  // Two frames beyond 5 s leave room for the tenth relaunch to land inside the loop.
  for (int frame = 0; frame < 5 * 120 + 2; ++frame) {
    scene.harness.step();
    if (zoom->x < lastX) {
      ++relaunches;
      heights.push_back(zoom->y);
      // One frame at 13000 pixels a second and 120 frames a second covers about 108 pixels, so a
      // relaunch from -1000 is seen near -892 at most. A second frame of travel would pass -800.
      EXPECT_LT(zoom->x, -800);
    }
    lastX = zoom->x;
    EXPECT_EQ(FlxG::timers.size(), 1u);
  }
  EXPECT_EQ(relaunches, 10);
  for (double h : heights) {
    EXPECT_GE(h, -1000);
    EXPECT_LE(h, 1000);
    EXPECT_EQ(h, static_cast<int>(h));
  }
  // unique only drops neighbouring duplicates, hence the sort. At least nine of the eleven heights
  // must differ, which tolerates a few chance repeats.
  std::sort(heights.begin(), heights.end());
  EXPECT_GT(std::unique(heights.begin(), heights.end()) - heights.begin(), 8);
}

TEST_F(BackgroundActors, TwoFlightsRunTwoChains) {
  auto zoom = std::make_shared<Zoom>(0, 0);
  FlxG::state->add(zoom);
  zoom->fly();
  scene.harness.stepSeconds(0.25);
  // The second call comes while the first timer is pending and does not replace it. Both chains
  // keep renewing themselves, so after four more periods the count is still two.
  zoom->fly();
  EXPECT_EQ(FlxG::timers.size(), 2u);
  scene.harness.stepSeconds(2);
  EXPECT_EQ(FlxG::timers.size(), 2u);
}

TEST_F(BackgroundActors, StreakChainEndsWithTheStreakAndWithTheScreen) {
  auto zoom = std::make_shared<Zoom>(0, 0);
  FlxG::state->add(zoom);
  zoom->fly();
  zoom->fly();
  FlxG::state->remove(zoom);
  zoom->destroy();
  EXPECT_EQ(FlxG::timers.size(), 0u);
  scene.harness.stepSeconds(1);

  auto other = std::make_shared<Zoom>(0, 0);
  FlxG::state->add(other);
  other->fly();
  FlxG::switchState(std::make_shared<FlxState>());
  // The steps let the state switch take effect before the timers are counted.
  scene.harness.step(2);
  EXPECT_EQ(FlxG::timers.size(), 0u);
  // The test's own pointer keeps the streak readable after its state is gone; an unchanged x shows
  // that nothing moves or relaunches it.
  double x = other->x;
  scene.harness.stepSeconds(1);
  EXPECT_EQ(other->x, x);
}

}  // namespace
