#pragma once
// One button's state machine, shared by keys, mouse buttons and gamepad
// buttons. A press or release from the platform lands in `current`; each
// input step turns a JUST_ state into its lasting one once it has been
// seen for a whole step. Through release() a press and release between two
// steps reads only as just released; releaseAfterSeen() (keys) keeps such a
// tap pressed for the next step and lets it go in the one after.
enum class FlxInputState : int { JUST_RELEASED = -1, RELEASED = 0, PRESSED = 1, JUST_PRESSED = 2 };

struct FlxInput {
  FlxInputState current = FlxInputState::RELEASED;
  FlxInputState last = FlxInputState::RELEASED;

  bool pressed() const {
    return current == FlxInputState::PRESSED || current == FlxInputState::JUST_PRESSED;
  }
  bool released() const { return !pressed(); }
  bool justPressed() const { return current == FlxInputState::JUST_PRESSED; }
  bool justReleased() const { return current == FlxInputState::JUST_RELEASED; }

  // Set while a tap's release waits for the step after the one that shows
  // its press; a new press before then cancels it (the key is down again).
  bool releasePending = false;

  // A press while already down (auto-repeat) stays PRESSED.
  void press() {
    if (releasePending) {
      releasePending = false;
      return;
    }
    last = current;
    current = pressed() ? FlxInputState::PRESSED : FlxInputState::JUST_PRESSED;
  }
  void release() {
    releasePending = false;
    last = current;
    current = pressed() ? FlxInputState::JUST_RELEASED : FlxInputState::RELEASED;
  }
  // A release that lets a press no step has seen yet count first: the
  // release then lands at the step after the one that shows the press.
  void releaseAfterSeen() {
    if (current == FlxInputState::JUST_PRESSED && last != FlxInputState::JUST_PRESSED)
      releasePending = true;
    else
      release();
  }
  void update() {
    if (releasePending && last == FlxInputState::JUST_PRESSED) release();
    if (last == FlxInputState::JUST_RELEASED && current == FlxInputState::JUST_RELEASED)
      current = FlxInputState::RELEASED;
    else if (last == FlxInputState::JUST_PRESSED && current == FlxInputState::JUST_PRESSED)
      current = FlxInputState::PRESSED;
    last = current;
  }
  // One step of a polled control (gamepad button, wheel direction): apply
  // the level seen now, then age, so a new press reads JUST_PRESSED for
  // exactly this step.
  void poll(bool down) {
    if (down && !pressed())
      press();
    else if (!down && pressed())
      release();
    update();
  }
  // Straight to RELEASED, with no just-released step.
  void reset() {
    releasePending = false;
    current = FlxInputState::RELEASED;
    last = FlxInputState::RELEASED;
  }
  // PRESSED includes JUST_PRESSED and RELEASED includes JUST_RELEASED;
  // the JUST_ states are exact.
  bool hasState(FlxInputState state) const {
    switch (state) {
      case FlxInputState::PRESSED:
        return pressed();
      case FlxInputState::RELEASED:
        return released();
      default:
        return current == state;
    }
  }
};
