/*
 * Numbers the gamepad controls so that ids from 0 up to COUNT - 1 can index FlxGamepad's
 * per-control arrays, while the negative ids stand for a query and an empty result and must never
 * be used as an index.
 */
#pragma once
// The framework's gamepad control ids and their names.
#include <optional>
#include <string>
#include <string_view>

struct FlxGamepadInputID {
  static constexpr int ANY = -2;
  static constexpr int NONE = -1;
  static constexpr int A = 0, B = 1, X = 2, Y = 3;
  static constexpr int LEFT_SHOULDER = 4, RIGHT_SHOULDER = 5, BACK = 6, START = 7;
  static constexpr int LEFT_STICK_CLICK = 8, RIGHT_STICK_CLICK = 9, GUIDE = 10;
  static constexpr int DPAD_UP = 11, DPAD_DOWN = 12, DPAD_LEFT = 13, DPAD_RIGHT = 14;
  static constexpr int LEFT_TRIGGER_BUTTON = 15, RIGHT_TRIGGER_BUTTON = 16;
  static constexpr int LEFT_TRIGGER = 17, RIGHT_TRIGGER = 18;
  static constexpr int LEFT_ANALOG_STICK = 19, RIGHT_ANALOG_STICK = 20, DPAD = 21;
  static constexpr int TILT_PITCH = 26, TILT_ROLL = 27, POINTER_X = 28, POINTER_Y = 29;
  static constexpr int EXTRA_0 = 30, EXTRA_1 = 31, EXTRA_2 = 32, EXTRA_3 = 33;
  // These run up, right, down, left, while the DPAD ids run up, down, left, right. One fixed
  // offset therefore can't convert between them: up is 23 apart, but left is 24 apart.
  static constexpr int LEFT_STICK_DIGITAL_UP = 34, LEFT_STICK_DIGITAL_RIGHT = 35,
                       LEFT_STICK_DIGITAL_DOWN = 36, LEFT_STICK_DIGITAL_LEFT = 37;
  static constexpr int RIGHT_STICK_DIGITAL_UP = 38, RIGHT_STICK_DIGITAL_RIGHT = 39,
                       RIGHT_STICK_DIGITAL_DOWN = 40, RIGHT_STICK_DIGITAL_LEFT = 41;
  // One past the highest id.
  static constexpr int COUNT = 42;

  static int fromString(std::string_view name);
  static std::optional<std::string> toString(int id);
};
