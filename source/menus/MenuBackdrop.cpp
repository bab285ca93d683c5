/*
 * Slides sprites from x -1300 to -600 at a fixed height; addCity() sends its new city through the
 * same slideIn() that other sprites can use.
 */
#include "menus/MenuBackdrop.h"

#include "core/FlxState.h"
#include "display/FlxSprite.h"
#include "shell/Paths.h"
#include "tween/FlxTween.h"

namespace {
constexpr double kStartX = -1300;
constexpr double kEndX = -600;
constexpr double kY = -90;
constexpr double kSlideTime = 1;
}  // namespace

std::shared_ptr<FlxSprite> MenuBackdrop::addCity(FlxState& screen) {
  auto city = std::make_shared<FlxSprite>(kStartX, kY);
  city->loadGraphic(Paths::image("mainMenuCity"));
  screen.add(city);
  slideIn(city);
  return city;
}

void MenuBackdrop::slideIn(const std::shared_ptr<FlxSprite>& sprite) {
  TweenOptions slide;
  slide.ease = FlxEase::expoInOut;
  // Both ends are fixed, so the sprite's own position does not affect the path.
  FlxTween::linearMotion(sprite, kStartX, kY, kEndX, kY, kSlideTime, true, slide);
}
