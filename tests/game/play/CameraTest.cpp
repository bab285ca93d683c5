#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "core/FlxG.h"
#include "display/FlxAnimation.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

// 150 bpm: a section (16 steps) is 1.6 s; the opponent sings the first.
Song twoSections(const std::string& title) {
  return chart(150, {section(false, {}), section(true, {})}, title);
}

TEST(CameraFollow, StartsOnTheOpponentThenFollowsWhoeverSings) {
  PlayHost host(twoSections("Test Song"));
  host.start();
  auto& play = host.play();
  auto dadMid = [] { return PlayState::dad->getMidpoint(); };
  // The "dad" opponent puts the first target 400 px right of its middle,
  // taken where it stood before the stage moved it (100 right, 20 up).
  const FlxPoint start = PlayState::dad->getGraphicMidpoint();
  EXPECT_DOUBLE_EQ(play.camFollow->x, start.x - 100 + 400);
  EXPECT_DOUBLE_EQ(play.camFollow->y, start.y + 20);
  EXPECT_EQ(FlxG::camera->target.lock(), play.camFollow);
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 0.9);
  // No frame rate measured yet (no counter): the lerp is scaled to the
  // rate the game runs at, 120.
  EXPECT_DOUBLE_EQ(FlxG::camera->followLerp, 0.04 * 30 / 120);

  host.h.stepUntil([&] { return play.songStarted && play.curStep >= 1; }, 1000);
  EXPECT_DOUBLE_EQ(play.camFollow->x, dadMid().x + 150);
  EXPECT_DOUBLE_EQ(play.camFollow->y, dadMid().y - 100);
  host.h.stepUntil([&] { return play.curStep >= 16; }, 1000);
  host.h.step();
  const FlxPoint bfMid = PlayState::boyfriend->getMidpoint();
  EXPECT_DOUBLE_EQ(play.camFollow->x, bfMid.x - 200);
  EXPECT_DOUBLE_EQ(play.camFollow->y, bfMid.y - 100);
}

TEST(CameraFollow, TheLastStepsOfTheCountdownFollowTheFirstSection) {
  // 150 bpm: the countdown starts at step -20; steps -15 to -1 fall in
  // section 0 (curStep / 16 truncated), the ones before it in none.
  for (bool mustHit : {false, true}) {
    SCOPED_TRACE(mustHit);
    PlayHost host(chart(150, {section(mustHit, {})}));
    host.start();
    auto& play = host.play();
    const FlxPoint mid =
        mustHit ? PlayState::boyfriend->getMidpoint() : PlayState::dad->getMidpoint();
    const FlxPoint target(mid.x + (mustHit ? -200 : 150), mid.y - 100);
    ASSERT_TRUE(host.h.stepUntil([&] { return play.curStep == -16; }, 1000));
    EXPECT_NE(play.camFollow->x, target.x);
    ASSERT_TRUE(host.h.stepUntil([&] { return play.curStep == -15; }, 1000));
    EXPECT_FALSE(play.songStarted);
    EXPECT_DOUBLE_EQ(play.camFollow->x, target.x);
    EXPECT_DOUBLE_EQ(play.camFollow->y, target.y);
  }
}

TEST(CameraFollow, StagesMoveThePlayersTarget) {
  struct Case {
    const char* title;
    const char* stage;
    double dx, dy;
  };
  const Case cases[] = {
      {"High", "limo", -300, -100}, {"Cider", "mall", -200, -200}, {"Idol", "school", -200, -200}};
  for (const auto& c : cases) {
    PlayHost host(chart(150, {section(true, {})}, c.title));
    host.start();
    auto& play = host.play();
    EXPECT_EQ(PlayState::curStage, c.stage);
    host.h.stepUntil([&] { return play.songStarted && play.curStep >= 1; }, 1000);
    const FlxPoint mid = PlayState::boyfriend->getMidpoint();
    EXPECT_DOUBLE_EQ(play.camFollow->x, mid.x + c.dx) << c.title;
    EXPECT_DOUBLE_EQ(play.camFollow->y, mid.y + c.dy) << c.title;
  }
}

