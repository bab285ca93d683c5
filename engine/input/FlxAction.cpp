/*
 * Ties named actions to keys, buttons, pads and the wheel. Keyboard and mouse button inputs ask
 * FlxG for their state directly, while gamepad and wheel inputs keep a state of their own that
 * update() must feed before check() reads it. FlxActionDigital::check drives both steps for its
 * inputs, at most once per game frame, and then runs the callback. It should therefore be called
 * every frame, or the states kept by the inputs lag behind the devices.
 */
#include "input/FlxAction.h"

#include <algorithm>

#include "core/FlxG.h"
#include "core/FlxGame.h"

const char* toString(FlxInputDevice device) {
  switch (device) {
    case FlxInputDevice::KEYBOARD:
      return "KEYBOARD";
    case FlxInputDevice::MOUSE:
      return "MOUSE";
    case FlxInputDevice::MOUSE_WHEEL:
      return "MOUSE_WHEEL";
    case FlxInputDevice::GAMEPAD:
      return "GAMEPAD";
    case FlxInputDevice::OTHER:
      return "OTHER";
  }
  // Reached only by a value outside the enumerators.
  return "OTHER";
}

FlxActionInput::FlxActionInput(FlxInputDevice device_, int inputID_, FlxInputState trigger_,
                               int deviceID_)
    : device(device_), inputID(inputID_), trigger(trigger_), deviceID(deviceID_) {}

FlxActionInputDigitalKeyboard::FlxActionInputDigitalKeyboard(int key, FlxInputState trigger)
    : FlxActionInput(FlxInputDevice::KEYBOARD, key, trigger, FlxInputDeviceID::ALL) {}

bool FlxActionInputDigitalKeyboard::check(const FlxAction&) const {
  return FlxG::keys.checkStatus(inputID, trigger);
}

FlxActionInputDigitalGamepad::FlxActionInputDigitalGamepad(int inputID, FlxInputState trigger,
                                                           int gamepadID)
    : FlxActionInput(FlxInputDevice::GAMEPAD, inputID, trigger, gamepadID) {}

// ALL accepts the button from any pad, NONE never reads as down, and other ids pick one pad. A pad
// that is not there counts as not pressed, so losing it reads as a release.
void FlxActionInputDigitalGamepad::update() {
  bool down = false;
  if (deviceID == FlxInputDeviceID::ALL) {
    down = FlxG::gamepads.anyPressed(inputID);
  } else if (deviceID != FlxInputDeviceID::NONE) {
    FlxGamepad* pad = deviceID == FlxInputDeviceID::FIRST_ACTIVE
                          ? FlxG::gamepads.getFirstActiveGamepad()
                          : FlxG::gamepads.getByID(deviceID);
    down = pad && pad->pressed(inputID);
  }
  // Polled on every path, also with false, since the state needs to see the button go up as well.
  state_.poll(down);
}

bool FlxActionInputDigitalGamepad::check(const FlxAction&) const {
  return state_.hasState(trigger);
}

FlxActionInputDigitalMouse::FlxActionInputDigitalMouse(int button, FlxInputState trigger)
    : FlxActionInput(FlxInputDevice::MOUSE, button, trigger, FlxInputDeviceID::ALL) {}

bool FlxActionInputDigitalMouse::check(const FlxAction&) const {
  return FlxG::mouse.checkStatus(inputID, trigger);
}

FlxActionInputDigitalMouseWheel::FlxActionInputDigitalMouseWheel(bool positive,
                                                                 FlxInputState trigger)
    : FlxActionInput(FlxInputDevice::MOUSE_WHEEL, positive ? 1 : -1, trigger,
                     FlxInputDeviceID::ALL),
      positive_(positive) {}

void FlxActionInputDigitalMouseWheel::update() {
  // Treats wheel movement in the chosen direction as a held button; a frame without such movement
  // counts as released.
  state_.poll(positive_ ? FlxG::mouse.wheel > 0 : FlxG::mouse.wheel < 0);
}

bool FlxActionInputDigitalMouseWheel::check(const FlxAction&) const {
  return state_.hasState(trigger);
}

FlxAction::FlxAction(std::string name_) : name(std::move(name_)) {}

void FlxAction::add(const FlxActionInputPtr& input) {
  // Compares pointers, not bindings: the same object is added once, but two separate inputs for
  // one key are both kept.
  if (!input || std::find(inputs.begin(), inputs.end(), input) != inputs.end()) return;
  inputs.push_back(input);
}

void FlxAction::remove(const FlxActionInputPtr& input) {
  auto it = std::find(inputs.begin(), inputs.end(), input);
  if (it != inputs.end()) inputs.erase(it);
}

void FlxAction::removeAll() {
  inputs.clear();
}

FlxActionDigital::FlxActionDigital(std::string name_, Callback callback_)
    : FlxAction(std::move(name_)), callback(std::move(callback_)) {}

// Makes a new input on each call and returns the action, so that bindings can be chained.
FlxActionDigital& FlxActionDigital::addKey(int key, FlxInputState trigger) {
  add(std::make_shared<FlxActionInputDigitalKeyboard>(key, trigger));
  return *this;
}

FlxActionDigital& FlxActionDigital::addGamepad(int inputID, FlxInputState trigger, int gamepadID) {
  add(std::make_shared<FlxActionInputDigitalGamepad>(inputID, trigger, gamepadID));
  return *this;
}

FlxActionDigital& FlxActionDigital::addMouse(int button, FlxInputState trigger) {
  add(std::make_shared<FlxActionInputDigitalMouse>(button, trigger));
  return *this;
}

FlxActionDigital& FlxActionDigital::addMouseWheel(bool positive, FlxInputState trigger) {
  add(std::make_shared<FlxActionInputDigitalMouseWheel>(positive, trigger));
  return *this;
}

FlxActionDigital& FlxActionDigital::addInput(const FlxActionInputPtr& input,
                                             FlxInputState trigger) {
  // Changes the shared input object itself, so other actions holding it get the new trigger too,
  // even when add() then skips it as a duplicate.
  if (input) input->trigger = trigger;
  add(input);
  return *this;
}

bool FlxActionDigital::check() {
  // Without a game the frame is -1, which turns off the once-per-frame rule below, and every call
  // polls afresh.
  long long frame = FlxG::game ? FlxG::game->frameCount() : -1;
  // A second call in the same frame returns the stored result without running the callback;
  // polling again would make a fresh press look like an old one.
  if (frame >= 0 && frame == checkedFrame_) return triggered;
  // Stored before the callback runs, so with a game present a callback that calls check() gets the
  // result instead of recursing.
  checkedFrame_ = frame;
  triggered = false;
  // A copy: a callback may rebind.
  auto current = inputs;
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    (*it)->update();
    // There is no early exit after a match, because the remaining inputs still need their update()
    // for this frame.
    if ((*it)->check(*this)) triggered = true;
  }
  // Runs once, however many inputs matched.
  if (triggered && callback) callback(*this);
  return triggered;
}
