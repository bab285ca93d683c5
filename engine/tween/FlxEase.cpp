/*
 * Easing curves that map a tween's progress, 0 to 1, to how much of the change is done. They are
 * pure functions and don't clamp their input or result. In forms start slowly, Out forms mirror
 * them as 1 - In(1 - t), and InOut forms join a half-size In to a half-size Out at 0.5. byName()
 * finds a curve by its name.
 */
#include "tween/FlxEase.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
constexpr double PI = std::numbers::pi;
constexpr double PI2 = PI / 2;
// Bounce arcs meet at B1, B2 and B4; B3, B5 and B6 are the midpoints of the later arcs, where they
// dip lowest.
constexpr double B1 = 1 / 2.75;
constexpr double B2 = 2 / 2.75;
constexpr double B3 = 1.5 / 2.75;
constexpr double B4 = 2.5 / 2.75;
constexpr double B5 = 2.25 / 2.75;
constexpr double B6 = 2.625 / 2.75;
// Sets how far the back curves overshoot; backIn stays below 0 until t = S / (S + 1), about 0.63.
constexpr double S = 1.70158;
// Elastic with amplitude 1 and period 0.4: phase 0.1, angular factor 2π/0.4.
constexpr double ELASTIC_PERIOD = 0.4;
constexpr double ELASTIC_PHASE = ELASTIC_PERIOD / 4;
// Sine and phase give exactly a quarter turn at offset 0, where the elastic curves meet their
// fixed end.
constexpr double ELASTIC_FACTOR = 2 * PI / ELASTIC_PERIOD;

// Rises from 0 to 1 with zero slope at both ends, passing 0.5 at t = 0.5.
double smoothStep(double t) {
  return t * t * (t * -2 + 3);
}
// As smoothStep, but the second derivative is zero at both ends too.
double smootherStep(double t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}
}  // namespace

double FlxEase::linear(double t) {
  return t;
}

double FlxEase::quadIn(double t) {
  return t * t;
}
double FlxEase::quadOut(double t) {
  return -t * (t - 2);
}
double FlxEase::quadInOut(double t) {
  double u = t - 1;
  // Both branches give 0.5 at t = 0.5, so the halves join without a jump.
  return t <= .5 ? t * t * 2 : 1 - u * u * 2;
}

double FlxEase::cubeIn(double t) {
  return t * t * t;
}
double FlxEase::cubeOut(double t) {
  double u = t - 1;
  return 1 + u * u * u;
}
double FlxEase::cubeInOut(double t) {
  double u = t - 1;
  return t <= .5 ? t * t * t * 4 : 1 + u * u * u * 4;
}

double FlxEase::quartIn(double t) {
  return t * t * t * t;
}
double FlxEase::quartOut(double t) {
  double u = t - 1;
  return 1 - u * u * u * u;
}
double FlxEase::quartInOut(double t) {
  if (t <= .5) return t * t * t * t * 8;
  // Maps the second half to -1..0: 0.75 becomes -0.5, and the result is (1 - 0.0625) / 2 + 0.5 =
  // 0.96875.
  t = t * 2 - 2;
  return (1 - t * t * t * t) / 2 + .5;
}

double FlxEase::quintIn(double t) {
  return t * t * t * t * t;
}
double FlxEase::quintOut(double t) {
  double u = t - 1;
  return u * u * u * u * u + 1;
}
double FlxEase::quintInOut(double t) {
  t *= 2;
  if (t < 1) return (t * t * t * t * t) / 2;
  t -= 2;
  return (t * t * t * t * t + 2) / 2;
}

double FlxEase::sineIn(double t) {
  return -std::cos(PI2 * t) + 1;
}
double FlxEase::sineOut(double t) {
  return std::sin(PI2 * t);
}
double FlxEase::sineInOut(double t) {
  return -std::cos(PI * t) / 2 + .5;
}

double FlxEase::circIn(double t) {
  // The root needs t within -1 to 1; beyond that the result is NaN.
  return -(std::sqrt(1 - t * t) - 1);
}
double FlxEase::circOut(double t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}
double FlxEase::circInOut(double t) {
  return t <= .5 ? (std::sqrt(1 - t * t * 4) - 1) / -2
                 : (std::sqrt(1 - (t * 2 - 2) * (t * 2 - 2)) + 1) / 2;
}

double FlxEase::expoIn(double t) {
  // Starts at 2^-10, about 0.001, not at exactly 0; expoOut ends the same distance short of 1.
  return std::pow(2, 10 * (t - 1));
}
double FlxEase::expoOut(double t) {
  return -std::pow(2, -10 * t) + 1;
}
double FlxEase::expoInOut(double t) {
  return t < .5 ? std::pow(2, 10 * (t * 2 - 1)) / 2 : (-std::pow(2, -10 * (t * 2 - 1)) + 2) / 2;
}

