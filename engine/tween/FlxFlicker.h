#pragma once
// Makes an object blink by toggling `visible` every `interval` seconds for
// `duration` seconds (0 or less: until stopped), then leaves it at
// `endVisibility`.
#include <functional>
#include <memory>

#include "tween/FlxTimer.h"
#include "tween/FlxTimerManager.h"

class FlxBasic;
class FlxFlicker;
using FlxFlickerPtr = std::shared_ptr<FlxFlicker>;

class FlxFlicker : public std::enable_shared_from_this<FlxFlicker> {
 public:
  using Callback = std::function<void(FlxFlicker&)>;

  // With forceRestart false a running flicker of the object is kept.
  static FlxFlickerPtr flicker(const std::shared_ptr<FlxBasic>& object, double duration = 1,
                               double interval = 0.04, bool endVisibility = true,
                               bool forceRestart = true, Callback completionCallback = {},
                               Callback progressCallback = {});
  static bool isFlickering(const FlxBasic* object);
  // Stops it and makes the object visible.
  static void stopFlickering(const FlxBasic* object);

  std::weak_ptr<FlxBasic> object;
  bool endVisibility = true;
  double duration = 0;
  double interval = 0;
  FlxTimerPtr timer;
  Callback completionCallback;
  Callback progressCallback;

  void stop();

 private:
  void onLoop(FlxTimer& t);
  void release();
};
