#pragma once
// FlxG::keys: the state of every key by the framework's key code. Platform
// key events arrive between steps; update() (the input step) ages them. A
// key pressed and released between two steps reads as just pressed in the
// next step and just released in the one after.
// FlxKey::ANY asks about any key; FlxKey::NONE and unknown codes never match.
// Text fields read what was typed since the last step (text from the
// platform's text input, and every key-down, auto-repeat included), in order.
#include <array>
#include <string>
#include <vector>

#include "input/FlxInput.h"
#include "input/FlxInputDeviceManager.h"

class FlxKeyboard : public FlxInputManager {
 public:
  static constexpr int NUM_KEYS = 512;

  bool enabled = true;

  // One piece of typing: text (UTF-8) or a key-down (`keyCode`, text empty).
  struct Typed {
    std::string text;
    int keyCode = -1;
  };

  // Platform events (from the stage). A key-down repeated by the platform
  // counts as typing again but leaves the key pressed.
  void onKeyDown(int code);
  void onKeyUp(int code);
  void onText(const std::string& utf8);

  void update() override;
  // Releases every held key: it reads just released in the next step.
  void reset() override;
  void onFocusLost() override { reset(); }

  bool checkStatus(int code, FlxInputState status) const;
  bool pressed(int code) const;
  bool justPressed(int code) const;
  bool justReleased(int code) const;
  bool released(int code) const;
  bool anyPressed(const std::vector<int>& codes) const;
  bool anyJustPressed(const std::vector<int>& codes) const;
  bool anyJustReleased(const std::vector<int>& codes) const;
  // Any key at all.
  bool anyPressedAtAll() const;
  bool anyJustPressedAtAll() const;
  bool anyJustReleasedAtAll() const;
  // The lowest code in that state, or -1.
  int firstPressed() const;
  int firstJustPressed() const;
  int firstJustReleased() const;
  std::vector<int> getIsDown() const;
  // What was typed before this step, in the order it arrived.
  const std::vector<Typed>& typed() const { return typed_; }

 private:
  static bool valid(int code) { return code >= 0 && code < NUM_KEYS; }
  int first(FlxInputState status) const;
  std::array<FlxInput, NUM_KEYS> keys_{};
  std::vector<Typed> pendingTyping_;
  std::vector<Typed> typed_;
};
