// Script sprites off the screen, the two cameras, health and the strum line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PngFile.h"
#include "ScriptFixture.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/GameOverSubstate.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// Runs short Lua chunks in a started play and compares what they did with the cameras, health,
// strum line and sprites as C++ sees them. The constructor starts the play, so a test can run
// chunks at once. Some tests read the state straight after a call, which shows what the function
// itself wrote. Others step frames first, which shows what the play's own update keeps, caps or
// overwrites.
struct HudPlay : ScriptPlay {
  explicit HudPlay(const std::string& script = "function start() end") : ScriptPlay(script) {
    start();
  }
  FlxCamera& hud() { return *play().camHUD; }
  FlxCamera& game() { return *FlxG::camera; }
};

TEST(ScriptHudFunctions, SettersWriteTheCamerasHealthAndStrumLine) {
  // The zoom expected when setCamZoom gets 0 or no argument, read before expectEffects runs the
  // cases.
  const double defaultZoom = FlxCamera::defaultZoom;
  // Each row is a chunk, a read and the number expected. Camera positions lose their fraction
  // towards zero: -10.9 becomes -10, where rounding down would give -11. A missing position or
  // health counts as 0. One number that is not finite drops the whole call, so setHudPosition(0/0,
  // 5) leaves y at 0 instead of 5. Reads that answer a bool expect 1 for true.
  const script_test::EffectCase<HudPlay> cases[] = {
      {"setHudPosition(10.9, -10.9)", [](HudPlay& p) { return p.hud().x; }, 10},
      {"setHudPosition(10.9, -10.9)", [](HudPlay& p) { return p.hud().y; }, -10},
      {"setHudPosition()", [](HudPlay& p) { return p.hud().x + p.hud().y; }, 0},
      {"setCamPosition(100, 50.5)", [](HudPlay& p) { return p.game().x; }, 100},
      {"setCamPosition(100, 50.5)", [](HudPlay& p) { return p.game().y; }, 50},
      {"setCamZoom(1.25)", [](HudPlay& p) { return p.game().getZoom(); }, 1.25},
      {"setCamZoom(0)", [](HudPlay& p) { return p.game().getZoom(); }, defaultZoom},
      {"setCamZoom()", [](HudPlay& p) { return p.game().getZoom(); }, defaultZoom},
      {"setHudZoom(1.5)", [](HudPlay& p) { return p.hud().getZoom(); }, 1.5},
      {"setHudAngle(12.5)", [](HudPlay& p) { return p.hud().angle; }, 12.5},
      {"setHealth(5)", [](HudPlay& p) { return p.play().health; }, 5},
      {"setHealth(-0.5)", [](HudPlay& p) { return p.play().health; }, -0.5},
      {"setHealth()", [](HudPlay& p) { return p.play().health; }, 0},
      {"setStrumlineY(33.5)", [](HudPlay& p) { return p.play().strumLine->y; }, 33.5},
      // Numbers that are not finite are ignored.
      {"setHealth(0/0)", [](HudPlay& p) { return p.play().health; }, 1},
      {"setHealth(1/0)", [](HudPlay& p) { return p.play().health; }, 1},
      {"setCamZoom(0/0)", [](HudPlay& p) { return p.game().getZoom() == p.play().defaultCamZoom; },
       1},
      {"setHudAngle(-1/0)", [](HudPlay& p) { return p.hud().angle; }, 0},
      {"setHudPosition(0/0, 5)", [](HudPlay& p) { return p.hud().y; }, 0},
      {"setStrumlineY(0/0)", [](HudPlay& p) { return std::isfinite(p.play().strumLine->y); }, 1},
  };
  script_test::expectEffects(cases);
}

TEST(ScriptHudFunctions, GettersAnswerWhatTheCamerasHold) {
  HudPlay p;
  // Written from C++ and not through the setters, which would cut 12.5 to 12. The fractions show
  // that the getters hand back the stored value unrounded.
  p.hud().x = 12.5;
  p.hud().y = -3;
  p.game().x = 7;
  p.game().y = 8.25;
  const auto result = p.run("return {getHudX(), getHudY(), getCameraX(), getCameraY()}");
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, ScriptValue(Array{12.5, -3.0, 7.0, 8.25}));
}

