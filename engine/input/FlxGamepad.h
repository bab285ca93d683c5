#pragma once
// One game controller. Its raw buttons and axes are set from SDL's game
// controller (or by a test) and each input step turns them into the input
// state machine per FlxGamepadInputID. Axes and triggers count as pressed
// while |value| is above the dead zone: the left stick's four directions
// feed LEFT_STICK_DIGITAL_*, the triggers LEFT/RIGHT_TRIGGER(_BUTTON).
#include <array>
#include <string>
#include <vector>

#include "input/FlxGamepadInputID.h"
#include "input/FlxInput.h"

struct _SDL_GameController;

class FlxGamepad {
 public:
  // Axes in SDL's order.
  enum Axis { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y, TRIGGER_LEFT, TRIGGER_RIGHT, AXIS_COUNT };
  static constexpr double DEFAULT_DEAD_ZONE = 0.15;

  FlxGamepad(int id, std::string name);

  int id;
  std::string name;
  bool connected = true;
  bool active = true;
  // Below this an axis reads as released; the manager's globalDeadZone
  // wins when set.
  double deadZone = DEFAULT_DEAD_ZONE;

  // Raw state (SDL or a test).
  void setButton(int inputId, bool down);
  void setAxis(Axis axis, double value);
  double getAxis(Axis axis) const { return axes_[axis]; }
  // The stick's x and y, 0 inside the dead zone.
  double getXAxis(int stickId) const;
  double getYAxis(int stickId) const;

  void update(double effectiveDeadZone);
  // Everything straight to RELEASED.
  void reset();

  bool checkStatus(int inputId, FlxInputState state) const;
  bool pressed(int inputId) const { return checkStatus(inputId, FlxInputState::PRESSED); }
  bool justPressed(int inputId) const { return checkStatus(inputId, FlxInputState::JUST_PRESSED); }
  bool justReleased(int inputId) const {
    return checkStatus(inputId, FlxInputState::JUST_RELEASED);
  }
  bool released(int inputId) const { return checkStatus(inputId, FlxInputState::RELEASED); }
  bool anyPressed(const std::vector<int>& ids) const;
  bool anyJustPressed(const std::vector<int>& ids) const;
  bool anyJustReleased(const std::vector<int>& ids) const;
  // Any button or axis past its dead zone.
  bool anyInput() const;
  int firstPressedID() const;
  int firstJustPressedID() const;

  // SDL's controller behind this pad (none for a virtual one).
  _SDL_GameController* controller = nullptr;
  int instanceId = -1;

 private:
  bool valid(int inputId) const { return inputId >= 0 && inputId < FlxGamepadInputID::COUNT; }
  double filtered(Axis axis) const;
  std::array<FlxInput, FlxGamepadInputID::COUNT> inputs_{};
  std::array<bool, FlxGamepadInputID::COUNT> raw_{};
  std::array<double, AXIS_COUNT> axes_{};
  double lastDeadZone_ = DEFAULT_DEAD_ZONE;
};
