// Actors by id: their properties, flips, sizes and animations.
#include <gtest/gtest.h>

#include <functional>

#include "PngFile.h"
#include "ScriptFixture.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "display/FlxCamera.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// A play with a 100 x 50 script sprite "box".
struct ActorPlay : ScriptPlay {
  // The order counts: start() makes the script state, and run() throws without one. The picture
  // has to be on disk before makeSprite loads it. A failed chunk is reported with ADD_FAILURE
  // because a fatal assertion returns from its function, which a constructor does not allow, so
  // the test body still runs after the report.
  ActorPlay() : ScriptPlay("function start() end") {
    start();
    testing_support::writeSolidPng(folder.songData() / "box.png", 100, 50, 0xFF445566);
    const auto made = run("makeSprite('box', 'box', false)");
    if (made.status != 0) ADD_FAILURE() << made.error;
  }
  // Looks the sprite up in the runtime's static map on each use; at() throws when "box" was never
  // made, so a failed setup cannot turn into a null access here.
  FlxSprite& box() { return *ModchartState::luaSprites.at("box"); }
  FlxSprite& receptor(int i) { return *PlayState::strumLineNotes->members[i]; }
  // A failing chunk is a non-fatal failure: the test goes on with the empty value that run()
  // leaves, and the trace shows the chunk and the Lua message.
  ScriptValue call(const std::string& chunk) {
    const auto result = run(chunk);
    EXPECT_EQ(result.status, 0) << chunk << ": " << result.error;
    return result.value;
  }
};

// Every case gets a play of its own, so one setter cannot leave its mark on the next case.
// Positions and angles are cut toward zero: 10.9 is stored as 10, -10.9 as -10. Alpha keeps its
// fraction but stops at 1, so 1.5 gives 1.
TEST(ScriptActorFunctions, SettersWriteTheActorNamedByTheId) {
  // Readings are doubles, so flags are compared as 1 and 0. A flip given 0.5 stays off while 2
  // turns it on. Scaling by 2 twice still gives 2, not 4: each call works from the 100 pixel
  // hitbox, asks for 200 pixels and leaves the hitbox alone.
  const script_test::EffectCase<ActorPlay> cases[] = {
      {"setActorX(10.9, 'boyfriend')", [](ActorPlay&) { return PlayState::boyfriend->x; }, 10},
      {"setActorY(-10.9, 'dad')", [](ActorPlay&) { return PlayState::dad->y; }, -10},
      {"setActorAngle(45.9, 'girlfriend')", [](ActorPlay&) { return PlayState::gf->angle; }, 45},
      {"setActorX(100, 4)", [](ActorPlay& p) { return p.receptor(4).x; }, 100},
      {"setActorY(77, '7')", [](ActorPlay& p) { return p.receptor(7).y; }, 77},
      {"setActorAlpha(0.25, 'box')", [](ActorPlay& p) { return p.box().getAlpha(); }, 0.25},
      {"setActorAlpha(1.5, 'box')", [](ActorPlay& p) { return p.box().getAlpha(); }, 1},
      {"setActorX(-3, 'camHUD')", [](ActorPlay& p) { return p.play().camHUD->x; }, -3},
      {"setActorFlipX(true, 'box')", [](ActorPlay& p) { return p.box().flipX; }, 1},
      {"setActorFlipX(0.5, 'box')", [](ActorPlay& p) { return p.box().flipX; }, 0},
      {"setActorFlipY(2, 'box')", [](ActorPlay& p) { return p.box().flipY; }, 1},
      {"setActorFlipY(nil, 'box')", [](ActorPlay& p) { return p.box().flipY; }, 0},
      // setGraphicSize with factors of the hitbox (100 x 50), which stays.
      {"setActorScale(2, 'box')", [](ActorPlay& p) { return p.box().scale.x; }, 2},
      {"setActorScale(2, 'box')", [](ActorPlay& p) { return p.box().scale.y; }, 2},
      {"setActorScale(2, 'box') setActorScale(2, 'box')",
       [](ActorPlay& p) { return p.box().scale.x; }, 2},
      {"setActorScale(2, 'box')", [](ActorPlay& p) { return p.box().width; }, 100},
      {"setActorScaleXY(1, 0.5, 'box')", [](ActorPlay& p) { return p.box().scale.x; }, 1},
      {"setActorScaleXY(1, 0.5, 'box')", [](ActorPlay& p) { return p.box().scale.y; }, 0.5},
      {"setActorScaleXY(1, 0.5, 'box')", [](ActorPlay& p) { return p.box().height; }, 50},
      // Numbers that are not finite are ignored.
      {"setActorX(0/0, 'box')", [](ActorPlay& p) { return p.box().x; }, 0},
      {"setActorAlpha(0/0, 'box')", [](ActorPlay& p) { return p.box().getAlpha(); }, 1},
      {"setActorAngle(1/0, 'box')", [](ActorPlay& p) { return p.box().angle; }, 0},
      {"setActorScale(1/0, 'box')", [](ActorPlay& p) { return p.box().scale.x; }, 1},
  };
  script_test::expectEffects(cases);
}

