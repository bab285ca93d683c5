#pragma once
// The opponent portrait of the week menu: one sprite holding an animation
// per opponent id, showing the id's portrait (mirrored as its setting says)
// or nothing for a week without one.
#include <map>
#include <string>

#include "display/FlxSprite.h"

struct CharacterSetting {
  explicit CharacterSetting(int x = 0, int y = 0, double scale = 1.0, bool flipped = false)
      : x(x), y(y), scale(scale), flipped(flipped) {}

  int x;
  int y;
  double scale;
  // Mirrored relative to the sprite's own `flipped`.
  bool flipped;
};

class MenuCharacter : public FlxSprite {
 public:
  static const std::map<std::string, CharacterSetting> settings;

  // The Float is accepted and not used.
  MenuCharacter(int x, int y, double scale, bool flipped);

  bool flipped = false;

  // The empty id hides the sprite; an id without a setting hides it too.
  void setCharacter(const std::string& character);

 private:
  // False when the portrait atlas did not load: nothing is ever shown.
  bool hasPortraits_ = false;
};
