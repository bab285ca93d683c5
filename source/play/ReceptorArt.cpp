/*
 * Dresses one arrow sprite for a lane in a single call. The lane number picks a row of animation
 * prefixes from a fixed table and also sets how far right the arrow moves.
 */
#include "play/ReceptorArt.h"

#include <array>

#include "charts/Note.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"

namespace {

struct LanePrefixes {
  const char* staticPrefix;
  const char* pressPrefix;
  const char* confirmPrefix;
};

constexpr std::array<LanePrefixes, 4> kLanes = {{
    {"arrowLEFT", "left press", "left confirm"},
    {"arrowDOWN", "down press", "down confirm"},
    {"arrowUP", "up press", "up confirm"},
    {"arrowRIGHT", "right press", "right confirm"},
}};

constexpr double kScale = 0.7;

}  // namespace

void ReceptorArt::addNormal(FlxSprite& arrow, int lane, const Paths::Library& library) {
  arrow.setFrames(Paths::getSparrowAtlas("NOTE_assets", library));
  arrow.animation.addByPrefix("green", "arrowUP");
  arrow.animation.addByPrefix("blue", "arrowDOWN");
  arrow.animation.addByPrefix("purple", "arrowLEFT");
  arrow.animation.addByPrefix("red", "arrowRIGHT");
  arrow.antialiasing = true;
  // The width comes from the frames just set, so this must follow setFrames. The product is
  // truncated: a width of 157 gives 109.9 and so 109.
  arrow.setGraphicSize(static_cast<int>(arrow.width * kScale));
  // The lane must be 0 to 3, as the index is not checked.
  const LanePrefixes& art = kLanes[static_cast<std::size_t>(lane)];
  // Added to the caller's x, so a second call on the same arrow would shift it again.
  arrow.x += Note::swagWidth * lane;
  arrow.animation.addByPrefix("static", art.staticPrefix);
  arrow.animation.addByPrefix("pressed", art.pressPrefix, 24, false);
  arrow.animation.addByPrefix("confirm", art.confirmPrefix, 24, false);
}
