/*
 * Checks FlxUINumericStepper by its buttons, by code and by typing into its text field. The
 * stepper holds a number and, separately, the text on show, and many checks compare the two: the
 * number is clamped at once, while typed text stays as it is until ENTER or loss of focus.
 * StepperScreen builds one stepper with given bounds and finds its parts to click.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "input/FlxKey.h"
#include "ui/FlxUINumericStepper.h"

namespace {

// Coordinates come from the parts themselves, so the tests don't depend on how the stepper lays
// them out.
struct StepperScreen {
  Harness h;
  RecordingState* screen = nullptr;
  std::shared_ptr<FlxUINumericStepper> stepper;

  StepperScreen(double step, double value, double min, double max, int decimals) {
    h.start<RecordingState>();
    screen = &h.current<RecordingState>();
    stepper = std::make_shared<FlxUINumericStepper>(100, 100, step, value, min, max, decimals);
    stepper->name = "section_length";
    screen->add(stepper);
    h.step();
  }
  void clickPlus() { clickAt(*stepper->button_plus()); }
  void clickMinus() { clickAt(*stepper->button_minus()); }
  // Aims at the centre of the object, where it is at the time of the call.
  void clickAt(const FlxObject& o) { clickAndSettle(h, o.x + o.width / 2, o.y + o.height / 2); }
  void focusField() { clickAt(*stepper->text_field()); }
  std::string shown() const { return stepper->text_field()->getText(); }
};

TEST(FlxUINumericStepper, ButtonsStepClampAndRaiseClickThenChange) {
  StepperScreen s(4, 16, 0, 24, 0);
  EXPECT_EQ(s.shown(), "16");
  s.clickPlus();
  EXPECT_EQ(s.stepper->getValue(), 20);
  EXPECT_EQ(s.screen->eventNames(),
            (std::vector<std::string>{"click_numeric_stepper", "change_numeric_stepper"}));
  EXPECT_EQ(s.screen->events[1].sender, s.stepper.get());
  EXPECT_EQ(std::any_cast<double>(s.screen->events[1].data), 20);
  s.clickPlus();
  s.clickPlus();
  // The second press would give 28, which is cut to 24.
  EXPECT_EQ(s.stepper->getValue(), 24) << "held at the maximum";
  EXPECT_EQ(s.shown(), "24");
  // Six presses of 4 bring 24 down to 0, and the last two push against the bound.
  for (int i = 0; i < 8; ++i) s.clickMinus();
  EXPECT_EQ(s.stepper->getValue(), 0) << "held at the minimum";
  // 1 + 2 + 8 = 11 presses with two events each, even where the value did not move.
  EXPECT_EQ(s.screen->events.size(), 22u) << "every press reports, also at a bound";
}

TEST(FlxUINumericStepper, ValuesSetByCodeAreClampedAndSilent) {
  StepperScreen s(1, 5, 0, 10, 0);
  s.stepper->setValue(42);
  EXPECT_EQ(s.stepper->getValue(), 10);
  s.stepper->setValue(-1);
  EXPECT_EQ(s.stepper->getValue(), 0);
  s.stepper->setValue(7);
  s.stepper->setMax(6);
  EXPECT_EQ(s.stepper->getValue(), 6) << "moving a bound moves the value";
  // The minimum of 8 is now above the maximum of 6, so no value satisfies both.
  s.stepper->setMin(8);
  EXPECT_EQ(s.stepper->getValue(), 6) << "with crossed bounds the maximum wins";
  // Comparisons with NaN are false, so a plain clamp might let it through. The old value has to
  // stay.
  s.stepper->setValue(std::nan(""));
  EXPECT_EQ(s.stepper->getValue(), 6);
  s.h.step();
  EXPECT_TRUE(s.screen->events.empty());
}

TEST(FlxUINumericStepper, DecimalsOnlyShapeTheDisplay) {
  struct Case {
    double value;
    int decimals;
    const char* shown;
  };
  // Halves round upward, not away from zero: 150.5 shows as 151 but -2.5 as -2. Trailing zeros are
  // dropped, and a value that rounds to zero shows no minus sign.
  const Case cases[] = {
      {0.1 + 0.2, 1, "0.3"}, {150.5, 0, "151"}, {150.4, 0, "150"}, {12.75, 2, "12.75"},
      {-2.5, 0, "-2"},       {-0.04, 1, "0"},   {1000, 1, "1000"}, {0.125, 2, "0.13"},
  };
  for (const Case& c : cases) {
    StepperScreen s(1, c.value, -1000, 1000, c.decimals);
    EXPECT_EQ(s.shown(), c.shown) << c.value << " with " << c.decimals << " decimals";
    EXPECT_DOUBLE_EQ(s.stepper->getValue(), c.value) << "the stored value is not rounded";
  }
}

TEST(FlxUINumericStepper, TypedNumbersSetTheValue) {
  struct Case {
    const char* typed;
    bool changes;
    double value;
  };
  // Typed into an emptied field of a stepper from -10 to 50 holding 7.
  const Case cases[] = {
      {"12", true, 12},  {"12.5", true, 12.5}, {"99", true, 50},  {"-40", true, -10},
      {"+3", true, 3},   {"4x", true, 4},      {"1.", false, 7},  {"-", false, 7},
      {"abc", false, 7}, {".", false, 7},      {"1e1", true, 10},
  };
  // Out-of-range numbers are clamped, as 99 to 50, and "4x" counts by its leading 4. Text without
  // a number, or one that ends at its decimal point, leaves the 7 alone.
  for (const Case& c : cases) {
    StepperScreen s(1, 7, -10, 50, 1);
    s.focusField();
    // The field shows "7", so one BACKSPACE empties it and the others do nothing.
    for (int i = 0; i < 3; ++i) typeKey(s.h, FlxKey::BACKSPACE);
    s.screen->events.clear();
    // Emptying the field moved the value to the minimum, so 7 is put back. The field has the focus
    // and must stay empty, or the typed text would be added to a "7".
    s.stepper->setValue(7);
    s.h.typeText(c.typed);
    s.h.step();
    EXPECT_EQ(s.stepper->getValue(), c.value) << c.typed;
    if (c.changes) {
      EXPECT_EQ(s.screen->eventNames(),
                (std::vector<std::string>{"edit_numeric_stepper", "change_numeric_stepper"}))
          << c.typed;
    } else {
      EXPECT_TRUE(s.screen->events.empty()) << c.typed;
    }
    EXPECT_EQ(s.shown(), c.typed) << "the field keeps what was typed while focused";
  }
}

TEST(FlxUINumericStepper, AnEmptiedFieldMeansTheMinimumAndLeavingShowsTheValue) {
  StepperScreen s(1, 16, 4, 999, 0);
  s.focusField();
  typeKey(s.h, FlxKey::BACKSPACE);
  // The value is clamped while the field still reads "1", so the user can go on typing toward a
  // larger number.
  EXPECT_EQ(s.stepper->getValue(), 4) << "\"1\" is below the minimum";
  typeKey(s.h, FlxKey::BACKSPACE);
  EXPECT_EQ(s.stepper->getValue(), 4);
  EXPECT_EQ(s.shown(), "");
  s.h.typeText("2000");
  s.h.step();
  EXPECT_EQ(s.stepper->getValue(), 999);
  EXPECT_EQ(s.shown(), "2000");
  // Leaving the field replaces the typed "2000" with the clamped value.
  clickAndSettle(s.h, 700, 700);  // the focus goes
  EXPECT_EQ(s.shown(), "999");

  s.focusField();
  // Three presses clear "999", so the "3" typed next stands alone and is raised to the minimum of
  // 4.
  for (int i = 0; i < 3; ++i) typeKey(s.h, FlxKey::BACKSPACE);
  s.h.typeText("3");
  s.h.step();
  typeKey(s.h, FlxKey::ENTER);
  EXPECT_EQ(s.shown(), "4") << "ENTER shows the value the typing gave";
  // ENTER refreshes the text without giving up the focus, unlike a click elsewhere.
  EXPECT_TRUE(s.stepper->text_field()->hasFocus());
}

}  // namespace
