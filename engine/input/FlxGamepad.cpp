#include "input/FlxGamepad.h"

#include <cmath>

#include "input/CodeNames.h"

using ID = FlxGamepadInputID;

FlxGamepad::FlxGamepad(int id_, std::string name_) : id(id_), name(std::move(name_)) {}

void FlxGamepad::setButton(int inputId, bool down) {
  if (valid(inputId)) raw_[inputId] = down;
}

void FlxGamepad::setAxis(Axis axis, double value) {
  if (axis >= 0 && axis < AXIS_COUNT) axes_[axis] = value;
}

double FlxGamepad::filtered(Axis axis) const {
  double v = axes_[axis];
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
  // Analog controls read as buttons past the dead zone.
  auto past = [dz](double v) { return std::fabs(v) > dz; };
  std::array<bool, ID::COUNT> down = raw_;
  down[ID::LEFT_TRIGGER] = down[ID::LEFT_TRIGGER_BUTTON] = past(axes_[TRIGGER_LEFT]);
  down[ID::RIGHT_TRIGGER] = down[ID::RIGHT_TRIGGER_BUTTON] = past(axes_[TRIGGER_RIGHT]);
  down[ID::LEFT_STICK_DIGITAL_UP] = axes_[LEFT_Y] < -dz;
  down[ID::LEFT_STICK_DIGITAL_DOWN] = axes_[LEFT_Y] > dz;
  down[ID::LEFT_STICK_DIGITAL_LEFT] = axes_[LEFT_X] < -dz;
  down[ID::LEFT_STICK_DIGITAL_RIGHT] = axes_[LEFT_X] > dz;
  down[ID::RIGHT_STICK_DIGITAL_UP] = axes_[RIGHT_Y] < -dz;
  down[ID::RIGHT_STICK_DIGITAL_DOWN] = axes_[RIGHT_Y] > dz;
  down[ID::RIGHT_STICK_DIGITAL_LEFT] = axes_[RIGHT_X] < -dz;
  down[ID::RIGHT_STICK_DIGITAL_RIGHT] = axes_[RIGHT_X] > dz;
  for (int i = 0; i < ID::COUNT; ++i) inputs_[i].poll(down[i]);
}

void FlxGamepad::reset() {
  for (FlxInput& in : inputs_) in.reset();
}

bool FlxGamepad::checkStatus(int inputId, FlxInputState state) const {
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
  for (int i = 0; i < ID::COUNT; ++i)
    if (inputs_[i].pressed()) return i;
  return ID::NONE;
}

int FlxGamepad::firstJustPressedID() const {
  for (int i = 0; i < ID::COUNT; ++i)
    if (inputs_[i].justPressed()) return i;
  return ID::NONE;
}
