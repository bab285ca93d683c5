#pragma once
// A view of the game world. (Minimal for now: position, size, zoom and
// scroll; the rendering side fills in the rest.)
#include <memory>
#include <vector>

#include "core/FlxBasic.h"
#include "util/FlxPoint.h"

class FlxCamera : public FlxBasic {
 public:
  FlxCamera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
  double initialZoom = 1;
  FlxPoint scroll;
  unsigned int bgColor = 0xFF000000;
  double angle = 0;
  double alpha = 1;

  double getZoom() const { return zoom_; }
  // 0 means the default zoom.
  void setZoom(double zoom);
  // Fills the whole view with a colour (drawn in submission order).
  void fill(unsigned int color, bool blendAlpha = true, double alpha = 1);

  // The cameras that objects without a camera list of their own draw on.
  static std::vector<std::shared_ptr<FlxCamera>> defaultCameras;
  static double defaultZoom;

 private:
  double zoom_ = 1;
};

using FlxCameraPtr = std::shared_ptr<FlxCamera>;
