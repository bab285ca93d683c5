#pragma once
// A character's portrait on the health bar, cut from the shared icon grid:
// one animation per id whose frame 0 is the normal face and frame 1 the
// losing one. It never animates by itself; the owner picks the frame. With
// a tracker set, it follows that sprite's top-right corner.
#include <memory>
#include <string>

#include "display/FlxSprite.h"

class HealthIcon : public FlxSprite {
 public:
  explicit HealthIcon(const std::string& character = "bf", bool isPlayer = false);

  // The sprite the icon follows while set (and alive).
  std::weak_ptr<FlxSprite> sprTracker;

  void update(double elapsed) override;
};
