#pragma once
// A thin white streak that shoots across the stage from the left at a
// random height, relaunched every half second once it has flown. Its
// relaunch timers end with it and with the screen.
#include <vector>

#include "display/FlxSprite.h"
#include "tween/FlxTimer.h"

class Zoom : public FlxSprite {
 public:
  Zoom(double x, double y);

  // Launches the streak and keeps relaunching it.
  void fly();
  void destroy() override;

 private:
  std::vector<FlxTimerPtr> relaunches_;
};
