/*
 * Runs the clock, callbacks and chaining of tweens, and the manager that steps them. The manager's
 * update() advances each active tween, collects the finished ones and only then calls finish(),
 * which ends, repeats or reverses the tween by its type. A tween that ends or is cancelled hands
 * the rest of its chain to the next one, which joins the same manager. Callbacks may add or remove
 * tweens at nearly any point, so the methods hold references and work on copies.
 */
#include "tween/FlxTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/FlxG.h"
#include "tween/FlxTweenManager.h"

FlxTween::FlxTween(const TweenOptions& options)
    : ease(options.ease),
      onStart(options.onStart),
      onUpdate(options.onUpdate),
      onComplete(options.onComplete),
      startDelay(std::fabs(options.startDelay)),
      loopDelay(std::fabs(options.loopDelay)) {
  setType(options.type);
}

FlxTween::~FlxTween() = default;

void FlxTween::setType(int type) {
  if (type == 0) type = FlxTweenType::ONESHOT;
  // BACKWARD alone says nothing about what follows the end: finish() masks it out and would match
  // no type. Adding PERSIST gives it one (1 | 16 = 17).
  if (type == FlxTweenType::BACKWARD) type = FlxTweenType::PERSIST | FlxTweenType::BACKWARD;
  type_ = type;
  backward = (type & FlxTweenType::BACKWARD) != 0;
}

double FlxTween::getPercent() const {
  if (duration <= 0) return 0;
  // Progress before easing, with the delay left out: duration 2, delay 0.5 and 1.5 seconds elapsed
  // give 0.5. It stays 0 during the delay.
  return std::max(secondsSinceStart_ - delayToUse_, 0.0) / duration;
}

void FlxTween::setPercent(double value) {
  // Moves only the clock; scale follows at the next update().
  if (duration > 0) secondsSinceStart_ = duration * value + delayToUse_;
}

FlxTween& FlxTween::start() {
  // Lets finish() notice a restart made by onComplete; active cannot show it, since a finishing
  // tween is still active.
  ++starts_;
  secondsSinceStart_ = 0;
  // executions grows in finish(), so the first run waits startDelay and later ones loopDelay.
  delayToUse_ = executions > 0 ? loopDelay : startDelay;
  if (duration == 0) {
    active = false;
    return *this;
  }
  active = true;
  running_ = false;
  finished = false;
  return *this;
}

void FlxTween::update(double elapsed) {
  secondsSinceStart_ += elapsed;
  double delay = executions > 0 ? loopDelay : startDelay;
  if (secondsSinceStart_ < delay) return;
  // With duration 2, delay 0.5 and 1.5 seconds elapsed this is 0.5; an ease that squares it gives
  // 0.25, and backward turns that into 0.75. start() leaves zero-duration tweens inactive and the
  // manager skips those, so the division has a nonzero divisor.
  scale = std::max(secondsSinceStart_ - delay, 0.0) / duration;
  if (ease) scale = ease(scale);
  if (backward) scale = 1 - scale;
  if (secondsSinceStart_ > delay && !running_) {
    // start() clears running_, so onStart fires once per run, loops included.
    running_ = true;
    if (onStart) onStart(*this);
  }
  if (secondsSinceStart_ >= duration + delay) {
    // Lands exactly on the end value despite overshoot or the curve's rounding. onUpdate is not
    // called on this step; onComplete follows from finish().
    scale = backward ? 0 : 1;
    finished = true;
  } else if (onUpdate) {
    onUpdate(*this);
  }
}

void FlxTween::finish() {
  // remove() may drop the list's reference, so this one keeps the tween alive.
  auto self = shared_from_this();
  ++executions;
  int startsBefore = starts_;
  if (onComplete) onComplete(*this);
  // The callback restarted the tween: that run stands.
  if (starts_ != startsBefore && active) return;

  int kind = type_ & ~FlxTweenType::BACKWARD;
  if (kind == FlxTweenType::PERSIST || kind == FlxTweenType::ONESHOT) {
    // remove() clears manager, yet the chain still needs it. A PERSIST tween stays listed but
    // inactive, ready for another start().
    FlxTweenManager* home = manager;
    secondsSinceStart_ = duration + startDelay;
    if (kind == FlxTweenType::ONESHOT && manager) manager->remove(this);
    active = false;
    onEnd();
    processChain(home);
  } else if (kind == FlxTweenType::LOOPING || kind == FlxTweenType::PINGPONG) {
    // The overshoot is dropped: the next loop starts from zero.
    if (kind == FlxTweenType::PINGPONG) backward = !backward;
    start();
  }
}