TEST(Zoom, BeatBumpsAndTheEaseBack) {
  PlayHost host(twoSections("Test Song"));
  host.start();
  auto& play = host.play();
  auto& game = *FlxG::camera;
  auto& hud = *play.camHUD;
  play.camZooming = true;
  struct Case {
    int beat;
    double zoomBefore;
    double expectedBump;
  };
  // Every fourth beat, while the world camera is below 1.35.
  const Case cases[] = {{4, 0.9, 0.015}, {5, 0.9, 0}, {8, 1.35, 0}, {8, 1.34, 0.015}};
  for (const auto& c : cases) {
    game.setZoom(c.zoomBefore);
    hud.setZoom(1);
    play.curBeat = c.beat;
    play.beatHit();
    EXPECT_DOUBLE_EQ(game.getZoom(), c.zoomBefore + c.expectedBump) << c.beat;
    EXPECT_DOUBLE_EQ(hud.getZoom(), 1 + 2 * c.expectedBump) << c.beat;
  }
  // Each frame takes 5 % of the way back to the rest zoom (0.9 here).
  game.setZoom(0.915);
  hud.setZoom(1.03);
  host.h.step();
  EXPECT_NEAR(game.getZoom(), 0.9 + 0.015 * 0.95, 1e-12);
  EXPECT_NEAR(hud.getZoom(), 1 + 0.03 * 0.95, 1e-12);
  play.camZooming = false;
  host.h.step();
  EXPECT_NEAR(game.getZoom(), 0.9 + 0.015 * 0.95, 1e-12);
}

TEST(Zoom, DivaBumpsEveryBeatOfItsMiddle) {
  PlayHost host(chart(150, {}, "Diva"));
  host.start();
  auto& play = host.play();
  play.camZooming = true;
  struct Case {
    int beat;
    double bump;
  };
  for (const auto& c : {Case{79, 0}, Case{81, 0.015}, Case{84, 0.03}, Case{144, 0.015}}) {
    FlxG::camera->setZoom(0.6);
    play.curBeat = c.beat;
    play.beatHit();
    EXPECT_NEAR(FlxG::camera->getZoom(), 0.6 + c.bump, 1e-12) << c.beat;
  }
}

TEST(HealthIcons, BounceOnBeatsAndFollowTheBar) {
  PlayHost host(twoSections("Test Song"));
  host.start();
  auto& play = host.play();
  play.curBeat = 1;
  play.beatHit();
  EXPECT_DOUBLE_EQ(play.iconP1->width, 180);
  EXPECT_DOUBLE_EQ(play.iconP2->width, 180);
  host.h.step();
  EXPECT_DOUBLE_EQ(play.iconP1->width, 165);

  struct Case {
    double health;
    int p1Frame, p2Frame;
  };
  for (const auto& c : {Case{1, 0, 0}, Case{0.3, 1, 0}, Case{1.7, 0, 1}, Case{3, 0, 1}}) {
    play.health = c.health;
    host.h.step();
    const auto& bar = *play.healthBar;
    const double rest = 100 - bar.getPercent();
    EXPECT_DOUBLE_EQ(play.iconP1->x, bar.x + rest * 0.01 * bar.width - 26) << c.health;
    EXPECT_DOUBLE_EQ(play.iconP2->x, bar.x + rest * 0.01 * bar.width - (play.iconP2->width - 26));
    EXPECT_EQ(play.iconP1->animation.curAnim->getCurFrame(), c.p1Frame) << c.health;
    EXPECT_EQ(play.iconP2->animation.curAnim->getCurFrame(), c.p2Frame) << c.health;
    EXPECT_LE(play.health, 2);
  }
  EXPECT_EQ(play.iconP2->animation.name(), "dad");
}

// While the music plays the clock is the music's position, frame by frame;
// a track that leaves it (vocals pushed off, the music stalled) is brought
// back on the next step once it is more than 20 ms away.
TEST(Resync, ATrackMoreThanTwentyMillisecondsOffComesBackOnTheNextStep) {
  PlayHost host(twoSections("Test Song"));
  host.start();
  auto& play = host.play();
  host.h.stepUntil([&] { return play.songStarted && play.curStep >= 2; }, 1000);
  auto& music = *FlxG::sound.music;
  auto toNextStep = [&] {
    const int step = play.curStep;
    for (int frame = 0; frame < 600 && play.curStep == step; ++frame) host.h.step();
  };
  host.h.step();
  EXPECT_EQ(Conductor::songPosition, music.getTime() + Conductor::offset);

  play.vocals->setTime(music.getTime() + 15);
  toNextStep();
  EXPECT_NEAR(play.vocals->getTime() - music.getTime(), 15, 2);
  play.vocals->setTime(music.getTime() + 30);
  toNextStep();
  EXPECT_NEAR(play.vocals->getTime(), music.getTime(), 1e-6);

  // A stalled music: the clock runs on on frame time until a step finds it
  // more than 20 ms ahead, which resumes the music and takes the clock back.
  music.pause();
  const double stalledAt = music.getTime();
  toNextStep();
  toNextStep();
  EXPECT_TRUE(music.getPlaying());
  // Resumed where it stood (and played on for the frames since), the
  // vocals with it.
  EXPECT_NEAR(music.getTime(), stalledAt, 3 * 1000.0 / 120);
  EXPECT_NEAR(play.vocals->getTime(), music.getTime(), 1e-6);
  host.h.step();
  EXPECT_EQ(Conductor::songPosition, music.getTime() + Conductor::offset);
  EXPECT_GE(music.getTime(), stalledAt);
}

}  // namespace
