#pragma once
// A countdown that calls back when it runs out, once or for a number of
// loops (0 loops: forever). start() puts it in FlxG::timers, which steps it
// before the tweens and the screen; the callback runs once per step however
// many loops elapsed. A timer belongs to the screen that was current when
// it started (or to the owner given): once that is destroyed the timer is
// dropped without calling back.
#include <functional>
#include <memory>
#include <vector>

class FlxBasic;
class FlxTimer;
class FlxTimerManager;
using FlxTimerPtr = std::shared_ptr<FlxTimer>;
using TimerCallback = std::function<void(FlxTimer&)>;

class FlxTimer : public std::enable_shared_from_this<FlxTimer> {
 public:
  // The timer joins `manager` (FlxG::timers when none) on start().
  static FlxTimerPtr create(FlxTimerManager* manager = nullptr);
  explicit FlxTimer(FlxTimerManager* manager = nullptr);

  double time = 0;
  int loops = 0;
  bool active = false;
  bool finished = false;
  TimerCallback onComplete;

  // Starts (or restarts) counting |time| seconds, |loops| times.
  FlxTimer& start(double time = 1, TimerCallback onComplete = {}, int loops = 1);
  // Restarts with the same callback and loops; a newTime >= 0 replaces the time.
  FlxTimer& reset(double newTime = -1);
  // Stops at once; no callback. The callback is let go as well, so that
  // what it holds (often the one holding this timer) is freed.
  void cancel();
  // Ties the timer to another object than the current screen.
  FlxTimer& setOwner(const std::shared_ptr<FlxBasic>& owner);

  double elapsedTime() const { return counter_; }
  double timeLeft() const { return time - counter_; }
  int elapsedLoops() const { return loopsCounter_; }
  int loopsLeft() const { return loops - loopsCounter_; }
  double progress() const { return time > 0 ? counter_ / time : 0; }

  // Driven by the manager.
  void update(double elapsed);
  // Cancels a finished timer, then calls back.
  void onLoopFinished();
  bool ownerGone() const;

 private:
  friend class FlxTimerManager;
  // Stops counting and leaves the manager, keeping the callback.
  void stopCounting();

  FlxTimerManager* manager_;
  bool inManager_ = false;
  double counter_ = 0;
  int loopsCounter_ = 0;
  bool hasOwner_ = false;
  std::weak_ptr<FlxBasic> owner_;
};
