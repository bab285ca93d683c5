// The tween functions: each kind under each ease, and their completions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PngFile.h"
#include "ScriptFixture.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "display/FlxCamera.h"
#include "tween/FlxEase.h"
#include "tween/FlxTweenManager.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// A play in its countdown (nothing there writes camera angles or zooms)
// with a 100 x 50 script sprite "box" at (0, 0), cameras at (0, 0), angle 0
// and zoom 1, and a completion log: done(arg) appends "<name>:<arg>".
struct TweenPlay : ScriptPlay {
  // The three handlers are made through _G because ' ' cannot be written as a function name. Each
  // closure keeps its own name, so the log tells which one was called and with what argument.
  TweenPlay()
      : ScriptPlay(R"(
          log = {}
          function start()
            for _, name in ipairs({'done', 'other', ' '}) do
              _G[name] = function(arg) log[#log + 1] = name .. ':' .. tostring(arg) end
            end
          end)") {
    start();
    testing_support::writeSolidPng(folder.songData() / "box.png", 100, 50, 0xFF445566);
    // Needs the started runtime and the picture written just above.
    call("makeSprite('box', 'box', false)");
    for (FlxCamera* camera : {FlxG::camera.get(), play().camHUD.get()}) {
      camera->x = camera->y = camera->angle = 0;
      camera->setZoom(1);
    }
  }
  FlxSprite& box() { return *ModchartState::luaSprites.at("box"); }
  FlxCamera& game() { return *FlxG::camera; }
  FlxCamera& hud() { return *play().camHUD; }
  ScriptValue call(const std::string& chunk) {
    const auto result = run(chunk);
    EXPECT_EQ(result.status, 0) << chunk << ": " << result.error;
    return result.value;
  }
  ScriptValue log() { return runtime().getVar("log", ""); }
  // Steps `seconds` of frames.
  void run_for(double seconds) {
    // Rounds because the division can land just under a whole number: with frames of 1/60 s, half
    // a second is 30 frames, and cutting the fraction could give 29.
    h.step(static_cast<int>(std::lround(seconds / h.options().frameSeconds)));
  }
};

using Read = std::function<double(TweenPlay&)>;
// One value that a tween changes, with where it starts and where it ends. A tween of two values,
// such as tweenPos, has two of these.
struct Moved {
  Read read;
  double target;  // from a start of 0 (1 for zoom and alpha)
  double start = 0;
};
// One tween function without its ease suffix. The arguments are Lua text pasted into the call, and
// completionArg is what the callback receives: "camera" for both cameras, or the actor's id.
struct Kind {
  const char* name;
  const char* args;  // the arguments before time and completion name
  std::vector<Moved> moved;
  const char* completionArg;
};

// These take the play as an argument and find the object at the moment of reading, so the same
// reads serve every fresh play.
const Read gameX = [](TweenPlay& p) { return p.game().x; };
const Read gameY = [](TweenPlay& p) { return p.game().y; };
const Read gameAngle = [](TweenPlay& p) { return p.game().angle; };
const Read gameZoom = [](TweenPlay& p) { return p.game().getZoom(); };
const Read hudX = [](TweenPlay& p) { return p.hud().x; };
const Read hudY = [](TweenPlay& p) { return p.hud().y; };
const Read hudAngle = [](TweenPlay& p) { return p.hud().angle; };
const Read hudZoom = [](TweenPlay& p) { return p.hud().getZoom(); };
const Read boxX = [](TweenPlay& p) { return p.box().x; };
const Read boxY = [](TweenPlay& p) { return p.box().y; };
const Read boxAngle = [](TweenPlay& p) { return p.box().angle; };
const Read boxAlpha = [](TweenPlay& p) { return p.box().getAlpha(); };

// Positions are whole numbers everywhere, the angle only in tweenAngle.
const std::vector<Kind> kKinds = {
    {"tweenCameraPos", "100.9, -50.9", {{gameX, 100}, {gameY, -50}}, "camera"},
    {"tweenCameraAngle", "45.5", {{gameAngle, 45.5}}, "camera"},
    {"tweenCameraZoom", "1.5", {{gameZoom, 1.5, 1}}, "camera"},
    {"tweenHudPos", "-30.9, 20.9", {{hudX, -30}, {hudY, 20}}, "camera"},
    {"tweenHudAngle", "-12.5", {{hudAngle, -12.5}}, "camera"},
    {"tweenHudZoom", "0.5", {{hudZoom, 0.5, 1}}, "camera"},
    {"tweenPos", "'box', 10.9, -10.9", {{boxX, 10}, {boxY, -10}}, "box"},
    {"tweenPosXAngle", "'box', 200.9, 45.9", {{boxX, 200}, {boxAngle, 45.9}}, "box"},
    {"tweenPosYAngle", "'box', 80.9, -45.9", {{boxY, 80}, {boxAngle, -45.9}}, "box"},
    {"tweenAngle", "'box', 45.9", {{boxAngle, 45}}, "box"},
};

