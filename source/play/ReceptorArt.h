#pragma once
// The art of a lane's receptor arrow in the normal note style: the note
// atlas, the four colour animations, and "static", "pressed" and "confirm"
// of that lane, at 0.7 size, moved right by the lane's place. The play
// screen and the HUD layout screen build their arrows with it.
#include "shell/Paths.h"

class FlxSprite;

class ReceptorArt {
 public:
  static void addNormal(FlxSprite& arrow, int lane, const Paths::Library& library = std::nullopt);
};
