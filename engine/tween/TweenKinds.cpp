// The kinds of tween: named fields, a plain number, a colour, an angle and
// a straight-line motion.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/FlxBasic.h"
#include "core/FlxObject.h"
#include "tween/FlxTween.h"

namespace {
// An empty list means no filter, so it matches at once. Otherwise one listed name equal to `a` or
// `b` is enough: {"y"} matches the pair "x", "y", while {"alpha"} does not match "color".
bool names(const std::vector<std::string>& fields, const char* a, const char* b = nullptr) {
  if (fields.empty()) return true;
  for (const auto& f : fields)
    if (f == a || (b && f == b)) return true;
  return false;
}

// A weak pointer can still lock onto an object that was destroyed but is held elsewhere, so both
// conditions count as gone.
template <typename T>
bool gone(const std::weak_ptr<T>& w) {
  auto p = w.lock();
  return !p || p->destroyed();
}
}  // namespace

// VarTween -------------------------------------------------------------------

VarTween::VarTween(const std::shared_ptr<FlxBasic>& object, const TweenValues& values,
                   double duration_, const TweenOptions& options)
    : FlxTween(options), object_(object) {
  // This has to come before the loop below, which reads the object's fields.
  if (!object) throw std::invalid_argument("Cannot tween variables of an object that is null.");
  for (const auto& [name, target] : values) {
    // Names are checked here, so a wrong one fails when the tween is made and not in the middle of
    // a run.
    if (!object->fields().has(name))
      throw std::invalid_argument("The object does not have the property \"" + name + "\"");
    // Start and range stay 0 until `update` captures them.
    properties_.push_back({name, target, 0, 0});
  }
  duration = duration_;
}

// During a delay only the base step runs and no field is read or written. The test looks at the
// time counted before this call, because `elapsed` is handed to the base afterwards.
void VarTween::update(double elapsed) {
  double delay = executions > 0 ? loopDelay : startDelay;
  if (secondsSinceStart_ < delay) {
    FlxTween::update(elapsed);
    return;
  }
  auto object = object_.lock();
  if (!object) return;
  // Start values are taken when the run really begins, so a chained or
  // delayed tween starts from wherever the field is by then.
  if (!startCaptured_) {
    // Later steps must not read the field again, as it then holds this tween's own output and the
    // range would keep shrinking.
    startCaptured_ = true;
    for (auto& p : properties_) {
      // A field that yields no value starts from 0. With a field at 10 and a target of 30, start
      // is 10 and range is 20, so a scale of 0.25 writes 15.
      p.start = object->getField(p.name).value_or(0);
      p.range = p.target - p.start;
    }
  }
  FlxTween::update(elapsed);
  // A tween that is inactive after the base step leaves the fields as they are.
  if (!active) return;
  for (const auto& p : properties_) object->setField(p.name, p.start + p.range * scale);
}

// One matching property is enough for the whole tween to match. A tween of "scale.x" alone is not
// found with an empty list, but is found when "scale.x" is listed; a tween of "x" and "scale.x" is
// found either way.
bool VarTween::isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const {
  if (object_.lock().get() != object) return false;
  for (const auto& p : properties_) {
    if (fields.empty()) {
      // A dotted field belongs to a sub-object ("scale" of "scale.x").
      if (p.name.find('.') == std::string::npos) return true;
    } else if (std::find(fields.begin(), fields.end(), p.name) != fields.end()) {
      return true;
    }
  }
  return false;
}

bool VarTween::targetGone() const {
  return gone(object_);
}

// NumTween -------------------------------------------------------------------

NumTween::NumTween(double from, double to, double duration_, const TweenOptions& options,
                   std::function<void(double)> fn)
    : FlxTween(options), value(from), from_(from), range_(to - from), fn_(std::move(fn)) {
  duration = duration_;
}

void NumTween::update(double elapsed) {
  FlxTween::update(elapsed);
  value = from_ + range_ * scale;
  if (fn_) fn_(value);
}

// ColorTween -----------------------------------------------------------------

