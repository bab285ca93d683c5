#pragma once
// FlxG::timers: steps every running timer before the tweens and the
// screen, then calls back the ones that completed a loop, in list order.
// A screen switch clears it (no callbacks).
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class FlxTimer;
using FlxTimerPtr = std::shared_ptr<FlxTimer>;

class FlxTimerManager {
 public:
  void add(const FlxTimerPtr& timer);
  // Removal moves the last timer into the gap (the order changes).
  void remove(FlxTimer* timer);
  void update(double elapsed);
  // Drops every timer without calling back.
  void clear();
  // Runs every finite timer to its end.
  void completeAll();
  void forEach(const std::function<void(FlxTimer&)>& fn);
  size_t size() const { return timers_.size(); }

 private:
  std::vector<FlxTimerPtr> timers_;
};
