/*
 * Turns raw button levels and axis values into per-id press states. Setters may run many times
 * between steps; they store the current level and also remember presses and axis extremes.
 * update() folds both into one down flag per id, polls the state machines with it and then clears
 * the memory, so the queries answer from the last step and not from the raw values. The stick
 * getters differ: they read the current axis value, filtered by the dead zone of the last step.
 */
#include "input/FlxGamepad.h"

#include <cmath>
#include <limits>

#include "input/CodeNames.h"

using ID = FlxGamepadInputID;

FlxGamepad::FlxGamepad(int id_, std::string name_) : id(id_), name(std::move(name_)) {}

void FlxGamepad::setButton(int inputId, bool down) {
  if (!valid(inputId)) return;
  raw_[inputId] = down;
  // Only a press is latched. A later release clears raw_ but not this flag, so the tap survives
  // until update().
  if (down) wentDown_[inputId] = true;
}

void FlxGamepad::setAxis(Axis axis, double value) {
  if (axis < 0 || axis >= AXIS_COUNT) return;
  axes_[axis] = value;
  axisLow_[axis] = std::fmin(axisLow_[axis], value);
  axisHigh_[axis] = std::fmax(axisHigh_[axis], value);
}

double FlxGamepad::filtered(Axis axis) const {
  double v = axes_[axis];
  // The value is cut off, not rescaled: with a dead zone of 0.15, an input of 0.15 gives 0 and 0.2
  // gives 0.2.
  return std::fabs(v) > lastDeadZone_ ? v : 0;
}

double FlxGamepad::getXAxis(int stickId) const {
  return filtered(stickId == ID::RIGHT_ANALOG_STICK ? RIGHT_X : LEFT_X);
}

double FlxGamepad::getYAxis(int stickId) const {
  return filtered(stickId == ID::RIGHT_ANALOG_STICK ? RIGHT_Y : LEFT_Y);
}

void FlxGamepad::update(double dz) {
  lastDeadZone_ = dz;
  // What was down at any time since the last step counts as down now: a
  // tap between two steps is seen once, and released in the step after.
  std::array<bool, ID::COUNT> down;
  for (int i = 0; i < ID::COUNT; ++i) down[i] = raw_[i] || wentDown_[i];
  // Analog controls read as buttons past the dead zone.
  auto below = [&](Axis a) { return std::fmin(axisLow_[a], axes_[a]) < -dz; };
  // A stick flicked to 0.8 and back to 0 leaves a high of 0.8, which passes 0.15. In the next step
  // the high is minus infinity, so the held 0 decides and the control is released.
  auto above = [&](Axis a) { return std::fmax(axisHigh_[a], axes_[a]) > dz; };
  // The axis overwrites whatever setButton() stored for these ids.
  down[ID::LEFT_TRIGGER] = down[ID::LEFT_TRIGGER_BUTTON] =
      above(TRIGGER_LEFT) || below(TRIGGER_LEFT);
  down[ID::RIGHT_TRIGGER] = down[ID::RIGHT_TRIGGER_BUTTON] =
      above(TRIGGER_RIGHT) || below(TRIGGER_RIGHT);
  down[ID::LEFT_STICK_DIGITAL_UP] = below(LEFT_Y);
  down[ID::LEFT_STICK_DIGITAL_DOWN] = above(LEFT_Y);
  down[ID::LEFT_STICK_DIGITAL_LEFT] = below(LEFT_X);
  down[ID::LEFT_STICK_DIGITAL_RIGHT] = above(LEFT_X);
  down[ID::RIGHT_STICK_DIGITAL_UP] = below(RIGHT_Y);
  down[ID::RIGHT_STICK_DIGITAL_DOWN] = above(RIGHT_Y);
  down[ID::RIGHT_STICK_DIGITAL_LEFT] = below(RIGHT_X);
  down[ID::RIGHT_STICK_DIGITAL_RIGHT] = above(RIGHT_X);
  for (int i = 0; i < ID::COUNT; ++i) inputs_[i].poll(down[i]);
  forgetBetweenSteps();
}

void FlxGamepad::forgetBetweenSteps() {
  wentDown_.fill(false);
  axisLow_.fill(std::numeric_limits<double>::infinity());
  axisHigh_.fill(-std::numeric_limits<double>::infinity());
}

void FlxGamepad::reset() {
  // Raw levels and axis values stay, so a button still held reads as just pressed at the next
  // update().
  for (FlxInput& in : inputs_) in.reset();
  forgetBetweenSteps();
}

bool FlxGamepad::checkStatus(int inputId, FlxInputState state) const {
  // ANY is negative and would fail valid(), so it is handled first. With RELEASED it is true as
  // soon as one control is up.
  if (inputId == ID::ANY) {
    for (const FlxInput& in : inputs_)
      if (in.hasState(state)) return true;
    return false;
  }
  return valid(inputId) && inputs_[inputId].hasState(state);
}

bool FlxGamepad::anyPressed(const std::vector<int>& ids) const {
  return vexa::input::anyOf(ids, [this](int i) { return pressed(i); });
}
bool FlxGamepad::anyJustPressed(const std::vector<int>& ids) const {
  return vexa::input::anyOf(ids, [this](int i) { return justPressed(i); });
}
bool FlxGamepad::anyJustReleased(const std::vector<int>& ids) const {
  return vexa::input::anyOf(ids, [this](int i) { return justReleased(i); });
}

bool FlxGamepad::anyInput() const {
  for (const FlxInput& in : inputs_)
    if (in.pressed() || in.justReleased()) return true;
  return false;
}

int FlxGamepad::firstPressedID() const {
  // The lowest id wins: a left trigger pulled alone gives LEFT_TRIGGER_BUTTON (15), not
  // LEFT_TRIGGER (17).
  for (int i = 0; i < ID::COUNT; ++i)
    if (inputs_[i].pressed()) return i;
  return ID::NONE;
}

int FlxGamepad::firstJustPressedID() const {
  for (int i = 0; i < ID::COUNT; ++i)
    if (inputs_[i].justPressed()) return i;
  return ID::NONE;
}
