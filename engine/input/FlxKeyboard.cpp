/*
 * Keeps one input state per key code and a queue of typing, both fed by platform events and aged
 * once per step. Events change keys_ and pendingTyping_ at once, while update() moves the states
 * on and publishes the queue as typed_. The state queries funnel through checkStatus() or first(),
 * so ANY and out-of-range codes are handled in one place.
 */
#include "input/FlxKeyboard.h"

#include "input/CodeNames.h"
#include "input/FlxKey.h"

// The range check also turns away NONE and ANY, which are negative and would index outside keys_.
void FlxKeyboard::onKeyDown(int code) {
  if (!enabled || !valid(code)) return;
  keys_[code].press();
  pendingTyping_.push_back({{}, code});
}

void FlxKeyboard::onKeyUp(int code) {
  // A tap shorter than a frame still reads as pressed for one step.
  if (enabled && valid(code)) keys_[code].releaseAfterSeen();
}

// The keyCode of -1 marks the entry as text, where a key-down has a code and empty text.
void FlxKeyboard::onText(const std::string& utf8) {
  if (enabled && !utf8.empty()) pendingTyping_.push_back({utf8, -1});
}

void FlxKeyboard::update() {
  for (FlxInput& k : keys_) k.update();
  // Typing is handed over whole, so a reader sees one step's batch. The clear() is needed because
  // a moved-from vector has no guaranteed content.
  typed_ = std::move(pendingTyping_);
  pendingTyping_.clear();
}

void FlxKeyboard::reset() {
  // Uses release() and not the reset() that FlxMouse uses, so game code still sees the keys go up.
  for (FlxInput& k : keys_) k.release();
  pendingTyping_.clear();
  typed_.clear();
}

int FlxKeyboard::first(FlxInputState status) const {
  for (int i = 0; i < NUM_KEYS; ++i)
    if (keys_[i].hasState(status)) return i;
  return -1;
}

bool FlxKeyboard::checkStatus(int code, FlxInputState status) const {
  // ANY means at least one key has the status. With RELEASED it is true as soon as a single key is
  // up, not when all are.
  if (code == FlxKey::ANY) return first(status) >= 0;
  if (!valid(code)) return false;
  return keys_[code].hasState(status);
}

bool FlxKeyboard::pressed(int code) const {
  return checkStatus(code, FlxInputState::PRESSED);
}
bool FlxKeyboard::justPressed(int code) const {
  return checkStatus(code, FlxInputState::JUST_PRESSED);
}
bool FlxKeyboard::justReleased(int code) const {
  return checkStatus(code, FlxInputState::JUST_RELEASED);
}
bool FlxKeyboard::released(int code) const {
  return checkStatus(code, FlxInputState::RELEASED);
}

bool FlxKeyboard::anyPressed(const std::vector<int>& codes) const {
  // Each code goes through pressed(), so ANY may stand in the list.
  return vexa::input::anyOf(codes, [this](int c) { return pressed(c); });
}
bool FlxKeyboard::anyJustPressed(const std::vector<int>& codes) const {
  return vexa::input::anyOf(codes, [this](int c) { return justPressed(c); });
}
bool FlxKeyboard::anyJustReleased(const std::vector<int>& codes) const {
  return vexa::input::anyOf(codes, [this](int c) { return justReleased(c); });
}
bool FlxKeyboard::anyPressedAtAll() const {
  return firstPressed() >= 0;
}
bool FlxKeyboard::anyJustPressedAtAll() const {
  return firstJustPressed() >= 0;
}
bool FlxKeyboard::anyJustReleasedAtAll() const {
  return firstJustReleased() >= 0;
}

int FlxKeyboard::firstPressed() const {
  return first(FlxInputState::PRESSED);
}
int FlxKeyboard::firstJustPressed() const {
  return first(FlxInputState::JUST_PRESSED);
}
int FlxKeyboard::firstJustReleased() const {
  return first(FlxInputState::JUST_RELEASED);
}

// Codes come out in ascending order, not in the order the keys were pressed.
std::vector<int> FlxKeyboard::getIsDown() const {
  std::vector<int> down;
  for (int i = 0; i < NUM_KEYS; ++i)
    if (keys_[i].pressed()) down.push_back(i);
  return down;
}
