#pragma once
// FlxG::gamepads (filled in by the input layer).
#include "input/FlxInputDeviceManager.h"

class FlxGamepadManager : public FlxInputManager {
 public:
  void update() override {}
  void reset() override {}
};
