#pragma once
// FlxG::mouse (filled in by the input layer).
#include "input/FlxInputDeviceManager.h"

class FlxMouse : public FlxInputManager {
 public:
  bool visible = true;
  bool useSystemCursor = false;
  void update() override {}
  void reset() override {}
};