void FlxTween::onEnd() {}

void FlxTween::processChain(FlxTweenManager* home) {
  // For A with chain B, C: when A ends, B starts and takes over C. A tween that is in no manager
  // starts nothing.
  if (chain_.empty() || !home) return;
  auto next = chain_.front();
  std::vector<FlxTweenPtr> rest(chain_.begin() + 1, chain_.end());
  chain_.clear();
  next->chain_ = std::move(rest);
  home->add(next, true);
}

void FlxTween::cancel() {
  auto self = shared_from_this();
  FlxTweenManager* home = manager;
  if (manager) manager->remove(this);
  active = false;
  onEnd();
  processChain(home);
}

void FlxTween::cancelChain() {
  // Must come first, as cancel() would otherwise start the next tween.
  chain_.clear();
  cancel();
}

FlxTweenPtr FlxTween::then(const FlxTweenPtr& next) {
  if (!next) return shared_from_this();
  // The creators return tweens that are already started, so `next` is taken out of its manager to
  // wait; processChain() adds it back and starts it from zero.
  if (next->manager) next->manager->remove(next.get());
  chain_.push_back(next);
  return shared_from_this();
}

FlxTweenPtr FlxTween::wait(double delay) {
  // A number tween without a function serves as a pause: wait(0.5) runs for half a second and then
  // passes the chain on.
  return then(num(0, 0, delay));
}

bool FlxTween::isTweenOf(const FlxBasic*, const std::vector<std::string>&) const {
  // A tween with no object matches none, so cancelTweensOf() and completeTweensOf() pass it by.
  return false;
}

// Creators -------------------------------------------------------------------

namespace {
// Starting is left until the tween is fully built and owned by a shared_ptr.
FlxTweenPtr adopt(FlxTweenPtr tween) {
  return FlxG::tweens.add(std::move(tween), true);
}
}  // namespace

FlxTweenPtr FlxTween::tween(const std::shared_ptr<FlxBasic>& object, const TweenValues& values,
                            double duration, TweenOptions options) {
  return adopt(std::make_shared<VarTween>(object, values, duration, options));
}

FlxTweenPtr FlxTween::num(double from, double to, double duration, TweenOptions options,
                          std::function<void(double)> fn) {
  return adopt(std::make_shared<NumTween>(from, to, duration, options, std::move(fn)));
}

FlxTweenPtr FlxTween::color(const std::shared_ptr<FlxBasic>& sprite, double duration, FlxColor from,
                            FlxColor to, TweenOptions options) {
  return adopt(std::make_shared<ColorTween>(sprite, duration, from, to, options));
}

FlxTweenPtr FlxTween::angle(const std::shared_ptr<FlxBasic>& sprite, double from, double to,
                            double duration, TweenOptions options) {
  return adopt(std::make_shared<AngleTween>(sprite, from, to, duration, options));
}

FlxTweenPtr FlxTween::linearMotion(const std::shared_ptr<FlxObject>& object, double fromX,
                                   double fromY, double toX, double toY, double durationOrSpeed,
                                   bool useDuration, TweenOptions options) {
  double duration = durationOrSpeed;
  if (!useDuration) {
    double distance = std::hypot(toX - fromX, toY - fromY);
    // From (0, 0) to (30, 40) at speed 25: distance 50, so 2 seconds. Speed 0 gives duration 0,
    // which start() leaves inactive.
    duration = durationOrSpeed != 0 ? distance / durationOrSpeed : 0;
  }
  return adopt(std::make_shared<LinearMotion>(object, fromX, fromY, toX, toY, duration, options));
}

void FlxTween::cancelTweensOf(const std::shared_ptr<FlxBasic>& object,
                              const std::vector<std::string>& fields) {
  FlxG::tweens.cancelTweensOf(object.get(), fields);
}

