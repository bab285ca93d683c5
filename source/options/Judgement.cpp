#include "options/Judgement.h"

#include <algorithm>

#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "shell/HelperFunctions.h"
#include "util/FloatText.h"

namespace {
std::string ms(double value) {
  return vexa::floatToText(HelperFunctions::truncateFloat(value, 0));
}
}  // namespace

std::string Judgement::getValue() {
  const double scale = Conductor::timeScale;
  // The last window shown is 155 ms, while play ends "shit" at the total.
  return "Safe Frames: " + std::to_string(Conductor::safeFrames) + " - SIK: " + ms(45 * scale) +
         "ms GD: " + ms(90 * scale) + "ms BD: " + ms(135 * scale) + "ms SHT: " + ms(155 * scale) +
         "ms TOTAL: " + ms(Conductor::safeZoneOffset) + "ms";
}

bool Judgement::left() {
  return step(-1);
}

bool Judgement::right() {
  return step(1);
}

bool Judgement::step(int by) {
  // Stepped from within the bounds, so a window set out of range elsewhere
  // comes back into them instead of moving away for ever.
  const int frames =
      std::clamp(Conductor::safeFrames, Conductor::MIN_SAFE_FRAMES, Conductor::MAX_SAFE_FRAMES);
  const int next = frames + by;
  if (next < Conductor::MIN_SAFE_FRAMES || next > Conductor::MAX_SAFE_FRAMES) return false;
  FlxG::save.data["frames"] = next;
  Conductor::recalculateTimings();
  return true;
}