// Halfway in time the three curves stand at 0.5, 0.875 and 0.125, so a function wired to the wrong
// one is caught. A camera x going from 0 to 100 would be at 50, 87.5 or 12.5.
const std::pair<const char*, FlxEase::Fn> kEases[] = {
    {"", &FlxEase::linear}, {"Out", &FlxEase::cubeOut}, {"In", &FlxEase::cubeIn}};

// Uses a new play for each function, so neither values nor log entries carry over from the one
// before.
void expectTweenRuns(const std::string& function, const Kind& kind, FlxEase::Fn ease) {
  SCOPED_TRACE(function);
  TweenPlay p;
  // For the tweenAngle row this gives tweenAngle('box', 45.9, 1, 'done'), a tween of one second.
  p.call(function + "(" + kind.args + ", 1, 'done')");
  p.run_for(0.5);
  // For a zoom from 1 to 1.5 under the linear ease, this expects 1 + 0.5 * 0.5 = 1.25.
  for (const Moved& m : kind.moved)
    EXPECT_NEAR(m.read(p), m.start + (m.target - m.start) * ease(0.5), 1e-9);
  // Halfway through, the completion must not have been called yet.
  EXPECT_EQ(p.log(), ScriptValue(Array{}));
  p.run_for(0.5);
  // One spare frame, because the summed frame times can fall just short of a full second.
  p.h.step();
  // The end has to be the target itself, not a value that the curve came close to, hence the
  // tighter comparison than at the halfway point.
  for (const Moved& m : kind.moved) EXPECT_DOUBLE_EQ(m.read(p), m.target);
  EXPECT_EQ(p.log(), ScriptValue(Array{std::string("done:") + kind.completionArg}));
}

TEST(ScriptTweenFunctions, EveryKindRunsItsEaseAndCompletesWithItsArgument) {
  // Three suffixes and ten kinds make 30 functions. The two fades below have no suffixed forms and
  // are checked on their own.
  for (const auto& [suffix, ease] : kEases)
    for (const Kind& kind : kKinds) expectTweenRuns(std::string(kind.name) + suffix, kind, ease);
  // Both fades go to the alpha given; only the curve differs.
  const Kind fadeOut{"", "'box', 0", {{boxAlpha, 0, 1}}, "box"};
  // The kind's name is empty because the function's name is passed separately. This fade goes from
  // alpha 1 down to 0.
  expectTweenRuns("tweenFadeIn", fadeOut, &FlxEase::circIn);
  const Kind fadeHalf{"", "'box', 0.5", {{boxAlpha, 0.5, 1}}, "box"};
  expectTweenRuns("tweenFadeOut", fadeHalf, &FlxEase::circOut);
}

TEST(ScriptTweenFunctions, CompletionNamesAndTimesDecideWhatIsCalled) {
  // Each row gives the log and the box's x after 0.6 s. An empty, missing or 'undefined' name
  // calls nothing, yet the tween still runs. With two tweens on the box, the shorter one logs
  // first, but the longer one goes on writing x, so the box ends at 10 and not 20.
  const struct {
    const char* chunk;
    Array log;
    double boxX;
  } cases[] = {
      {"tweenPos('box', 10, 0, 0.5, '')", {}, 10},
      {"tweenPos('box', 10, 0, 0.5, nil)", {}, 10},
      {"tweenPos('box', 10, 0, 0.5)", {}, 10},
      {"tweenPos('box', 10, 0, 0.5, ' ')", {" :box"}, 10},
      {"tweenPos('box', 10, 0, 0.5, 'undefined')", {}, 10},
      {"tweenPos('box', 10, 0, 0.5, 'done') tweenPos('box', 20, 0, 0.25, 'other')",
       {"other:box", "done:box"},
       10},
      {"tweenPos('boyfriend', 10, 0, 0.5, 'done')", {"done:boyfriend"}, 0},
      {"tweenHudZoomIn(2, 0.5, 'done')", {"done:camera"}, 0},
      // A time of 0, below 0, NaN or none never runs.
      {"tweenPos('box', 10, 0, 0, 'done')", {}, 0},
      {"tweenPos('box', 10, 0, -1, 'done')", {}, 0},
      {"tweenPos('box', 10, 0, 0/0, 'done')", {}, 0},
      {"tweenPos('box', 10, 0)", {}, 0},
      // Targets that are not finite are ignored.
      {"tweenPos('box', 0/0, 0, 0.5, 'done')", {}, 0},
      {"tweenFadeOut('box', 1/0, 0.5, 'done')", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chunk);
    TweenPlay p;
    p.call(c.chunk);
    // Longer than the longest tween in the rows, 0.5 s, so whatever was going to complete has done
    // so.
    p.run_for(0.6);
    EXPECT_EQ(p.log(), ScriptValue(c.log));
    EXPECT_EQ(p.box().x, c.boxX);
  }
}

