#pragma once
// Delayed copies of a sprite drawn behind it: every `delay` updates the
// target's position (less its offset), angle, scale, frame and flips are
// recorded, and copy i shows the i-th most recent record. Copy i is drawn at
// alpha - i * diff.
#include <deque>
#include <memory>

#include "display/FlxSpriteGroup.h"

class FlxTrail : public FlxSpriteGroup {
 public:
  FlxTrail(const std::shared_ptr<FlxSprite>& target, const FlxGraphicAsset& graphic = std::string(),
           int length = 10, int delay = 3, double alpha = 0.4, double diff = 0.05);

  int delay;
  bool rotationsEnabled = true;
  bool scalesEnabled = true;
  bool framesEnabled = true;

  std::shared_ptr<FlxSprite> target() const { return target_.lock(); }
  void increaseLength(int amount);
  void resetTrail();

  void update(double elapsed) override;

 private:
  struct Record {
    FlxPoint position;
    double angle = 0;
    FlxPoint scale;
    int frameIndex = 0;
    bool flipX = false;
    bool flipY = false;
  };
  std::weak_ptr<FlxSprite> target_;
  FlxGraphicAsset graphic_;
  bool ownGraphic_;
  FlxPoint targetOrigin_;
  double nextAlpha_;
  double diff_;
  int counter_ = 0;
  int trailLength_ = 0;
  std::deque<Record> records_;
};
