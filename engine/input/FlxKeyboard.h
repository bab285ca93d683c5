#pragma once
// FlxG::keys: the state of every key by the framework's key code.
#include <array>
#include <vector>

#include "input/FlxInputDeviceManager.h"

enum class FlxInputState : int { JUST_RELEASED = -1, RELEASED = 0, PRESSED = 1, JUST_PRESSED = 2 };

class FlxKeyboard : public FlxInputManager {
 public:
  static constexpr int NUM_KEYS = 512;

  bool enabled = true;

  // Platform events (from the stage).
  void onKeyDown(int code);
  void onKeyUp(int code);

  void update() override;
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
  int firstPressed() const;
  int firstJustPressed() const;
  int firstJustReleased() const;
  std::vector<int> getIsDown() const;

 private:
  struct Key {
    FlxInputState current = FlxInputState::RELEASED;
    FlxInputState last = FlxInputState::RELEASED;
  };
  static bool valid(int code) { return code >= 0 && code < NUM_KEYS; }
  std::array<Key, NUM_KEYS> keys_{};
};
