/*
 * Steps the entries that hold a number: the safe frames, the frame-rate cap and the scroll speed.
 * The table tests write a saved value, create the entry, call left or right, and compare what was
 * stored and what the value line says. The cap and the scroll speed share expectSteps, where a
 * step succeeds even when it is stopped at a bound. The safe frames have their own loop, because
 * there a step past a bound returns false and leaves the save alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "app/HeadlessWindow.h"
#include "app/Stage.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "options/FPSCapOption.h"
#include "options/Judgement.h"
#include "options/ScrollSpeedOption.h"

namespace {

using options_test::Json;

enum class Step { Left, Right };

bool apply(Option& entry, Step step) {
  return step == Step::Left ? entry.left() : entry.right();
}

// One step of a bounded number entry from a saved value.
struct NumberStep {
  Json saved;  // discarded: absent
  Step step;
  Json stored;  // an Int after a bound or a jump, a Float after a step
  std::string value;
};

class ValuedOptionsTest : public options_test::OptionsTest {
 protected:
  // Needs an open game, as the window is reached through it; the unchecked cast relies on the
  // harness running with a HeadlessWindow.
  void setRefreshRate(int hz) {
    static_cast<HeadlessWindow&>(h->app().window()).setRefreshRate(hz);
  }

  // Each case in a new game: the step succeeds and stores the value under
  // `key` with its type, the menu text stays the label and the value line
  // follows; `applied` checks what else the step did.
  template <typename Entry>
  void expectSteps(const std::string& key, const std::string& label,
                   const std::vector<NumberStep>& cases,
                   const std::function<void(double)>& applied) {
    for (const auto& c : cases) {
      SCOPED_TRACE(key + " " + c.saved.dump() + (c.step == Step::Left ? " left" : " right"));
      openGame();
      // Cleared after the start, so an absent case holds no value that the opening game may have
      // stored.
      FlxG::save.data.erase(key);
      if (!c.saved.is_discarded()) FlxG::save.data[key] = c.saved;
      auto entry = Option::create<Entry>("help");
      EXPECT_TRUE(entry->getAccept());
      EXPECT_TRUE(apply(*entry, c.step));
      const Json& stored = FlxG::save.data[key];
      EXPECT_DOUBLE_EQ(stored.get<double>(), c.stored.get<double>());
      // Compared apart from the value, which is equal for 290 and 290.0: a bound is stored as an
      // integer, a step as a float.
      EXPECT_EQ(stored.is_number_integer(), c.stored.is_number_integer());
      EXPECT_EQ(entry->getValue(), c.value);
      EXPECT_EQ(entry->getDisplay(), label);
      applied(stored.get<double>());
    }
  }
};

std::string windowsLine(int frames, int sik, int gd, int bd, int sht, int total) {
  return "Safe Frames: " + std::to_string(frames) + " - SIK: " + std::to_string(sik) +
         "ms GD: " + std::to_string(gd) + "ms BD: " + std::to_string(bd) +
         "ms SHT: " + std::to_string(sht) + "ms TOTAL: " + std::to_string(total) + "ms";
}

TEST_F(ValuedOptionsTest, SafeFramesStepWithinOneToTwenty) {
  struct Case {
    Json saved;
    Step step;
    bool result;
    int frames;  // afterwards, in Conductor and in the key
    std::string value;
  };
  const std::vector<Case> cases = {
      {10, Step::Left, true, 9, windowsLine(9, 41, 81, 122, 140, 150)},
      {10, Step::Right, true, 11, windowsLine(11, 50, 99, 149, 171, 183)},
      {2, Step::Left, true, 1, windowsLine(1, 4, 9, 13, 15, 16)},
      {1, Step::Left, false, 1, windowsLine(1, 4, 9, 13, 15, 16)},
      {1, Step::Right, true, 2, windowsLine(2, 9, 18, 27, 31, 33)},
      {19, Step::Right, true, 20, windowsLine(20, 90, 181, 271, 311, 333)},
      {20, Step::Right, false, 20, windowsLine(20, 90, 181, 271, 311, 333)},
      {20, Step::Left, true, 19, windowsLine(19, 86, 171, 257, 295, 316)},
      // A saved window out of range is read as the nearest one offered.
      {25, Step::Right, false, 20, windowsLine(20, 90, 181, 271, 311, 333)},
      {25, Step::Left, true, 19, windowsLine(19, 86, 171, 257, 295, 316)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.dump() + (c.step == Step::Left ? " left" : " right"));
    FlxG::save.data = {{"frames", c.saved}};
    // Carries the saved frames into Conductor, whose safeFrames the checks below read, so it has
    // to follow the write to the save.
    Conductor::recalculateTimings();
    const Json before = FlxG::save.data;
    auto entry = Option::create<Judgement>("help");
    EXPECT_TRUE(entry->getAccept());
    EXPECT_EQ(entry->getDisplay(), "Safe Frames");
    EXPECT_EQ(apply(*entry, c.step), c.result);
    EXPECT_EQ(Conductor::safeFrames, c.frames);
    if (c.result) {
      EXPECT_EQ(FlxG::save.data["frames"], c.frames);
    } else {
      // A refused step keeps even a value out of range: RIGHT from 25 counts as a step from 20,
      // fails and leaves 25 stored. LEFT from 25 does store, and gives 19, not 24.
      EXPECT_EQ(FlxG::save.data, before);
    }
    EXPECT_EQ(entry->getValue(), c.value);
    EXPECT_EQ(entry->getDisplay(), "Safe Frames");
  }
}

TEST_F(ValuedOptionsTest, TheWindowsLineOfTheTableFrameCounts) {
  struct Case {
    int frames;
    std::string value;
  };
  // The expected numbers follow from the frame count at 60 frames a second. TOTAL is cut to whole
  // milliseconds: 5 frames give 83.3, so 83. The other four are the 10-frame windows 45, 90, 135
  // and 155 scaled by TOTAL / 166 and rounded: 83 / 166 is 0.5, and 22.5, 45, 67.5 and 77.5 show
  // as 23, 45, 68 and 78.
  for (const auto& c : std::vector<Case>{{1, windowsLine(1, 4, 9, 13, 15, 16)},
                                         {5, windowsLine(5, 23, 45, 68, 78, 83)},
                                         {10, windowsLine(10, 45, 90, 135, 155, 166)},
                                         {15, windowsLine(15, 68, 136, 203, 233, 250)},
                                         {20, windowsLine(20, 90, 181, 271, 311, 333)}}) {
    FlxG::save.data = {{"frames", c.frames}};
    Conductor::recalculateTimings();
    EXPECT_EQ(Option::create<Judgement>("help")->getValue(), c.value);
  }
}

TEST_F(ValuedOptionsTest, SafeFramesPressChangesNothing) {
  FlxG::save.data = {{"frames", 7}};
  Conductor::recalculateTimings();
  auto entry = Option::create<Judgement>("help");
  // Returns true although nothing changes; the cap and scroll speed entries return false from
  // press.
  EXPECT_TRUE(entry->press());
  EXPECT_EQ(Conductor::safeFrames, 7);
  EXPECT_EQ(FlxG::save.data, (Json{{"frames", 7}}));
  EXPECT_EQ(entry->getDisplay(), "Safe Frames");
}

TEST_F(ValuedOptionsTest, TheCapStepsByTenWithinTheStartUpRange) {
  // The range is 60 to 290. A step that would overshoot is cut: 284 + 10 is 294, stored as 290. A
  // saved cap above the range comes down to 290 and no further, so LEFT from 294 gives 290, not
  // 284. Fractions survive a step, as 125.5 becomes 135.5.
  const std::vector<NumberStep> cases = {
      {120, Step::Right, 130.0, "Current FPS Cap: 130"},
      {120, Step::Left, 110.0, "Current FPS Cap: 110"},
      {280, Step::Right, 290, "Current FPS Cap: 290"},
      {284, Step::Right, 290, "Current FPS Cap: 290"},
      {290, Step::Right, 290, "Current FPS Cap: 290"},
      {290, Step::Left, 280.0, "Current FPS Cap: 280"},
      {294, Step::Left, 290, "Current FPS Cap: 290"},
      {800, Step::Right, 290, "Current FPS Cap: 290"},
      {70, Step::Left, 60, "Current FPS Cap: 60"},
      {64, Step::Left, 60, "Current FPS Cap: 60"},
      {30, Step::Right, 60, "Current FPS Cap: 60"},
      // At the lowest cap LEFT jumps to the refresh rate: none headless.
      {60, Step::Left, 60, "Current FPS Cap: 60"},
      {50, Step::Left, 60, "Current FPS Cap: 60"},
      {125.5, Step::Right, 135.5, "Current FPS Cap: 135.5"},
      // A missing cap counts as the default.
      {Json::value_t::discarded, Step::Right, 130.0, "Current FPS Cap: 130"},
      {nullptr, Step::Left, 110.0, "Current FPS Cap: 110"},
  };
  expectSteps<FPSCapOption>("fpsCap", "FPS Cap", cases, [&](double cap) {
    // Applied at once.
    EXPECT_EQ(h->app().stage().frameRate(), cap);
  });
}

TEST_F(ValuedOptionsTest, TheLowestCapJumpsToTheRefreshRateBroughtIntoRange) {
  struct Case {
    int refresh;
    int jump;
    std::string value;
  };
  // The value line adds the refresh rate note when the cap equals the rate. At 30 Hz the jump is
  // raised to 60 and at 360 Hz it is lowered to 290, so both show the plain number.
  for (const auto& c : std::vector<Case>{{144, 144, "Current FPS Cap: 144Hz (Refresh Rate)"},
                                         {60, 60, "Current FPS Cap: 60Hz (Refresh Rate)"},
                                         {30, 60, "Current FPS Cap: 60"},
                                         {360, 290, "Current FPS Cap: 290"}}) {
    SCOPED_TRACE(c.refresh);
    openGame({{"fpsCap", 60}});
    setRefreshRate(c.refresh);
    auto entry = Option::create<FPSCapOption>("help");
    EXPECT_TRUE(entry->left());
    EXPECT_EQ(FlxG::save.data["fpsCap"], c.jump);
    EXPECT_EQ(entry->getValue(), c.value);
  }

  // From the jump the steps keep the refresh rate's last digit.
  openGame({{"fpsCap", 60}});
  setRefreshRate(144);
  auto entry = Option::create<FPSCapOption>("help");
  entry->left();
  entry->right();
  EXPECT_EQ(entry->getValue(), "Current FPS Cap: 154");
  // 13 steps of 10 take 154 to 284; one more would be 294 and stops at 290.
  for (int i = 0; i < 13; ++i) entry->right();
  EXPECT_EQ(entry->getValue(), "Current FPS Cap: 284");
  entry->right();
  EXPECT_EQ(entry->getValue(), "Current FPS Cap: 290");
}

TEST_F(ValuedOptionsTest, TheCapEntryPressChangesNothing) {
  openGame({{"fpsCap", 150}});
  const Json before = FlxG::save.data;
  auto entry = Option::create<FPSCapOption>("help");
  EXPECT_FALSE(entry->press());
  EXPECT_EQ(FlxG::save.data, before);
}

TEST_F(ValuedOptionsTest, ScrollSpeedStepsByATenthWithinOneToFour) {
  // It is the result of the step that is bounded: 3.95 + 0.1 is 4.05, stored as 4, and 7 - 0.1 is
  // 6.9, also stored as 4.
  const std::vector<NumberStep> cases = {
      {1, Step::Right, 1.1, "Current Scroll Speed: 1.1"},
      {1, Step::Left, 1, "Current Scroll Speed: 1"},
      {2.5, Step::Left, 2.4, "Current Scroll Speed: 2.4"},
      {4, Step::Right, 4, "Current Scroll Speed: 4"},
      {3.95, Step::Right, 4, "Current Scroll Speed: 4"},
      {1.04, Step::Left, 1, "Current Scroll Speed: 1"},
      {7, Step::Left, 4, "Current Scroll Speed: 4"},
      {0.2, Step::Right, 1, "Current Scroll Speed: 1"},
      // A missing speed counts as 0, so either step stops at 1.
      {Json::value_t::discarded, Step::Right, 1, "Current Scroll Speed: 1"},
      {Json::value_t::discarded, Step::Left, 1, "Current Scroll Speed: 1"},
  };
  expectSteps<ScrollSpeedOption>("scrollSpeed", "Scroll Speed", cases, [](double) {
    // Runs after each case, so press is seen to return false for each stored speed.
    EXPECT_FALSE(Option::create<ScrollSpeedOption>("help")->press());
  });
}

TEST_F(ValuedOptionsTest, ScrollSpeedKeepsThePlainSumOfItsSteps) {
  FlxG::save.data = {{"scrollSpeed", 1}};
  auto entry = Option::create<ScrollSpeedOption>("help");
  // Adds 0.1 step by step as the entry does, so both carry the same rounding error and can be
  // compared exactly.
  double sum = 1;
  for (int i = 0; i < 29; ++i) {
    entry->right();
    sum += 0.1;
  }
  // Not rounded to tenths: only the value line is.
  EXPECT_EQ(FlxG::save.data["scrollSpeed"].get<double>(), sum);
  EXPECT_NE(sum, 3.9);
  EXPECT_EQ(entry->getValue(), "Current Scroll Speed: 3.9");
  // The thirtieth step passes 4 by a hair and is stopped there.
  entry->right();
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 4);
  EXPECT_TRUE(FlxG::save.data["scrollSpeed"].is_number_integer());
  EXPECT_EQ(entry->getValue(), "Current Scroll Speed: 4");
  // Absent, the value line shows 0 until a step.
  FlxG::save.data = Json::object();
  // The entry was made before the slot was emptied, so its value line is read from the slot when
  // asked for, unlike the menu text of a switch, which is kept until a press.
  EXPECT_EQ(entry->getValue(), "Current Scroll Speed: 0");
}

}  // namespace
