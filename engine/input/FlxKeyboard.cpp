#include "input/FlxKeyboard.h"

void FlxKeyboard::onKeyDown(int code) {
  if (!enabled || !valid(code)) return;
  Key& k = keys_[code];
  // A held key (auto-repeat) never fires justPressed again.
  k.current = (k.current == FlxInputState::PRESSED || k.current == FlxInputState::JUST_PRESSED)
                  ? FlxInputState::PRESSED
                  : FlxInputState::JUST_PRESSED;
}

void FlxKeyboard::onKeyUp(int code) {
  if (!enabled || !valid(code)) return;
  Key& k = keys_[code];
  if (k.current == FlxInputState::PRESSED || k.current == FlxInputState::JUST_PRESSED)
    k.current = FlxInputState::JUST_RELEASED;
  else
    k.current = FlxInputState::RELEASED;
}

void FlxKeyboard::update() {
  for (Key& k : keys_) {
    if (k.last == FlxInputState::JUST_RELEASED && k.current == FlxInputState::JUST_RELEASED)
      k.current = FlxInputState::RELEASED;
    else if (k.last == FlxInputState::JUST_PRESSED && k.current == FlxInputState::JUST_PRESSED)
      k.current = FlxInputState::PRESSED;
    k.last = k.current;
  }
}

void FlxKeyboard::reset() {
  for (Key& k : keys_) {
    // A held key reads justReleased in the next step.
    if (k.current == FlxInputState::PRESSED || k.current == FlxInputState::JUST_PRESSED)
      k.current = FlxInputState::JUST_RELEASED;
    else
      k.current = FlxInputState::RELEASED;
    k.last = FlxInputState::RELEASED;
  }
}

bool FlxKeyboard::checkStatus(int code, FlxInputState status) const {
  if (!valid(code)) return false;
  FlxInputState s = keys_[code].current;
  switch (status) {
    case FlxInputState::PRESSED:
      return s == FlxInputState::PRESSED || s == FlxInputState::JUST_PRESSED;
    case FlxInputState::RELEASED:
      return s == FlxInputState::RELEASED || s == FlxInputState::JUST_RELEASED;
    default:
      return s == status;
  }
}

bool FlxKeyboard::pressed(int code) const { return checkStatus(code, FlxInputState::PRESSED); }
bool FlxKeyboard::justPressed(int code) const {
  return checkStatus(code, FlxInputState::JUST_PRESSED);
}
bool FlxKeyboard::justReleased(int code) const {
  return checkStatus(code, FlxInputState::JUST_RELEASED);
}
bool FlxKeyboard::released(int code) const { return checkStatus(code, FlxInputState::RELEASED); }

bool FlxKeyboard::anyPressed(const std::vector<int>& codes) const {
  for (int c : codes)
    if (pressed(c)) return true;
  return false;
}
bool FlxKeyboard::anyJustPressed(const std::vector<int>& codes) const {
  for (int c : codes)
    if (justPressed(c)) return true;
  return false;
}
bool FlxKeyboard::anyJustReleased(const std::vector<int>& codes) const {
  for (int c : codes)
    if (justReleased(c)) return true;
  return false;
}
bool FlxKeyboard::anyPressedAtAll() const { return firstPressed() >= 0; }
bool FlxKeyboard::anyJustPressedAtAll() const { return firstJustPressed() >= 0; }

int FlxKeyboard::firstPressed() const {
  for (int i = 0; i < NUM_KEYS; ++i)
    if (pressed(i)) return i;
  return -1;
}
int FlxKeyboard::firstJustPressed() const {
  for (int i = 0; i < NUM_KEYS; ++i)
    if (justPressed(i)) return i;
  return -1;
}
int FlxKeyboard::firstJustReleased() const {
  for (int i = 0; i < NUM_KEYS; ++i)
    if (justReleased(i)) return i;
  return -1;
}
std::vector<int> FlxKeyboard::getIsDown() const {
  std::vector<int> down;
  for (int i = 0; i < NUM_KEYS; ++i)
    if (pressed(i)) down.push_back(i);
  return down;
}
