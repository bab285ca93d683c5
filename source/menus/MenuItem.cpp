/*
 * Moves a week title a fraction closer to its slot on each update and colours it from an update
 * counter. startFlashing() only sets a flag; update() does the counting, and the blink's pace
 * comes from fakeFramerate, taken once in the constructor.
 */
#include "menus/MenuItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/FlxG.h"
#include "shell/Paths.h"
#include "util/JsonValue.h"

namespace {

constexpr double kSlotHeight = 120;
constexpr double kRestY = 480;
// The share of the remaining distance covered per update at a cap of 60.
constexpr double kGlideAt60 = 0.17;
// The save default; a cap that is no positive number counts as it.
constexpr double kDefaultCap = 120;
// Below this the blink has no white half.
constexpr int kLeastFakeFramerate = 2;

double savedCap() {
  double cap = vexa::json::getFloat(FlxG::save.data, "fpsCap");
  return cap > 0 ? cap : kDefaultCap;
}

int updatesPerTenth() {
  double perSecond = FlxG::elapsed > 0 ? 1 / FlxG::elapsed : FlxG::updateFramerate();
  // Rounds to the nearest whole: 60 updates per second give 6, 144 give 14. update() relies on the
  // lower limit, since 0 would divide by zero and 1 would turn the title cyan at once.
  return std::max(kLeastFakeFramerate, static_cast<int>(std::floor(perSecond / 10 + 0.5)));
}

}  // namespace

MenuItem::MenuItem(double x_, double y_, int weekNum) : FlxSpriteGroup(x_, y_) {
  fakeFramerate = updatesPerTenth();
  week = std::make_shared<FlxSprite>(0, 0);
  week->loadGraphic(Paths::image("storymenu/week" + std::to_string(weekNum)));
  add(week);
}

void MenuItem::startFlashing() {
  isFlashing = true;
}

void MenuItem::update(double elapsed) {
  FlxSpriteGroup::update(elapsed);
  // The share is 0.17 at a cap of 60 and 0.085 at 120, so the glide lasts about as long at either.
  const double share = 60 / savedCap() * kGlideAt60;
  setPosition(x, y + (targetY * kSlotHeight + kRestY - y) * share);
  if (isFlashing) flashingInt += 1;
  // With fakeFramerate 6, remainders 0 to 2 are the white half and 3 to 5 the cyan half.
  if (flashingInt % fakeFramerate >= fakeFramerate / 2)
    week->setColor(FLASH_COLOR);
  else if (vexa::json::getBool(FlxG::save.data, "flashing"))
    week->setColor(0xFFFFFFFF);
}

const FieldTable& MenuItem::fields() const {
  static const FieldTable table(&FlxSpriteGroup::fields(),
                                {
                                    VEXA_FIELD(MenuItem, "targetY", targetY),
                                    VEXA_FIELD(MenuItem, "flashingInt", flashingInt),
                                    VEXA_FIELD(MenuItem, "fakeFramerate", fakeFramerate),
                                });
  return table;
}
