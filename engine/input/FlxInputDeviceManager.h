#pragma once
// FlxG::inputs: every input device in update order (keyboard, mouse,
// gamepads, then anything added later such as the action manager).
#include <memory>
#include <vector>

class FlxInputManager {
 public:
  virtual ~FlxInputManager() = default;
  virtual void update() = 0;
  virtual void reset() = 0;
  virtual void onFocus() {}
  virtual void onFocusLost() {}
};

class FlxInputDeviceManager {
 public:
  // Release every key and button at a state switch.
  bool resetOnStateSwitch = true;

  // Built-in devices are registered by reference; added ones are owned.
  void registerBuiltIn(FlxInputManager* device);
  std::shared_ptr<FlxInputManager> add(std::shared_ptr<FlxInputManager> device);
  void remove(const std::shared_ptr<FlxInputManager>& device);

  void update();
  void reset();
  void onFocus();
  void onFocusLost();

 private:
  std::vector<FlxInputManager*> order_;
  std::vector<std::shared_ptr<FlxInputManager>> owned_;
};