void FlxTween::completeTweensOf(const std::shared_ptr<FlxBasic>& object,
                                const std::vector<std::string>& fields) {
  FlxG::tweens.completeTweensOf(object.get(), fields);
}

// The manager ----------------------------------------------------------------

std::shared_ptr<FlxTween> FlxTweenManager::add(std::shared_ptr<FlxTween> tween, bool start) {
  if (!tween) return tween;
  // Adding a listed tween again does not duplicate it, which would step it twice per update.
  if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
  tween->manager = this;
  if (start) tween->start();
  return tween;
}

void FlxTweenManager::remove(FlxTween* tween) {
  if (!tween) return;
  auto it = std::find_if(tweens_.begin(), tweens_.end(),
                         [tween](const std::shared_ptr<FlxTween>& t) { return t.get() == tween; });
  // Done before the slot is emptied, since that may free the tween.
  tween->active = false;
  tween->manager = nullptr;
  if (it == tweens_.end()) return;
  // While stepping, the slot is emptied and compacted afterwards so the
  // loop's indices stay valid.
  if (updating_ > 0)
    it->reset();
  else
    tweens_.erase(it);
}

void FlxTweenManager::update(double elapsed) {
  ++updating_;
  std::vector<std::shared_ptr<FlxTween>> done;
  // Goes by index and rereads the size, because callbacks may append to the list. The local copy
  // keeps the tween alive even if its slot is emptied.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto tween = tweens_[i];
    if (!tween || !tween->active) continue;
    if (tween->targetGone()) {
      remove(tween.get());
      continue;
    }
    tween->update(elapsed);
    if (tween->finished) done.push_back(tween);
  }
  // An earlier finish() may have cancelled a later tween, whose manager is then null. Tweens
  // chained here get their first step in the next update.
  for (auto& tween : done)
    if (tween->manager == this && !tween->targetGone()) tween->finish();
  --updating_;
  compact();
}

void FlxTweenManager::compact() {
  // Nested updates are counted, so only the outermost one compacts.
  if (updating_ > 0) return;
  tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), nullptr), tweens_.end());
}

void FlxTweenManager::clear() {
  // Skips onEnd() and chains, unlike cancel(). Nulling manager also keeps a running update() from
  // finishing these tweens.
  auto old = std::move(tweens_);
  tweens_.clear();
  for (auto& t : old) {
    if (!t) continue;
    t->active = false;
    t->manager = nullptr;
  }
}

void FlxTweenManager::cancelTweensOf(const FlxBasic* object,
                                     const std::vector<std::string>& fields) {
  if (!object) return;
  // cancel() changes the list and may start a chained tween; that one is not in the copy and keeps
  // running.
  auto snapshot = tweens_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (*it && (*it)->manager == this && (*it)->isTweenOf(object, fields)) (*it)->cancel();
}

void FlxTweenManager::complete(const std::vector<std::shared_ptr<FlxTween>>& tweens) {
  for (auto& t : tweens) {
    int kind = t->getType();
    if ((kind & (FlxTweenType::LOOPING | FlxTweenType::PINGPONG)) != 0 || !t->active) continue;
    // Jumps past any delay and duration, so the tween takes its final step at once. Looping and
    // ping-pong tweens have no end to reach and were skipped above.
    t->update(std::numeric_limits<double>::max());
    if (t->finished && t->manager == this) t->finish();
  }
}

void FlxTweenManager::completeTweensOf(const FlxBasic* object,
                                       const std::vector<std::string>& fields) {
  if (!object) return;
  std::vector<std::shared_ptr<FlxTween>> matching;
  for (auto& t : tweens_)
    if (t && t->isTweenOf(object, fields)) matching.push_back(t);
  complete(matching);
}

void FlxTweenManager::completeAll() {
  std::vector<std::shared_ptr<FlxTween>> all;
  // Collected separately because finish() removes one-shot tweens from tweens_ during the run.
  for (auto& t : tweens_)
    if (t) all.push_back(t);
  complete(all);
}

void FlxTweenManager::forEach(const std::function<void(FlxTween&)>& fn) {
  auto snapshot = tweens_;
  for (auto& t : snapshot)
    if (t) fn(*t);
}

size_t FlxTweenManager::size() const {
  // Slots emptied during an update stay until compact(), so they are not counted.
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t != nullptr; }));
}
