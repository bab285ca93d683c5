/*
 * Blinks an object by hanging a repeating FlxTimer on it and flipping its visibility on each
 * callback. The timer's callback owns the flicker and the flicker owns the timer; release() breaks
 * that cycle at the end of a run or on stop(). A map keyed by object address finds the flicker
 * already running, so an object has one at a time.
 */
#include "tween/FlxFlicker.h"

#include <map>

#include "core/FlxBasic.h"

namespace {
// The running flicker of each object. Weak: a flicker lives in its timer's
// callback, so clearing the timers (a screen switch) ends it too.
std::map<const FlxBasic*, std::weak_ptr<FlxFlicker>>& bound() {
  static std::map<const FlxBasic*, std::weak_ptr<FlxFlicker>> map;
  return map;
}

// Stale entries are dropped on lookup. The timer is already inactive when its last loop calls
// back, so a completionCallback may start a new flicker on the same object.
FlxFlickerPtr running(const FlxBasic* object) {
  auto it = bound().find(object);
  if (it == bound().end()) return nullptr;
  auto f = it->second.lock();
  if (!f || !f->timer || !f->timer->active) {
    bound().erase(it);
    return nullptr;
  }
  return f;
}
}  // namespace

FlxFlickerPtr FlxFlicker::flicker(const std::shared_ptr<FlxBasic>& object, double duration,
                                  double interval, bool endVisibility, bool forceRestart,
                                  Callback completionCallback, Callback progressCallback) {
  if (!object) return nullptr;
  if (auto existing = running(object.get())) {
    if (!forceRestart) return existing;
    existing->stop();
  }
  if (interval <= 0) interval = 1.0 / 60;
  auto f = std::make_shared<FlxFlicker>();
  f->object = object;
  f->duration = duration;
  f->interval = interval;
  f->endVisibility = endVisibility;
  f->completionCallback = std::move(completionCallback);
  f->progressCallback = std::move(progressCallback);
  f->timer = FlxTimer::create();
  f->timer->setOwner(object);
  // Interval 0.04 and duration 1 give 25 loops; a fraction is cut off, so 0.1 / 0.04 gives 2.
  f->timer->start(
      interval, [f](FlxTimer& t) { f->onLoop(t); }, static_cast<int>(duration / interval));
  bound()[object.get()] = f;
  return f;
}

bool FlxFlicker::isFlickering(const FlxBasic* object) {
  return running(object) != nullptr;
}

void FlxFlicker::stopFlickering(const FlxBasic* object) {
  if (auto f = running(object)) f->stop();
}

void FlxFlicker::stop() {
  // cancel() drops the callback that holds this flicker, so a local reference keeps it alive to
  // the end.
  auto self = shared_from_this();
  if (timer) timer->cancel();
  if (auto o = object.lock()) o->visible = true;
  release();
}

void FlxFlicker::onLoop(FlxTimer& t) {
  auto self = shared_from_this();
  auto o = object.lock();
  if (!o) return;
  o->visible = !o->visible;
  if (progressCallback) progressCallback(*this);
  if (t.loops > 0 && t.loopsLeft() == 0) {
    // The number of toggles decides where blinking ends: 25 flips from visible would leave the
    // object hidden, so the final state is set outright.
    o->visible = endVisibility;
    if (completionCallback) completionCallback(*this);
    release();
  }
}

void FlxFlicker::release() {
  auto o = object.lock();
  const FlxBasic* key = o.get();
  auto it = bound().find(key);
  // The entry may by now belong to a newer flicker started from completionCallback, and that one
  // must stay.
  if (it != bound().end() && it->second.lock().get() == this) bound().erase(it);
  // The timer's callback holds this flicker; let it go.
  if (timer) timer->onComplete = nullptr;
}
