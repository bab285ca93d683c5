/*
 * Converts between pixels and milliseconds on the chart grid, with the length clamped on
 * construction so that every later height and window is built from at least one step.
 */
#include "editor/ChartGrid.h"

#include <algorithm>
#include <cmath>

#include "util/FlxMath.h"

ChartGrid::ChartGrid(int lengthInSteps, double stepCrochet, double x_, double y_)
    : x(x_), y(y_), length_(clampLength(lengthInSteps)), stepCrochet_(stepCrochet) {}

int ChartGrid::clampLength(int lengthInSteps) {
  return std::clamp(lengthInSteps, MIN_LENGTH, MAX_LENGTH);
}

double ChartGrid::getStrumTime(double atY) const {
  return FlxMath::remapToRange(atY, y, y + height(), 0, STEPS_SHOWN * stepCrochet_);
}

double ChartGrid::getYfromStrum(double time) const {
  return FlxMath::remapToRange(time, 0, STEPS_SHOWN * stepCrochet_, y, y + height());
}

int ChartGrid::columnAt(double atX) const {
  // Clamping before the cast keeps a far-off position within int, where converting it would be
  // undefined.
  double column = std::floor((atX - x) / GRID_SIZE);
  return static_cast<int>(std::clamp(column, -1e9, 1e9));
}

bool ChartGrid::contains(double atX, double atY) const {
  return atX > x && atX < x + width() && atY > y && atY < y + height();
}

double ChartGrid::noteY(double offset) const {
  double within = std::fmod(offset, window());
  if (!std::isfinite(within)) within = 0;
  return std::floor(getYfromStrum(within));
}

int ChartGrid::sustainBarHeight(double sustainLength) const {
  // The negated test also gives NaN no bar. With 125 ms steps, 1000 ms is 8 steps, so 320 pixels.
  if (!(sustainLength > 0)) return 0;
  double bar = std::floor(FlxMath::remapToRange(sustainLength, 0, window(), 0, height()));
  return static_cast<int>(std::clamp(bar, 0.0, static_cast<double>(MAX_BAR_HEIGHT)));
}