ColorTween::ColorTween(const std::shared_ptr<FlxBasic>& sprite, double duration_, FlxColor from,
                       FlxColor to, const TweenOptions& options)
    : FlxTween(options),
      color(from),
      startColor(from),
      endColor(to),
      sprite_(sprite),
      hasSprite_(sprite != nullptr) {
  duration = duration_;
}

// `color` is kept up to date with or without a sprite, so it can be read from the tween itself.
// The sprite gets the packed colour as a number and its alpha as a separate field.
void ColorTween::update(double elapsed) {
  FlxTween::update(elapsed);
  color = FlxColor::interpolate(startColor, endColor, scale);
  if (auto sprite = sprite_.lock()) {
    sprite->setField("color", static_cast<double>(color.value));
    sprite->setField("alpha", color.alphaFloat());
  }
}

// `hasSprite_` is tested first because an empty weak pointer locks to null and would otherwise
// equal a null `object`.
bool ColorTween::isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const {
  return hasSprite_ && sprite_.lock().get() == object && names(fields, "color");
}

// A tween made without a sprite is never gone. The flag is needed because an empty weak pointer
// and an expired one both lock to null.
bool ColorTween::targetGone() const {
  return hasSprite_ && gone(sprite_);
}

// AngleTween -----------------------------------------------------------------

AngleTween::AngleTween(const std::shared_ptr<FlxBasic>& sprite, double from, double to,
                       double duration_, const TweenOptions& options)
    : FlxTween(options),
      angle(from),
      sprite_(sprite),
      hasSprite_(sprite != nullptr),
      start_(from),
      range_(to - from) {
  duration = duration_;
}

void AngleTween::update(double elapsed) {
  FlxTween::update(elapsed);
  angle = start_ + range_ * scale;
  // Only the sprite's value is wrapped; `angle` runs on. fmod keeps the sign, so 450 becomes 90
  // and -450 becomes -90.
  if (auto sprite = sprite_.lock()) sprite->setField("angle", std::fmod(angle, 360.0));
}

bool AngleTween::isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const {
  return hasSprite_ && sprite_.lock().get() == object && names(fields, "angle");
}

bool AngleTween::targetGone() const {
  return hasSprite_ && gone(sprite_);
}

// LinearMotion ---------------------------------------------------------------

LinearMotion::LinearMotion(const std::shared_ptr<FlxObject>& object, double fromX, double fromY,
                           double toX, double toY, double duration_, const TweenOptions& options)
    : FlxTween(options),
      x(fromX),
      y(fromY),
      object_(object),
      fromX_(fromX),
      fromY_(fromY),
      moveX_(toX - fromX),
      moveY_(toY - fromY) {
  if (!object) throw std::invalid_argument("Cannot move an object that is null.");
  // The old flag is saved before it is overwritten, so that `onEnd` can put it back. The object is
  // immovable from construction on, not from the first step.
  wasImmovable_ = object->immovable;
  object->immovable = true;
  duration = duration_;
}

void LinearMotion::placeObject() {
  if (auto object = object_.lock()) object->setPosition(x, y);
}

// Going from x 0 to 100 with scales 0.1 and then 0.2, the first call places the object at 0 and
// the second at 10, while `x` already holds 20.
void LinearMotion::update(double elapsed) {
  FlxTween::update(elapsed);
  // The object takes last step's point, then the new one is computed: it
  // trails one step behind until the final step puts it on the end.
  placeObject();
  x = fromX_ + moveX_ * scale;
  y = fromY_ + moveY_ * scale;
  // Without this second placement the object would stop on the point of the step before the last.
  if (finished) placeObject();
}

// Gives back the flag saved by the constructor, if the object still exists.
void LinearMotion::onEnd() {
  if (auto object = object_.lock()) object->immovable = wasImmovable_;
}

// Either coordinate selects the whole motion: asking for "x" also matches the movement in y.
bool LinearMotion::isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const {
  return object_.lock().get() == object && names(fields, "x", "y");
}

bool LinearMotion::targetGone() const {
  return gone(object_);
}
