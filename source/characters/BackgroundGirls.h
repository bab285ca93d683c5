#pragma once
// The pixel crowd of fans: alternates a right and a left move, one per
// call, and can be switched once to its dissuaded moves.
#include <string>

#include "display/FlxSprite.h"

class BackgroundGirls : public FlxSprite {
 public:
  BackgroundGirls(double x, double y);

  // True while the last move was the right one.
  bool danceDir = false;

  void dance();
  // Switches to the dissuaded moves and makes one at once.
  void getScared();
  const FieldTable& fields() const override;

 private:
  void addMoves(const std::string& prefix);
};