// Writes the fields directly, since setActorX would have cut 12.75 to 12 before the getter saw it.
// In the last check three nils in a table constructor leave the table empty, hence the empty
// array.
TEST(ScriptActorFunctions, GettersReadThePropertiesAsHeld) {
  ActorPlay p;
  p.box().x = 12.75;
  p.box().y = -4.5;
  p.box().angle = 33.3;
  p.box().setAlpha(0.4);
  // The expected alpha is read back from the sprite, so the check does not depend on how exactly
  // 0.4 is held. 100 and 50 are the size of the picture.
  EXPECT_EQ(p.call("return {getActorX('box'), getActorY('box'), getActorAngle('box'), "
                   "getActorAlpha('box'), getActorWidth('box'), getActorHeight('box')}"),
            ScriptValue(Array{12.75, -4.5, 33.3, p.box().getAlpha(), 100.0, 50.0}));
  EXPECT_EQ(p.call("return getActorX(5)"), ScriptValue(p.receptor(5).x));
  // A property the actor lacks gives nothing.
  EXPECT_EQ(p.call("return {getActorX('notes'), getActorAngle('notes'), getActorWidth('camHUD')}"),
            ScriptValue(Array{}));
}

// The third argument is force and the fourth is reverse. A reverse of 0.5 counts as false, as with
// the flips. All plays share one ActorPlay, so each uses a different animation name; a call that
// did nothing would leave the previous name and fail.
TEST(ScriptActorFunctions, AnimationsPlayOnCharactersWithForceAndReverse) {
  ActorPlay p;
  const struct {
    const char* chunk;
    const char* name;
    bool reversed;
  } plays[] = {
      {"playActorAnimation('dad', 'singUP')", "singUP", false},
      {"playActorAnimation('dad', 'singLEFT', true)", "singLEFT", false},
      {"playActorAnimation('dad', 'singDOWN', false, true)", "singDOWN", true},
      {"playActorAnimation('boyfriend', 'singRIGHT', 1, 0.5)", "singRIGHT", false},
  };
  for (const auto& play : plays) {
    SCOPED_TRACE(play.chunk);
    p.call(play.chunk);
    // Only the singRIGHT row addresses the boyfriend, so the name picks whose animation to read.
    // Wrapping the literal in std::string compares the text rather than two pointers.
    const auto& animation = (play.name == std::string("singRIGHT") ? PlayState::boyfriend->animation
                                                                   : PlayState::dad->animation);
    // Fatal, because the reversed check below dereferences curAnim.
    ASSERT_NE(animation.curAnim, nullptr);
    EXPECT_EQ(animation.name(), play.name);
    EXPECT_EQ(animation.curAnim->reversed, play.reversed);
  }
}

// The message is compared whole, so it must carry no chunk name or line in front. A left out id is
// reported as 'nil', and a numeric id appears as its text, '4'.
TEST(ScriptActorFunctions, FailuresRaiseOneKindOfError) {
  ActorPlay p;
  const struct {
    const char* call;
    const char* message;
  } cases[] = {
      {"setActorX(1, 'nobody')", "error! setActorX: no actor has the id 'nobody'"},
      {"setActorX(1)", "error! setActorX: no actor has the id 'nil'"},
      {"getActorX('9')", "error! getActorX: no actor has the id '9'"},
      {"playActorAnimation('box', 'idle')",
       "error! playActorAnimation: the actor 'box' has no animations to play"},
      {"playActorAnimation(4, 'idle')",
       "error! playActorAnimation: the actor '4' has no animations to play"},
      {"setActorX(1, 'notes')", "error! setActorX: the actor 'notes' has no property x"},
      {"setActorFlipX(true, 'camHUD')",
       "error! setActorFlipX: the actor 'camHUD' has no property flipX"},
      {"setActorScale(2, 'camHUD')", "error! setActorScale: the actor 'camHUD' cannot be resized"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // The pcall turns the raised error into a value, so the chunk itself ends with status 0 and
    // p.call adds no failure of its own.
    EXPECT_EQ(
        p.call(std::string("local ok, e = pcall(function() ") + c.call + " end) return {ok, e}"),
        ScriptValue(Array{false, c.message}));
  }
}

// Destroying a sprite must not drop its id: the setter and getter still find the object, and box()
// still finds it in luaSprites.
TEST(ScriptActorFunctions, ARemovedSpriteStillAnswers) {
  ActorPlay p;
  EXPECT_EQ(p.call("destroySprite('box') setActorX(30, 'box') return getActorX('box')"),
            ScriptValue(30.0));
  EXPECT_EQ(p.box().x, 30);
}

}  // namespace