TEST(ScriptTweenFunctions, AnUnknownActorRaisesTheActorErrorAndStartsNothing) {
  TweenPlay p;
  // Compared with the count after the calls, so tweens that the play itself has running do not
  // matter.
  const auto before = FlxG::tweens.size();
  EXPECT_EQ(p.call("local ok, e = pcall(tweenPosIn, 'ghost', 1, 2, 1, 'done') return {ok, e}"),
            ScriptValue(Array{false, "error! tweenPosIn: no actor has the id 'ghost'"}));
  // A different failure from the one above: the id 'notes' is found, but what it names cannot take
  // this tween.
  EXPECT_EQ(p.call("local ok, e = pcall(tweenFadeIn, 'notes', 0, 1, 'done') return {ok, e}"),
            ScriptValue(
                Array{false, "error! tweenFadeIn: the actor 'notes' cannot be tweened that way"}));
  EXPECT_EQ(FlxG::tweens.size(), before);
}

TEST(ScriptTweenFunctions, ATweenKeepsTheObjectItFoundAfterASwap) {
  TweenPlay p;
  // A copy and not a reference to PlayState::dad, so it still means the old character after the
  // swap.
  const auto oldDad = PlayState::dad;
  const double startX = oldDad->x;
  // The id is resolved when the tween starts, before the swap in the same chunk. The old character
  // therefore moves to 500, the new one keeps the starting x, and the completion still reports the
  // id 'dad'.
  p.call("tweenPos('dad', 500, 0, 0.5, 'done') changeDadCharacter('dad')");
  const auto newDad = PlayState::dad;
  ASSERT_NE(newDad, oldDad);
  p.run_for(0.6);
  EXPECT_EQ(oldDad->x, 500);
  EXPECT_EQ(newDad->x, startX);
  EXPECT_EQ(p.log(), ScriptValue(Array{"done:dad"}));
}

TEST(ScriptTweenFunctions, TweensOutliveTheRuntimeButCallNothingAfterIt) {
  TweenPlay p;
  p.call("tweenPos('box', 40, 0, 0.5, 'done')");
  // Fetched before the runtime closes, so the test can still read the sprite afterwards.
  const auto sprite = ModchartState::luaSprites.at("box");
  PlayState::closeLuaModchart();
  // Runs past the end of the tween. Its completion comes due with no runtime left to call, while x
  // still has to reach 40.
  p.run_for(0.6);
  EXPECT_EQ(sprite->x, 40);
  EXPECT_EQ(ModchartState::lua, nullptr);
}

TEST(ScriptTweenFunctions, LeavingThePlayDiscardsTweensWithoutCompletion) {
  TweenPlay p;
  p.call("tweenCameraPos(100, 0, 0.5, 'done')");
  p.h.step(10);
  // Leaves the play while the tween is unfinished. The steps that follow go past its end, so an
  // empty log shows that it was dropped and not merely late.
  FlxG::switchState(std::make_shared<FlxState>());
  p.run_for(0.6);
  EXPECT_EQ(p.log(), ScriptValue(Array{}));
}

TEST(ScriptTweenFunctions, AfterTheSongStartsTheAngleReadBackWins) {
  TweenPlay p;
  p.startSong();
  p.call("tweenCameraAngle(30, 0.5, 'done')");
  // Once the song runs, the script's global cameraAngle is written to the camera after the tween
  // has moved it. The script never changed that global, so the angle reads 0 at the end of the
  // frame.
  p.h.step(30);
  EXPECT_EQ(p.game().angle, 0);
  EXPECT_EQ(p.call("return cameraAngle"), ScriptValue(0.0));
}

}  // namespace
