#pragma once
// Input actions: a named action fed by any number of inputs (keys, gamepad
// buttons, mouse buttons, the wheel), each with the trigger state it
// answers to. check() evaluates the inputs last to first at most once per
// frame (FlxG::game->frameCount()) and answers later calls in the same
// frame from that result.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/FlxInput.h"

class FlxAction;
class FlxActionDigital;

enum class FlxInputDevice { KEYBOARD, MOUSE, MOUSE_WHEEL, GAMEPAD, OTHER };
const char* toString(FlxInputDevice device);

// Which gamepad an input reads.
struct FlxInputDeviceID {
  static constexpr int ALL = -1;
  static constexpr int FIRST_ACTIVE = -2;
  static constexpr int NONE = -3;
};

class FlxActionInput {
 public:
  FlxActionInput(FlxInputDevice device, int inputID, FlxInputState trigger, int deviceID);
  virtual ~FlxActionInput() = default;

  FlxInputDevice device;
  int inputID;
  FlxInputState trigger;
  int deviceID;

  // Runs once per evaluation of the action, before check().
  virtual void update() {}
  virtual bool check(const FlxAction& action) const = 0;
};
using FlxActionInputPtr = std::shared_ptr<FlxActionInput>;

// Reads FlxG::keys.
class FlxActionInputDigitalKeyboard : public FlxActionInput {
 public:
  FlxActionInputDigitalKeyboard(int key, FlxInputState trigger);
  bool check(const FlxAction& action) const override;
};

// Keeps its own state machine, fed by the chosen pad on each evaluation.
class FlxActionInputDigitalGamepad : public FlxActionInput {
 public:
  FlxActionInputDigitalGamepad(int inputID, FlxInputState trigger,
                               int gamepadID = FlxInputDeviceID::FIRST_ACTIVE);
  void update() override;
  bool check(const FlxAction& action) const override;

 private:
  FlxInput state_;
};

// Reads FlxG::mouse (0 left, 1 middle, 2 right).
class FlxActionInputDigitalMouse : public FlxActionInput {
 public:
  FlxActionInputDigitalMouse(int button, FlxInputState trigger);
  bool check(const FlxAction& action) const override;
};

// The wheel turned towards (positive) or away from the user, as a button.
class FlxActionInputDigitalMouseWheel : public FlxActionInput {
 public:
  FlxActionInputDigitalMouseWheel(bool positive, FlxInputState trigger);
  void update() override;
  bool check(const FlxAction& action) const override;

 private:
  bool positive_;
  FlxInput state_;
};

class FlxAction {
 public:
  explicit FlxAction(std::string name = "");
  virtual ~FlxAction() = default;

  std::string name;
  // Inputs in the order added; the same object is held once, equal ones
  // may repeat.
  std::vector<FlxActionInputPtr> inputs;
  bool triggered = false;

  // Adds the input unless this very object is already held.
  void add(const FlxActionInputPtr& input);
  // Takes the input out (it is not destroyed).
  void remove(const FlxActionInputPtr& input);
  void removeAll();

  virtual bool check() = 0;
  // The per-step check of an action manager.
  void update() { check(); }
};

class FlxActionDigital : public FlxAction {
 public:
  using Callback = std::function<void(FlxActionDigital&)>;
  explicit FlxActionDigital(std::string name = "", Callback callback = {});

  // Runs on every evaluation that comes out true.
  Callback callback;

  FlxActionDigital& addKey(int key, FlxInputState trigger);
  FlxActionDigital& addGamepad(int inputID, FlxInputState trigger,
                               int gamepadID = FlxInputDeviceID::FIRST_ACTIVE);
  FlxActionDigital& addMouse(int button, FlxInputState trigger);
  FlxActionDigital& addMouseWheel(bool positive, FlxInputState trigger);
  FlxActionDigital& addInput(const FlxActionInputPtr& input, FlxInputState trigger);

  bool check() override;

 private:
  long long checkedFrame_ = -1;
};
using FlxActionDigitalPtr = std::shared_ptr<FlxActionDigital>;
