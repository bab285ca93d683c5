#pragma once
// Small pieces of scenery that characters stand or sit on.
#include "paint/Canvas.h"

namespace assetgen {

// The girlfriend's speaker box with its top centre at `top`; `bump` 0..1
// pushes the woofers out on the beat.
void drawSpeaker(Canvas& c, Vec2 top, float width, float height, float bump, float line = 4.5f);

}  // namespace assetgen
