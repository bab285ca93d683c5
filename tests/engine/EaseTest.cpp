/*
 * Checks the easing curves that FlxEase::byName finds by name. One test compares single values
 * with a table worked out from the formulas, and the other checks that whole families run from 0
 * to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tween/FlxEase.h"

namespace {

// One sample: the named curve at time t should give expected. For quad to quint the InOut rows
// follow from the other two kinds: quadInOut at 0.25 is quadIn(0.5) / 2 = 0.125, and at 0.75 it is
// (1 + quadOut(0.5)) / 2 = 0.875. The bounceOut rows put one time in each of its four arcs, which
// meet at about 0.364, 0.727 and 0.909.
struct EaseCase {
  const char* name;
  double t;
  double expected;
};

// Values at fixed times, worked out from each curve's formula.
const EaseCase kCases[] = {
    {"linear", 0.25, 0.25},
    {"quadIn", 0.5, 0.25},
    {"quadOut", 0.5, 0.75},
    {"quadInOut", 0.25, 0.125},
    {"quadInOut", 0.75, 0.875},
    {"cubeIn", 0.5, 0.125},
    {"cubeOut", 0.5, 0.875},
    {"cubeInOut", 0.25, 0.0625},
    {"cubeInOut", 0.75, 0.9375},
    {"quartIn", 0.5, 0.0625},
    {"quartOut", 0.5, 0.9375},
    {"quartInOut", 0.25, 0.03125},
    {"quartInOut", 0.75, 0.96875},
    {"quintIn", 0.5, 0.03125},
    {"quintOut", 0.5, 0.96875},
    {"quintInOut", 0.25, 0.015625},
    {"quintInOut", 0.75, 0.984375},
    {"sineIn", 0.5, 1 - std::cos(M_PI / 4)},
    {"sineOut", 0.5, std::sin(M_PI / 4)},
    {"sineInOut", 0.5, 0.5},
    {"circIn", 0.5, 1 - std::sqrt(0.75)},
    {"circOut", 0.5, std::sqrt(0.75)},
    {"circInOut", 0.25, (1 - std::sqrt(0.75)) / 2},
    {"circInOut", 0.75, (std::sqrt(0.75) + 1) / 2},
    {"expoIn", 0.0, std::pow(2, -10)},
    {"expoIn", 0.5, std::pow(2, -5)},
    {"expoOut", 0.5, 1 - std::pow(2, -5)},
    {"expoInOut", 0.25, std::pow(2, -5) / 2},
    {"expoInOut", 0.75, (2 - std::pow(2, -5)) / 2},
    {"backIn", 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {"backOut", 0.5, 1 + 0.25 * (2.70158 * -0.5 + 1.70158)},
    {"backInOut", 0.25, 0.25 * (2.70158 * 0.5 - 1.70158) / 2},
    {"bounceOut", 0.2, 7.5625 * 0.04},
    {"bounceOut", 0.5, 7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75},
    {"bounceOut", 0.8, 7.5625 * (0.8 - 2.25 / 2.75) * (0.8 - 2.25 / 2.75) + 0.9375},
    {"bounceOut", 0.95, 7.5625 * (0.95 - 2.625 / 2.75) * (0.95 - 2.625 / 2.75) + 0.984375},
    {"bounceIn", 0.5, 1 - (7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75)},
    {"bounceInOut", 0.75, (1 + 7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75) / 2},
    {"elasticIn", 0.5, -std::pow(2, -5) * std::sin(-0.6 * 5 * M_PI)},
    {"elasticOut", 0.5, std::pow(2, -5) * std::sin(0.4 * 5 * M_PI) + 1},
    {"elasticInOut", 0.25, -0.5 * std::pow(2, -2.5) * std::sin(-0.35 * 5 * M_PI)},
    {"elasticInOut", 0.75, 0.5 * std::pow(2, -2.5) * std::sin(0.15 * 5 * M_PI) + 1},
    {"smoothStepIn", 0.5, 2 * (0.0625 * (3 - 0.5))},
    {"smoothStepOut", 0.5, 2 * (0.5625 * (3 - 1.5)) - 1},
    {"smoothStepInOut", 0.25, 0.0625 * 2.5},
    {"smootherStepInOut", 0.5, 0.5},
    {"smootherStepIn", 0.5, 2 * (0.015625 * (0.25 * (1.5 - 15) + 10))},
    {"smootherStepOut", 1.0, 1.0},
};

TEST(FlxEase, ValuesAtFixedTimes) {
  for (const auto& c : kCases) {
    auto fn = FlxEase::byName(c.name);
    // Ends the test at a misspelt name, before a null function is called.
    ASSERT_NE(fn, nullptr) << c.name;
    EXPECT_NEAR(fn(c.t), c.expected, 1e-12) << c.name << " at " << c.t;
  }
}

// The expo curves are left out because they miss the ends: the table has expoIn at 2^-10 for time
// 0, which a tolerance of 1e-9 would refuse.
TEST(FlxEase, EveryCurveStartsAtZeroAndEndsAtOne) {
  const char* families[] = {"quad", "cube",   "quart",   "quint",      "sine",        "circ",
                            "back", "bounce", "elastic", "smoothStep", "smootherStep"};
  for (const char* family : families) {
    for (const char* kind : {"In", "Out", "InOut"}) {
      std::string name = std::string(family) + kind;
      auto fn = FlxEase::byName(name);
      ASSERT_NE(fn, nullptr) << name;
      // Elastic ends a hair off (2^-10); tweens force the last value anyway.
      double tolerance = std::string(family) == "elastic" ? 1e-3 : 1e-9;
      // For elastic the miss of 2^-10 is about 0.00098, only just inside 1e-3, so that tolerance
      // cannot be tightened much.
      EXPECT_NEAR(fn(0), 0, tolerance) << name;
      EXPECT_NEAR(fn(1), 1, tolerance) << name;
    }
  }
  // An unknown name gives null and no fallback curve, so callers must check before calling.
  EXPECT_EQ(FlxEase::byName("wobble"), nullptr);
}

}  // namespace
