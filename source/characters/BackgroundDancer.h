#pragma once
// A stage dancer that alternates a right and a left move, one per call.
#include "display/FlxSprite.h"

class BackgroundDancer : public FlxSprite {
 public:
  BackgroundDancer(double x, double y);

  // True while the last move was the right one.
  bool danceDir = false;

  void dance();
  const FieldTable& fields() const override;
};
