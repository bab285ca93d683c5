#pragma once
// The global timer manager (filled in by the tween layer).
class FlxTimerManager {
 public:
  void update(double /*elapsed*/) {}
  void clear() {}
};
