#pragma once
// One frame of a collection: a region of the image and how it sits inside
// the frame's source box (trim offset, 90° storage rotation, flips).
#include <string>

#include "util/FlxPoint.h"

enum class FlxFrameAngle { ANGLE_0 = 0, ANGLE_90 = 90, ANGLE_NEG_90 = -90 };

struct FlxFrame {
  std::string name;
  // The region in the image.
  FlxRect frame;
  // The untrimmed size: the sprite's frameWidth and frameHeight.
  FlxPoint sourceSize;
  // Where the region's top-left lands inside the source box.
  FlxPoint offset;
  // ANGLE_NEG_90: the region is stored turned 90° clockwise in the image.
  FlxFrameAngle angle = FlxFrameAngle::ANGLE_0;
  bool flipX = false;
  bool flipY = false;

  bool empty() const { return frame.width <= 0 || frame.height <= 0; }
};
