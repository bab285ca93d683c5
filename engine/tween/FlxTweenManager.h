#pragma once
// The global tween manager (filled in by the tween layer).
class FlxTweenManager {
 public:
  void update(double /*elapsed*/) {}
  void clear() {}
};
