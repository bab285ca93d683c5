/*
 * Static curve functions sharing one signature, so that each fits an EaseFunction and can be
 * handed to a tween through TweenOptions. FlxTween::update feeds the curve linear progress and
 * uses the result as its scale, flipped for a backward tween. On the last step the tween sets the
 * scale to exactly 1 or 0 itself, whatever the curve returned.
 */
#pragma once
// Easing curves: each maps progress t in [0, 1] to an eased value.
#include <functional>
#include <string_view>

using EaseFunction = std::function<double(double)>;

class FlxEase {
 public:
  static double linear(double t);
  static double quadIn(double t);
  static double quadOut(double t);
  static double quadInOut(double t);
  static double cubeIn(double t);
  static double cubeOut(double t);
  static double cubeInOut(double t);
  static double quartIn(double t);
  static double quartOut(double t);
  static double quartInOut(double t);
  static double quintIn(double t);
  static double quintOut(double t);
  static double quintInOut(double t);
  static double sineIn(double t);
  static double sineOut(double t);
  static double sineInOut(double t);
  static double circIn(double t);
  static double circOut(double t);
  static double circInOut(double t);
  static double expoIn(double t);
  static double expoOut(double t);
  static double expoInOut(double t);
  static double backIn(double t);
  static double backOut(double t);
  static double backInOut(double t);
  static double bounceIn(double t);
  static double bounceOut(double t);
  static double bounceInOut(double t);
  static double elasticIn(double t);
  static double elasticOut(double t);
  static double elasticInOut(double t);
  static double smoothStepIn(double t);
  static double smoothStepOut(double t);
  static double smoothStepInOut(double t);
  static double smootherStepIn(double t);
  static double smootherStepOut(double t);
  static double smootherStepInOut(double t);

  // The curve of that name ("quadInOut", "linear", ...), for data and
  // scripts that name their ease; none for an unknown name.
  using Fn = double (*)(double);
  // Check the pointer before calling it directly. Stored in an EaseFunction, a null pointer makes
  // an empty one, which FlxTween::update treats as linear.
  static Fn byName(std::string_view name);
};
