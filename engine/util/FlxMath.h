/*
 * Stateless helpers for interpolation, clamping, rounding, range mapping and comparison; they
 * check no arguments, so the preconditions noted below are the caller's to keep.
 */
#pragma once
// The framework's small maths helpers.
#include <cmath>
#include <limits>
#include <optional>

class FlxMath {
 public:
  static constexpr int MAX_VALUE_INT = 2147483647;
  // Written as a subtraction because 2147483648 doesn't fit an int literal.
  static constexpr int MIN_VALUE_INT = -2147483647 - 1;
  static constexpr double MAX_VALUE_FLOAT = std::numeric_limits<double>::max();
  // The smallest positive normal double, not the most negative one.
  static constexpr double MIN_VALUE_FLOAT = std::numeric_limits<double>::min();
  static constexpr double EPSILON = 0.0000001;

  static double lerp(double a, double b, double ratio) { return a + ratio * (b - a); }
  // Clamps to whichever bounds are given.
  static double bound(double value, std::optional<double> min = std::nullopt,
                      std::optional<double> max = std::nullopt) {
    // The lower bound is applied first, so `max` wins if the two cross.
    double lower = (min && value < *min) ? *min : value;
    return (max && lower > *max) ? *max : lower;
  }
  // Rounds half up to `precision` decimals.
  static double roundDecimal(double value, int precision) {
    double mult = 1;
    for (int i = 0; i < precision; ++i) mult *= 10;
    // With precision 1, 1.25 becomes floor(13.0) / 10 = 1.3, and -1.25 becomes floor(-12.0) / 10 =
    // -1.2.
    return std::floor(value * mult + 0.5) / mult;
  }
  static double remapToRange(double value, double start1, double stop1, double start2,
                             double stop2) {
    // 5 in 0..10 mapped to 100..200 gives 150. Values outside the first range extrapolate, and
    // start1 must differ from stop1.
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
  }
  static bool inBounds(double value, double min, double max) {
    return value >= min && value <= max;
  }
  // The fraction is dropped before the test, so 3.9 counts as odd.
  static bool isOdd(double n) { return (static_cast<long long>(n) & 1) != 0; }
  static bool isEven(double n) { return (static_cast<long long>(n) & 1) == 0; }
  // Zero counts as positive and gives 1.
  static int signOf(double n) { return n < 0 ? -1 : 1; }
  static bool equal(double a, double b, double diff = EPSILON) { return std::fabs(a - b) <= diff; }
  // Wraps an integer into [min, max].
  static int wrap(int value, int min, int max) {
    int range = max - min + 1;
    // Lifts the value by whole ranges first, since % of a negative number is not positive in C++:
    // -1 in 0..3 becomes -1 + 4 = 3.
    if (value < min) value += range * ((min - value) / range + 1);
    return min + (value - min) % range;
  }
  // Adds, keeping the sum within (min, max]: at max above it, at min at or below it.
  static int maxAdd(int value, int amount, int max, int min = 0) {
    value += amount;
    if (value > max)
      value = max;
    else if (value <= min)
      value = min;
    return value;
  }
  static double vectorLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }
};
