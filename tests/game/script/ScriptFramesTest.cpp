// What the play sends its script within a frame, and what it reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ScriptFixture.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "core/FlxG.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"

namespace {

using script_test::ScriptPlay;

// Every event goes into the frame its "update" opened.
constexpr const char* kEventLog = R"(
frames = {}
local current = nil
local function note(text) if current then current[#current + 1] = text end end
function update(elapsed) current = {'update'} frames[#frames + 1] = current end
function beatHit(beat) note('beat ' .. beat .. ' ' .. curBeat) end
function stepHit(step) note('step ' .. step .. ' ' .. curStep) end
function playerTwoTurn() note('turn two ' .. mustHit) end
function playerOneTurn() note('turn one ' .. mustHit) end
function playerTwoSing(lane, position) note('two sing ' .. lane) end
function playerOneSing(lane, position) note('one sing ' .. lane) end
function playerOneMiss(lane, position) note('one miss ' .. lane) end
function keyPressed(key) note('key ' .. key) end
)";

// The place of each kind of event within a frame.
int rank(const std::string& event) {
  // Matched by prefix, since the events carry their lane or count behind the name. A hit and a
  // miss by the player share place 6, so either may come first.
  static const std::pair<const char*, int> kinds[] = {{"update", 0},   {"beat", 1},     {"step", 2},
                                                      {"turn", 3},     {"two sing", 4}, {"key", 5},
                                                      {"one sing", 6}, {"one miss", 6}};
  for (const auto& [prefix, at] : kinds)
    if (event.starts_with(prefix)) return at;
  // Every logged frame begins with "update" at place 0, so an event of unknown kind fails the
  // order check.
  return -1;
}

// Reads the script's nested frames table back as text. Each inner list holds at least its "update"
// entry.
std::vector<std::vector<std::string>> framesOf(ModchartState& script) {
  std::vector<std::vector<std::string>> frames;
  const ScriptValue log = script.getVar("frames", "");
  for (const auto& frame : log.array()) {
    auto& events = frames.emplace_back();
    for (const auto& event : frame.array()) events.push_back(event.string());
  }
  return frames;
}

TEST(ScriptFrames, EventsComeInThePlaysOrderWithinEachFrame) {
  // 100 bpm: a step is 150 ms, a beat 600 ms. An opponent's note at 900 ms
  // in lane 1; then the player's section, then the opponent's again.
  ScriptPlay run(kEventLog, play_test::chart(100, {play_test::section(false, {{900, 1, 0}}),
                                                   play_test::section(true, {}),
                                                   play_test::section(false, {})}));
  // The two presses further down meet no note, and the test expects them to be reported as misses
  // with this setting off.
  FlxG::save.data["ghost"] = false;
  run.start();
  run.startSong();
  ASSERT_TRUE(run.host.stepToSongTime(1200));
  // Right is pressed before left on purpose: both fall in the same step, and the script must still
  // hear left first, so the order is that of the lanes and not of the presses.
  run.h.press(FlxKey::RIGHT);
  run.h.press(FlxKey::LEFT);
  run.h.step();
  run.h.release(FlxKey::RIGHT);
  run.h.release(FlxKey::LEFT);
  ASSERT_TRUE(run.host.stepToSongTime(5000));

  const auto frames = framesOf(run.runtime());
  // Keeps the loop below from passing on an empty or very short log.
  ASSERT_GT(frames.size(), 20u);
  std::map<std::string, int> frameOf;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(frames[i]));
    int last = -1;
    for (const auto& event : frames[i]) {
      const int at = rank(event);
      EXPECT_GE(at, last) << event;
      last = at;
      // emplace does not overwrite, so an event that comes again keeps the index of its first
      // frame.
      frameOf.emplace(event, static_cast<int>(i));
    }
  }
  // The global holds the value the event brings.
  EXPECT_TRUE(frameOf.count("beat 1 1"));
  EXPECT_TRUE(frameOf.count("step 4 4"));
  // Step 4 falls at 4 x 150 = 600 ms, the same moment as beat 1, so both belong to one frame.
  EXPECT_EQ(frameOf["beat 1 1"], frameOf["step 4 4"]);
  EXPECT_TRUE(frameOf.count("turn two 0"));
  EXPECT_TRUE(frameOf.count("turn one 1"));
  EXPECT_TRUE(frameOf.count("two sing 1"));
  // Fatal, because operator[] below would add a missing event with frame 0 and the search would
  // run in the wrong frame.
  ASSERT_TRUE(frameOf.count("key left"));
  EXPECT_EQ(frameOf["key left"], frameOf["key right"]);
  const auto& pressed = frames[static_cast<std::size_t>(frameOf["key left"])];
  const auto left = std::find(pressed.begin(), pressed.end(), "key left");
  const auto right = std::find(pressed.begin(), pressed.end(), "key right");
  EXPECT_LT(left, right);
  // The search begins at "key right", so the miss has to come after both key events.
  EXPECT_NE(std::find(right, pressed.end(), "one miss 0"), pressed.end());
}

