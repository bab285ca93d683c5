#pragma once
// FlxG::cameras: the list of cameras and the default draw targets.
#include <memory>
#include <vector>

#include "display/FlxCamera.h"

class FlxCameraFrontEnd {
 public:
  std::vector<FlxCameraPtr> list;

  FlxCameraPtr add(FlxCameraPtr camera, bool defaultDrawTarget = true);
  void remove(const FlxCameraPtr& camera, bool destroy = true);
  void setDefaultDrawTarget(const FlxCameraPtr& camera, bool value);
  // Drops every camera and makes a fresh one of the game size the only one.
  void reset(FlxCameraPtr newCamera = nullptr);

  unsigned int getBgColor() const;
  void setBgColor(unsigned int color);

  void update(double elapsed);
  // Around the screen's draw: clear each camera, then flush them in order
  // with their flash and fade on top.
  void beginDraw();
  void endDraw();
};
