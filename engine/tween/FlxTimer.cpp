/*
 * Counts time for timers and calls them back in two passes. The manager first advances each active
 * timer and notes those that completed a loop, then calls these back, so callbacks never run while
 * others are still being counted. start() joins the manager; cancel() or the last loop leaves it,
 * and inManager_ tells both sides whether the timer is listed.
 */
#include "tween/FlxTimer.h"

#include "tween/FlxTimerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/FlxBasic.h"
#include "core/FlxG.h"

FlxTimerPtr FlxTimer::create(FlxTimerManager* manager) {
  return std::make_shared<FlxTimer>(manager);
}

FlxTimer::FlxTimer(FlxTimerManager* manager) : manager_(manager ? manager : &FlxG::timers) {}

FlxTimer& FlxTimer::start(double newTime, TimerCallback callback, int newLoops) {
  // The first start ties the timer to the current state unless setOwner() chose an owner; restarts
  // keep it. shared_from_this() below needs a timer held by a shared_ptr, as create() returns.
  if (!hasOwner_ && FlxG::state) {
    owner_ = FlxG::state;
    hasOwner_ = true;
  }
  if (manager_ && !inManager_) manager_->add(shared_from_this());
  active = true;
  finished = false;
  time = std::fabs(newTime);
  loops = std::abs(newLoops);
  onComplete = std::move(callback);
  counter_ = 0;
  loopsCounter_ = 0;
  return *this;
}

FlxTimer& FlxTimer::reset(double newTime) {
  if (newTime < 0) newTime = time;
  return start(newTime, onComplete, loops);
}

void FlxTimer::stopCounting() {
  finished = true;
  active = false;
  if (manager_ && inManager_) manager_->remove(this);
}

void FlxTimer::cancel() {
  stopCounting();
  onComplete = nullptr;
}

FlxTimer& FlxTimer::setOwner(const std::shared_ptr<FlxBasic>& owner) {
  owner_ = owner;
  hasOwner_ = owner != nullptr;
  return *this;
}

bool FlxTimer::ownerGone() const {
  // An expired weak pointer looks the same as one never set, so hasOwner_ tells them apart.
  if (!hasOwner_) return false;
  auto owner = owner_.lock();
  return !owner || owner->destroyed();
}

void FlxTimer::update(double elapsed) {
  counter_ += elapsed;
  while (counter_ >= time && active && !finished) {
    // Subtracting keeps the remainder: an endless 1 second timer stepped by 2.5 counts two loops
    // and carries 0.5 over.
    counter_ -= time;
    ++loopsCounter_;
    if (loops > 0 && loopsCounter_ >= loops) finished = true;
    // A zero-length endless timer counts one loop per step instead of
    // spinning forever.
    if (time <= 0 && loops == 0) break;
  }
}

void FlxTimer::onLoopFinished() {
  // A finished timer leaves the manager before the callback runs, so a restart from inside it
  // joins again and is not undone afterwards.
  auto self = shared_from_this();
  // The last loop keeps the callback: it may restart the timer with reset().
  if (finished) stopCounting();
  // A copy: the callback may replace or drop onComplete while it runs.
  if (auto callback = onComplete) callback(*this);
}

void FlxTimerManager::add(const FlxTimerPtr& timer) {
  if (!timer || timer->inManager_) return;
  timer->inManager_ = true;
  timers_.push_back(timer);
}

void FlxTimerManager::remove(FlxTimer* timer) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [timer](const FlxTimerPtr& t) { return t.get() == timer; });
  if (it == timers_.end()) return;
  (*it)->inManager_ = false;
  *it = std::move(timers_.back());
  timers_.pop_back();
}

void FlxTimerManager::update(double elapsed) {
  std::vector<FlxTimerPtr> looped;
  // Works on a copy, because cancelling a timer reorders the list.
  auto snapshot = timers_;
  for (auto& timer : snapshot) {
    if (!timer->inManager_) continue;
    if (timer->ownerGone()) {
      timer->cancel();
      continue;
    }
    if (timer->active && !timer->finished && timer->time >= 0) {
      int before = timer->loopsCounter_;
      timer->update(elapsed);
      if (before != timer->loopsCounter_) looped.push_back(timer);
    }
  }
  for (auto& timer : looped) {
    // An earlier callback may have cancelled it or destroyed its owner.
    if (!timer->inManager_ || timer->ownerGone()) continue;
    timer->onLoopFinished();
  }
}

void FlxTimerManager::clear() {
  // Clearing inManager_ also makes an update() in progress skip the timers it had still to call
  // back.
  auto old = std::move(timers_);
  timers_.clear();
  for (auto& t : old) {
    t->inManager_ = false;
    t->active = false;
    t->onComplete = nullptr;
  }
}

void FlxTimerManager::completeAll() {
  std::vector<FlxTimerPtr> finite;
  for (auto& t : timers_)
    if (t->loops > 0 && t->active) finite.push_back(t);
  for (auto& t : finite) {
    while (!t->finished && t->inManager_) {
      // Stepping by the time left completes one loop per pass, so a 1 second timer with three
      // loops left calls back three times. Endless timers are left out because they never finish.
      t->update(t->timeLeft());
      t->onLoopFinished();
    }
  }
}

void FlxTimerManager::forEach(const std::function<void(FlxTimer&)>& fn) {
  auto snapshot = timers_;
  for (auto& t : snapshot) fn(*t);
}