double FlxEase::backIn(double t) {
  // Dips below 0 first: t = 0.5 gives about -0.088, and backOut gives 1.088 there.
  return t * t * ((S + 1) * t - S);
}
double FlxEase::backOut(double t) {
  t -= 1;
  return 1 + t * t * ((S + 1) * t + S);
}
double FlxEase::backInOut(double t) {
  t *= 2;
  if (t < 1) return t * t * ((S + 1) * t - S) / 2;
  t -= 2;
  return (1 + t * t * ((S + 1) * t + S)) / 2 + .5;
}

double FlxEase::bounceIn(double t) {
  return 1 - bounceOut(1 - t);
}
// Four parabolas of equal curvature. As 7.5625 is 2.75 squared, the first reaches 1 at B1; the
// later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 where they meet.
double FlxEase::bounceOut(double t) {
  if (t < B1) return 7.5625 * t * t;
  if (t < B2) return 7.5625 * (t - B3) * (t - B3) + .75;
  if (t < B4) return 7.5625 * (t - B5) * (t - B5) + .9375;
  return 7.5625 * (t - B6) * (t - B6) + .984375;
}
double FlxEase::bounceInOut(double t) {
  // Each half runs a full bounce at double speed: t = 0.25 gives (1 - bounceOut(0.5)) / 2 = (1 -
  // 0.765625) / 2, about 0.117.
  return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}

double FlxEase::elasticIn(double t) {
  t -= 1;
  // At t = 1 the shifted t is 0 and the sine is -1, so the curve lands on 1.
  return -(std::pow(2, 10 * t) * std::sin((t - ELASTIC_PHASE) * ELASTIC_FACTOR));
}
double FlxEase::elasticOut(double t) {
  return std::pow(2, -10 * t) * std::sin((t - ELASTIC_PHASE) * ELASTIC_FACTOR) + 1;
}
double FlxEase::elasticInOut(double t) {
  double u = t - 0.5;
  // The wave is -1 at the middle, where both branches give 0.5.
  double wave = std::sin((u - ELASTIC_PHASE) * ELASTIC_FACTOR);
  if (t < 0.5) return -0.5 * std::pow(2, 10 * u) * wave;
  return std::pow(2, -10 * u) * wave * 0.5 + 1;
}

double FlxEase::smoothStepIn(double t) {
  // Stretches the first half of the step to full size: t = 0.5 gives 2 * smoothStep(0.25) =
  // 0.3125.
  return 2 * smoothStep(t / 2);
}
double FlxEase::smoothStepOut(double t) {
  // Stretches the second half: t = 0.5 gives 2 * 0.84375 - 1 = 0.6875.
  return 2 * smoothStep(t / 2 + 0.5) - 1;
}
double FlxEase::smoothStepInOut(double t) {
  return smoothStep(t);
}
double FlxEase::smootherStepIn(double t) {
  return 2 * smootherStep(t / 2);
}
double FlxEase::smootherStepOut(double t) {
  return 2 * smootherStep(t / 2 + 0.5) - 1;
}
double FlxEase::smootherStepInOut(double t) {
  return smootherStep(t);
}

FlxEase::Fn FlxEase::byName(std::string_view name) {
  // The size must match the rows: spare entries would hold null names, which the comparison below
  // would read.
  static const std::array<std::pair<const char*, Fn>, 37> table{{
      {"linear", linear},
      {"quadIn", quadIn},
      {"quadOut", quadOut},
      {"quadInOut", quadInOut},
      {"cubeIn", cubeIn},
      {"cubeOut", cubeOut},
      {"cubeInOut", cubeInOut},
      {"quartIn", quartIn},
      {"quartOut", quartOut},
      {"quartInOut", quartInOut},
      {"quintIn", quintIn},
      {"quintOut", quintOut},
      {"quintInOut", quintInOut},
      {"sineIn", sineIn},
      {"sineOut", sineOut},
      {"sineInOut", sineInOut},
      {"circIn", circIn},
      {"circOut", circOut},
      {"circInOut", circInOut},
      {"expoIn", expoIn},
      {"expoOut", expoOut},
      {"expoInOut", expoInOut},
      {"backIn", backIn},
      {"backOut", backOut},
      {"backInOut", backInOut},
      {"bounceIn", bounceIn},
      {"bounceOut", bounceOut},
      {"bounceInOut", bounceInOut},
      {"elasticIn", elasticIn},
      {"elasticOut", elasticOut},
      {"elasticInOut", elasticInOut},
      {"smoothStepIn", smoothStepIn},
      {"smoothStepOut", smoothStepOut},
      {"smoothStepInOut", smoothStepInOut},
      {"smootherStepIn", smootherStepIn},
      {"smootherStepOut", smootherStepOut},
      {"smootherStepInOut", smootherStepInOut},
  }};
  // Names must match exactly, including case; an unknown or empty one gives nullptr, so check
  // before calling.
  for (const auto& [n, fn] : table)
    if (name == n) return fn;
  return nullptr;
}
