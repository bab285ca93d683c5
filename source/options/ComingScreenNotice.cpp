/*
 * Draws the notice onto whatever screen it is given and tells when to leave; it keeps no state of
 * its own.
 */
#include "options/ComingScreenNotice.h"

#include <memory>

#include "controls/Controls.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "shell/Paths.h"

namespace {
constexpr int kBandHeight = 200;
constexpr double kBandAlpha = 0.7;
}  // namespace

void ComingScreenNotice::build(FlxState& screen, const std::string& title) {
  // Centred vertically: on a screen 720 high the band starts at 260 and ends at 460.
  auto band = std::make_shared<FlxSprite>(0, (FlxG::height - kBandHeight) / 2.0);
  band->makeGraphic(FlxG::width, kBandHeight, 0xFF000000);
  band->setAlpha(kBandAlpha);
  band->scrollFactor.set(0, 0);
  screen.add(band);

  auto text = std::make_shared<FlxText>(
      0, 0, FlxG::width, title + "\nThis screen is coming soon.\nBACK or ACCEPT: return", 32);
  text->setFormat(Paths::font("vcr.ttf"), 32, 0xFFFFFFFF, "center");
  text->screenCenter();
  text->scrollFactor.set(0, 0);
  // Added after the band, so the text draws over it at full strength.
  screen.add(text);
}

bool ComingScreenNotice::leaving(const Controls& controls) {
  return controls.getBACK() || controls.getACCEPT();
}
