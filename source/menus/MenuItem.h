#pragma once
// A week title of the week menu: the week's name image, gliding vertically
// to the slot the menu gives it, and blinking cyan once its week is chosen
// (or turning cyan for good when flashing lights are off).
#include <memory>

#include "display/FlxSpriteGroup.h"

class MenuItem : public FlxSpriteGroup {
 public:
  static constexpr std::uint32_t FLASH_COLOR = 0xFF33FFFF;

  MenuItem(double x, double y, int weekNum = 0);

  // Slot 0 is the highlighted place, y 480; each slot is 120 px further.
  double targetY = 0;
  std::shared_ptr<FlxSprite> week;
  // Updates counted since startFlashing.
  int flashingInt = 0;
  bool isFlashing = false;
  // Updates in a tenth of a second, fixed when the item is made.
  int fakeFramerate = 0;

  void startFlashing();
  void update(double elapsed) override;
  const FieldTable& fields() const override;
};
