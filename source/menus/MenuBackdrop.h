#pragma once
// The city backdrop of the week menu, free play and the credits: it starts
// off the screen on the left and slides into place over the first second.
#include <memory>

class FlxSprite;
class FlxState;

class MenuBackdrop {
 public:
  // Adds the city to `screen` and starts its slide.
  static std::shared_ptr<FlxSprite> addCity(FlxState& screen);
  // The city's slide, for a sheet that comes in with it.
  static void slideIn(const std::shared_ptr<FlxSprite>& sprite);
};
