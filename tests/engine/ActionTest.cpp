/*
 * Tests digital actions, action sets and gamepads by scripting input on a Harness and stepping the
 * game. Input set between two steps is judged in the next step, so the order of input, step and
 * check is what each test is about. Actions are read either directly with check() or by a manager
 * that checks its sets in every step.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "core/FlxG.h"
#include "core/FlxState.h"
#include "harness/Harness.h"
#include "input/FlxActionManager.h"
#include "input/FlxGamepadManager.h"
#include "input/FlxKey.h"

namespace {

using S = FlxInputState;
using ID = FlxGamepadInputID;

// Reads held, just pressed and just released actions of one key, the way
// a screen does, in every update.
struct LaneReader : FlxState {
  // The three actions watch the same keys and differ only in the state they ask for.
  FlxActionDigital held{"up"}, pressed{"up-press"}, released{"up-release"};
  std::vector<std::string> log;
  LaneReader() {
    // Two keys per action: either one is enough to make it fire.
    held.addKey(FlxKey::W, S::PRESSED).addKey(FlxKey::UP, S::PRESSED);
    pressed.addKey(FlxKey::W, S::JUST_PRESSED).addKey(FlxKey::UP, S::JUST_PRESSED);
    released.addKey(FlxKey::W, S::JUST_RELEASED).addKey(FlxKey::UP, S::JUST_RELEASED);
  }
  // Adds one entry per update with fixed places for held, pressed and released, so "HP-" is the
  // first frame of a press. A "!" marks a second read that disagreed with the first.
  void update(double e) override {
    std::string s;
    s += held.check() ? "H" : "-";
    s += pressed.check() ? "P" : "-";
    s += released.check() ? "R" : "-";
    // A second read in the same frame sees the same answer.
    if (held.check() != (s[0] == 'H')) s += "!";
    log.push_back(s);
    FlxState::update(e);
  }
};

// The eight steps give eight entries: one idle, three with W down, two after its release, two for
// the tap on UP. The tap must still show a full press frame although the key is already up when
// the step begins.
TEST(FlxAction, ScriptedPressHeldPressedReleasedInTheRightFrames) {
  Harness h;
  h.start<LaneReader>();
  h.step();
  h.press(FlxKey::W);
  h.step(3);
  h.release(FlxKey::W);
  h.step(2);
  h.press(FlxKey::UP);  // a tap between two frames: pressed in one, released in the next
  h.release(FlxKey::UP);
  h.step(2);
  EXPECT_EQ(h.current<LaneReader>().log,
            (std::vector<std::string>{"---", "HP-", "H--", "H--", "--R", "---", "HP-", "--R"}));
}

// Binds both PRESSED and RELEASED, because a key that is never down could otherwise pass for a
// released one.
TEST(FlxAction, UnknownKeyCodeNeverFires) {
  Harness h;
  h.start<FlxState>();
  FlxActionDigital a("cheat");
  a.addKey(FlxKey::fromString("NOTAKEY"), S::PRESSED);
  a.addKey(FlxKey::fromString("NOTAKEY"), S::RELEASED);
  h.press(FlxKey::A);
  h.step();
  EXPECT_FALSE(a.check());
  EXPECT_EQ(a.inputs.size(), 2u);  // equal inputs are kept side by side
}

TEST(FlxAction, GamepadInputsPerPadAndCallback) {
  Harness h;
  h.start<FlxState>();
  FlxGamepad* pad0 = h.connectGamepad();
  FlxGamepad* pad1 = h.connectGamepad();
  EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 2);
  int calls = 0;
  // Counts its runs through a reference to calls, which shows whether a repeated check() fires the
  // callback again.
  FlxActionDigital accept("accept", [&](FlxActionDigital&) { ++calls; });
  accept.addGamepad(ID::A, S::JUST_PRESSED, 0);
  FlxActionDigital any("any");
  // Bound to all pads, so B on pad1 is enough further down, while accept listens to pad 0 alone.
  any.addGamepad(ID::B, S::PRESSED, FlxInputDeviceID::ALL);
  FlxActionDigital stick("left");
  stick.addGamepad(ID::LEFT_STICK_DIGITAL_LEFT, S::PRESSED, 1);

  pad1->setButton(ID::A, true);  // the other pad
  h.step();
  EXPECT_FALSE(accept.check());
  pad0->setButton(ID::A, true);
  h.step();
  EXPECT_TRUE(accept.check());
  EXPECT_TRUE(accept.check());  // cached: the callback ran once
  EXPECT_EQ(calls, 1);
  h.step();
  EXPECT_FALSE(accept.check());  // held now, no longer just pressed

  pad1->setButton(ID::B, true);
  pad1->setAxis(FlxGamepad::LEFT_X, -0.1);  // inside the dead zone
  h.step();
  EXPECT_TRUE(any.check());
  EXPECT_FALSE(stick.check());
  // The same axis, now past the dead zone, counts as a digital press to the left.
  pad1->setAxis(FlxGamepad::LEFT_X, -0.5);
  h.step();
  EXPECT_TRUE(stick.check());
  // pad1 gave the latest input, so it is the last active pad even though pad0 was used earlier.
  EXPECT_EQ(FlxG::gamepads.lastActive, pad1);
}

// Never calls check() itself: calls can only rise through the manager. A PRESSED input fires in
// every step, so three steps with SPACE down give 3.
TEST(FlxAction, ManagerChecksActiveSetsEveryStep) {
  Harness h;
  h.start<FlxState>();
  auto manager = std::make_shared<FlxActionManager>();
  FlxG::inputs.add(manager);
  int calls = 0;
  auto jump = std::make_shared<FlxActionDigital>("jump", [&](FlxActionDigital&) { ++calls; });
  jump->addKey(FlxKey::SPACE, S::PRESSED).addMouse(0, S::JUST_PRESSED);
  auto set = std::make_shared<FlxActionSet>("player0", std::vector<FlxActionDigitalPtr>{jump});
  // The set already holds jump from its constructor; a duplicate is refused and reported with
  // false.
  EXPECT_FALSE(set->add(jump));
  manager->addActionSet(set);
  h.press(FlxKey::SPACE);
  h.step(3);
  EXPECT_EQ(calls, 3);
  // SPACE is still down here, so the unchanged count comes from the inactive set alone.
  set->active = false;
  h.step();
  EXPECT_EQ(calls, 3);
  set->active = true;
  // With SPACE let go, the fourth call can only come from the mouse button.
  h.release(FlxKey::SPACE);
  h.mouseDown(0);
  h.step();
  EXPECT_EQ(calls, 4);
  // The callback refers to the local calls, so the manager has to leave the shared input list
  // before the test ends.
  FlxG::inputs.remove(manager);
}

TEST(FlxGamepad, StatesDeadZoneAndNames) {
  Harness h;
  h.start<FlxState>();
  FlxGamepad* pad = h.connectGamepad();
  // 0.2 is beyond the starting dead zone but below the 0.5 set next, so the trigger reads as
  // released without having moved.
  pad->setAxis(FlxGamepad::TRIGGER_LEFT, 0.2);
  h.step();
  EXPECT_TRUE(pad->justPressed(ID::LEFT_TRIGGER_BUTTON));
  FlxG::gamepads.globalDeadZone = 0.5;
  h.step();
  EXPECT_TRUE(pad->justReleased(ID::LEFT_TRIGGER));
  EXPECT_DOUBLE_EQ(pad->getXAxis(ID::LEFT_ANALOG_STICK), 0);
  pad->setButton(ID::START, true);
  h.step();
  EXPECT_TRUE(FlxG::gamepads.anyJustPressed(ID::START));
  EXPECT_EQ(FlxG::gamepads.getFirstActiveGamepad(), pad);
  FlxG::gamepads.disconnect(pad);
  EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 0);
  // The pointer to the last active pad must not outlive the pad's connection.
  EXPECT_EQ(FlxG::gamepads.lastActive, nullptr);
  EXPECT_EQ(FlxGamepadInputID::toString(34), "LEFT_STICK_DIGITAL_UP");
  EXPECT_EQ(FlxGamepadInputID::fromString("dpad_left"), 13);
  // An id without a name gives an empty optional rather than a made-up string.
  EXPECT_FALSE(FlxGamepadInputID::toString(23).has_value());
}

// Pressed and let go again between two steps, each control still reads as
// just pressed in the next step and just released in the one after.
TEST(FlxGamepad, TapsBetweenStepsAreSeenOnce) {
  Harness h;
  h.start<FlxState>();
  FlxGamepad* pad = h.connectGamepad();
  // The id by which the SDL events below find this pad; 8, used at the end, matches none.
  pad->instanceId = 7;
  struct Case {
    const char* name;
    int id;
    std::function<void()> tap;
  };
  const Case cases[] = {
      {"button", ID::A,
       [&] {
         pad->setButton(ID::A, true);
         pad->setButton(ID::A, false);
       }},
      {"stick flicked left", ID::LEFT_STICK_DIGITAL_LEFT,
       [&] {
         pad->setAxis(FlxGamepad::LEFT_X, -0.9);
         pad->setAxis(FlxGamepad::LEFT_X, 0);
       }},
      {"trigger pulled", ID::RIGHT_TRIGGER,
       [&] {
         pad->setAxis(FlxGamepad::TRIGGER_RIGHT, 1);
         pad->setAxis(FlxGamepad::TRIGGER_RIGHT, 0);
       }},
      {"button by SDL's events", ID::DPAD_UP,
       [] {
         FlxG::gamepads.onControllerButton(7, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
         FlxG::gamepads.onControllerButton(7, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
       }},
      {"stick by SDL's events", ID::LEFT_STICK_DIGITAL_DOWN,
       [] {
         // SDL's axes run from -32768 to 32767 with down positive on Y, so 30000 is about 0.92 of
         // the way down.
         FlxG::gamepads.onControllerAxis(7, SDL_CONTROLLER_AXIS_LEFTY, 30000);
         FlxG::gamepads.onControllerAxis(7, SDL_CONTROLLER_AXIS_LEFTY, 0);
       }},
  };
  // The cases share one pad. Three steps each bring the control from tap to just released to
  // plainly released, so the next case starts from rest.
  for (const auto& c : cases) {
    c.tap();
    h.step();
    EXPECT_TRUE(pad->justPressed(c.id)) << c.name;
    h.step();
    EXPECT_TRUE(pad->justReleased(c.id)) << c.name;
    h.step();
    EXPECT_TRUE(pad->released(c.id) && !pad->justReleased(c.id)) << c.name;
  }
  // Events of a pad that is not there change nothing.
  FlxG::gamepads.onControllerButton(8, SDL_CONTROLLER_BUTTON_A, true);
  h.step();
  EXPECT_FALSE(pad->pressed(ID::A));
}

}  // namespace