// One Lua expression with its two readings: as a number for the angles and as a flag for the
// visibility globals.
struct ReadBack {
  const char* value;
  double angle;
  bool flag;
};

void PrintTo(const ReadBack& r, std::ostream* os) {
  *os << r.value;
}

// The two readings differ for text: 'true' is a set flag but angle 0, while '45' is angle 45 but
// no flag. Fractions are cut before they count as a flag, so 0.5 is off and -2.5 is on. Values
// that are not finite, tables and functions fall back to 0 and false.
const ReadBack kReadBacks[] = {
    {"nil", 0, false},   {"true", 1, true},   {"false", 0, false}, {"'true'", 0, true},
    {"'45'", 45, false}, {"0.5", 0.5, false}, {"1", 1, true},      {"-2.5", -2.5, true},
    {"0/0", 0, false},   {"1/0", 0, false},   {"{1}", 0, false},   {"print", 0, false},
};

class ScriptReadBack : public testing::TestWithParam<ReadBack> {};

TEST_P(ScriptReadBack, AppliesTheGlobalsAfterEveryUpdate) {
  const std::string value = GetParam().value;
  // The expression is pasted as Lua source into update(), so all five globals are written anew
  // each frame and any reset in between would not show.
  ScriptPlay run(
      "function update()\n"
      "  cameraAngle = " +
      value +
      "\n"
      "  camHudAngle = " +
      value +
      "\n"
      "  showOnlyStrums = " +
      value +
      "\n"
      "  strumLine1Visible = " +
      value +
      "\n"
      "  strumLine2Visible = " +
      value +
      "\n"
      "end");
  run.start();
  run.startSong();
  run.h.step(2);
  auto& play = run.play();
  EXPECT_EQ(FlxG::camera->angle, GetParam().angle);
  EXPECT_EQ(play.camHUD->angle, GetParam().angle);
  // showOnlyStrums hides these pieces, so their visibility is the opposite of the flag. The casts
  // bring the different display types into one list.
  for (const std::shared_ptr<FlxBasic>& hud :
       {std::shared_ptr<FlxBasic>(play.healthBarBG),
        std::shared_ptr<FlxBasic>(play.tarnEngineWatermark),
        std::shared_ptr<FlxBasic>(play.healthBar), std::shared_ptr<FlxBasic>(play.iconP1),
        std::shared_ptr<FlxBasic>(play.iconP2), std::shared_ptr<FlxBasic>(play.scoreTxt)})
    EXPECT_EQ(hud->visible, !GetParam().flag);
  // Both strum line globals hold the same value, so the receptors of both sides are expected to
  // agree.
  for (const auto& receptor : PlayState::strumLineNotes->members)
    EXPECT_EQ(receptor->visible, GetParam().flag);
  EXPECT_TRUE(run.h.alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(ScriptFrames, ScriptReadBack, testing::ValuesIn(kReadBacks));

// The flag is set in start(), which succeeds, so it does not depend on the failing update(). A
// hidden health bar then proves that the globals are still read after the error.
TEST(ScriptFrames, AnUpdateThatFailsEveryFrameIsSilentAndTheReadBackGoesOn) {
  ScriptPlay run(
      "showOnlyStrums = 0\n"
      "function start() showOnlyStrums = 1 end\n"
      "function update() error('every frame') end");
  run.start();
  run.startSong();
  run.h.step(10);
  ASSERT_NE(ModchartState::lua, nullptr);
  EXPECT_FALSE(run.play().healthBar->visible);
  EXPECT_TRUE(run.h.alerts().empty());
}

// An offset of 10.9 moves the point by 10 and -10.9 by -10, on both axes. 0/0 counts as no offset,
// so it also shows the case where the turn is not repeated.
TEST(ScriptFrames, FollowOffsetsAreCutTowardZeroAndTurnEveryFrame) {
  for (const auto& [offset, shift] :
       {std::pair{"10.9", 10.0}, std::pair{"-10.9", -10.0}, std::pair{"0/0", 0.0}}) {
    SCOPED_TRACE(offset);
    ScriptPlay run(std::string("turns = 0\n"
                               "function start() followXOffset = ") +
                   offset + " followYOffset = " + offset +
                   " end\n"
                   "function playerTwoTurn() turns = turns + 1 end");
    run.start();
    run.startSong();
    // Turns already counted during the countdown are taken off, so that only the five steps below
    // are measured.
    const double before = run.runtime().getVar("turns", "").toNumber();
    run.h.step(5);
    // The chart's single section belongs to the opponent, so the camera point is worked out from
    // dad's midpoint: 150 to the right and 100 up, plus the shift.
    const FlxPoint mid = PlayState::dad->getMidpoint();
    EXPECT_EQ(run.play().camFollow->x, mid.x + 150 + shift);
    EXPECT_EQ(run.play().camFollow->y, mid.y - 100 + shift);
    const double turns = run.runtime().getVar("turns", "").toNumber() - before;
    // With an offset the point never equals the check point: a turn a frame.
    EXPECT_EQ(turns, shift == 0 ? 0 : 5);
  }
}

}  // namespace
