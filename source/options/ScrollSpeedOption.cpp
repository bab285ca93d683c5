/*
 * Steps the scroll speed held in the save slot: left and right both go through step, which reads,
 * adds and bounds.
 */
#include "options/ScrollSpeedOption.h"

#include "core/FlxG.h"
#include "shell/HelperFunctions.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

namespace {
constexpr double kStep = 0.1;
constexpr int kSlowest = 1;
constexpr int kFastest = 4;

double speed() {
  return vexa::json::getFloat(FlxG::save.data, "scrollSpeed");
}
}  // namespace

std::string ScrollSpeedOption::getValue() {
  // Only the shown text goes through truncateFloat; the stored sum keeps its full precision.
  return "Current Scroll Speed: " + vexa::floatToText(HelperFunctions::truncateFloat(speed(), 1));
}

bool ScrollSpeedOption::left() {
  step(-kStep);
  return true;
}

bool ScrollSpeedOption::right() {
  step(kStep);
  return true;
}

void ScrollSpeedOption::step(double by) {
  const double next = speed() + by;
  auto& stored = FlxG::save.data["scrollSpeed"];
  // A sum beyond a bound is replaced by it: 3.95 + 0.1 = 4.05 stores 4.
  if (next < kSlowest)
    stored = kSlowest;
  else if (next > kFastest)
    stored = kFastest;
  else
    stored = next;
}
