#pragma once
// One game controller. Its raw buttons and axes are set from SDL's game
// controller (or by a test) and each input step turns them into the input
// state machine per FlxGamepadInputID. Axes and triggers count as pressed
// while |value| is above the dead zone: the left stick's four directions
// feed LEFT_STICK_DIGITAL_*, the triggers LEFT/RIGHT_TRIGGER(_BUTTON).
// A button pressed, or a stick or trigger pushed, and let go again between
// two steps reads as pressed in the next step and released in the one after.
#include <array>
#include <limits>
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

  // Raw state (SDL's events and polls, or a test).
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
  // The next step sees only what is set after this one.
  void forgetBetweenSteps();
  static std::array<double, AXIS_COUNT> filled(double v) {
    std::array<double, AXIS_COUNT> a;
    a.fill(v);
    return a;
  }
  std::array<FlxInput, FlxGamepadInputID::COUNT> inputs_{};
  std::array<bool, FlxGamepadInputID::COUNT> raw_{};
  // Buttons that went down since the last step, even if already up again.
  std::array<bool, FlxGamepadInputID::COUNT> wentDown_{};
  std::array<double, AXIS_COUNT> axes_{};
  // The lowest and highest value each axis was set to since the last step
  // (infinities when it was not set); the level held now counts as well.
  std::array<double, AXIS_COUNT> axisLow_ = filled(std::numeric_limits<double>::infinity());
  std::array<double, AXIS_COUNT> axisHigh_ = filled(-std::numeric_limits<double>::infinity());
  double lastDeadZone_ = DEFAULT_DEAD_ZONE;
};