TEST(ScriptHudFunctions, PositionsStayOverFramesAndTheStrumLineMovesNoReceptor) {
  HudPlay p;
  ASSERT_EQ(p.run("setCamPosition(100, 50) setHudPosition(-4, 9)").status, 0);
  // Started after the positions are set, so they have to last through the start of the song as
  // well as the frames that follow.
  p.startSong();
  // Read before setStrumlineY, to be compared after 30 frames. Moving the strum line must not drag
  // a receptor along, even once the play has updated.
  const double receptorY = PlayState::strumLineNotes->members[4]->y;
  ASSERT_EQ(p.run("setStrumlineY(400)").status, 0);
  p.h.step(30);
  const auto result = p.run("return {getCameraX(), getCameraY(), getHudX(), getHudY()}");
  EXPECT_EQ(result.value, ScriptValue(Array{100.0, 50.0, -4.0, 9.0}));
  EXPECT_EQ(PlayState::strumLineNotes->members[4]->y, receptorY);
}

TEST(ScriptHudFunctions, ThePlayCapsHealthAndEndsItAtZero) {
  HudPlay p;
  p.startSong();
  // The setter does not cap: 5 is stored as it is, and the next frame's update brings it down to
  // 2.
  ASSERT_EQ(p.run("setHealth(5)").status, 0);
  EXPECT_EQ(p.play().health, 5);
  p.h.step();
  EXPECT_EQ(p.play().health, 2);

  // Setting the health to 0 ends nothing by itself. The step after it is what opens the game over
  // substate, and the cast gives null if there is no substate or one of another type.
  ASSERT_EQ(p.run("setHealth(0)").status, 0);
  p.h.step();
  EXPECT_NE(std::dynamic_pointer_cast<GameOverSubstate>(p.play().subState), nullptr);
}

TEST(ScriptHudFunctions, AnHudAngleFromBeatHitShowsForOneFrameAndFromUpdateNever) {
  // update() writes 45 on every frame, yet 45 is not seen after a step, so the angle is written
  // again later in the same frame. An angle set in beatHit comes after that write and lasts until
  // the next frame.
  HudPlay p(R"(
    function update() setHudAngle(45) end
    function beatHit(beat) if beat == 2 then setHudAngle(30) end end
  )");
  p.startSong();
  bool sawUpdateAngle = false;
  // The loop ends right after the step that reaches beat 2, which is the one frame where 30 can be
  // seen. A further step inside the loop would already have put the angle back to 0.
  while (p.play().curBeat < 2) {
    p.h.step();
    // Or-ing keeps a single sighting from any frame, which a plain assignment would lose on the
    // next one.
    sawUpdateAngle |= p.hud().angle == 45;
  }
  EXPECT_EQ(p.hud().angle, 30);
  p.h.step();
  EXPECT_EQ(p.hud().angle, 0);
  EXPECT_FALSE(sawUpdateAngle);
}

TEST(ScriptHudFunctions, DestroySpriteTakesItOffTheScreenAndKeepsItsId) {
  HudPlay p;
  // The picture has to be in the song's data folder before makeSprite asks for it by name.
  testing_support::writeSolidPng(p.folder.songData() / "pic.png", 40, 20, 0xFF112233);
  ASSERT_EQ(p.run("makeSprite('pic', 'pic', false) setActorX(64, 'pic')").status, 0);
  // Kept to ask the play about this very sprite later and to show that the id still leads to the
  // same object.
  const auto sprite = ModchartState::luaSprites.at("pic");
  ASSERT_GE(p.play().indexOf(sprite), 0);

  // The answer tells whether the id is known, not whether the sprite was still on screen, so
  // destroying 'pic' twice gives true both times. Its x can still be read as 64, while an unknown
  // id and a missing one give false.
  const auto result = p.run(
      "return {destroySprite('pic'), destroySprite('pic'), getActorX('pic'), "
      "destroySprite('never'), destroySprite()}");
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, ScriptValue(Array{true, true, 64.0, false, false}));
  // A negative index means that the play no longer holds the sprite among its members.
  EXPECT_LT(p.play().indexOf(sprite), 0);
  EXPECT_EQ(ModchartState::luaSprites.at("pic"), sprite);
}

}  // namespace
