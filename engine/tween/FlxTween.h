#pragma once
// Tweens: a value moving from a start to an end over a duration, shaped by
// an ease. FlxTween::tween moves named numeric fields of an object
// ("x", "alpha", "scale.x"), num calls a function with the value, color,
// angle and linearMotion move a sprite's colour, angle and position.
// Every creator returns a started tween held by FlxG::tweens; tweens keep
// only a weak reference to their object and drop themselves, silently,
// once it is gone or destroyed.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tween/FlxEase.h"
#include "util/FlxColor.h"

class FlxBasic;
class FlxObject;
class FlxTween;
class FlxTweenManager;
using FlxTweenPtr = std::shared_ptr<FlxTween>;
using TweenCallback = std::function<void(FlxTween&)>;

struct FlxTweenType {
  static constexpr int PERSIST = 1;
  static constexpr int LOOPING = 2;
  static constexpr int PINGPONG = 4;
  static constexpr int ONESHOT = 8;
  static constexpr int BACKWARD = 16;
};

struct TweenOptions {
  int type = FlxTweenType::ONESHOT;
  EaseFunction ease;  // empty: linear
  TweenCallback onStart;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  double startDelay = 0;
  double loopDelay = 0;
};

// Target values by field name, in the order they are applied.
using TweenValues = std::vector<std::pair<std::string, double>>;

class FlxTween : public std::enable_shared_from_this<FlxTween> {
 public:
  virtual ~FlxTween();

  // Throws std::invalid_argument when the object lacks one of the fields.
  static FlxTweenPtr tween(const std::shared_ptr<FlxBasic>& object, const TweenValues& values,
                           double duration = 1, TweenOptions options = {});
  // Calls fn(from + (to - from) * s) every step, during the delay too.
  static FlxTweenPtr num(double from, double to, double duration = 1, TweenOptions options = {},
                         std::function<void(double)> fn = {});
  // Interpolates every channel, alpha included, and sets the sprite's
  // "color" and "alpha" fields (a colour without alpha hides the sprite).
  static FlxTweenPtr color(const std::shared_ptr<FlxBasic>& sprite, double duration, FlxColor from,
                           FlxColor to, TweenOptions options = {});
  // Sets the sprite's "angle" to the value modulo 360 (sign kept).
  static FlxTweenPtr angle(const std::shared_ptr<FlxBasic>& sprite, double from, double to,
                           double duration = 1, TweenOptions options = {});
  // Moves the object in a straight line; with useDuration false the
  // duration is distance / durationOrSpeed. The object is immovable while
  // it runs and its position trails one step behind until the last step.
  static FlxTweenPtr linearMotion(const std::shared_ptr<FlxObject>& object, double fromX,
                                  double fromY, double toX, double toY, double durationOrSpeed = 1,
                                  bool useDuration = true, TweenOptions options = {});
  // Cancels, last to first, the tweens acting on the object (those on any
  // of `fields` when given). A "scale.x" tween acts on the object's scale,
  // so it is matched only when "scale.x" is named.
  static void cancelTweensOf(const std::shared_ptr<FlxBasic>& object,
                             const std::vector<std::string>& fields = {});
  // Runs the object's non-looping tweens to their end.
  static void completeTweensOf(const std::shared_ptr<FlxBasic>& object,
                               const std::vector<std::string>& fields = {});

  bool active = false;
  double duration = 0;
  // The eased progress of the last step (1 - progress when backward).
  double scale = 0;
  bool finished = false;
  bool backward = false;
  int executions = 0;
  EaseFunction ease;
  TweenCallback onStart;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  double startDelay = 0;
  double loopDelay = 0;
  FlxTweenManager* manager = nullptr;

  int getType() const { return type_; }
  void setType(int type);
  double getPercent() const;
  void setPercent(double value);

  // (Re)starts from the beginning; a zero duration never runs.
  FlxTween& start();
  // Stops without onComplete; a chained tween still starts.
  void cancel();
  // Stops this tween and drops the rest of its chain.
  void cancelChain();
  // Runs `next` when this one ends; returns this tween.
  FlxTweenPtr then(const FlxTweenPtr& next);
  // Waits `delay` seconds after this one before the chain goes on.
  FlxTweenPtr wait(double delay);

  // Driven by the manager: one step, then finish() once it finished.
  virtual void update(double elapsed);
  void finish();

  // Whether this tween acts on the object (on one of `fields` if given).
  virtual bool isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const;
  // True once the object it acts on is gone or destroyed.
  virtual bool targetGone() const { return false; }

 protected:
  explicit FlxTween(const TweenOptions& options);
  // The run ended (finished once and for all, or cancelled).
  virtual void onEnd();

  double secondsSinceStart_ = 0;
  double delayToUse_ = 0;

 private:
  void processChain(FlxTweenManager* home);

  int type_ = FlxTweenType::ONESHOT;
  bool running_ = false;
  int starts_ = 0;
  std::vector<FlxTweenPtr> chain_;
};

// The tween of named numeric fields.
class VarTween : public FlxTween {
 public:
  VarTween(const std::shared_ptr<FlxBasic>& object, const TweenValues& values, double duration,
           const TweenOptions& options);
  void update(double elapsed) override;
  bool isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const override;
  bool targetGone() const override;

 private:
  struct Property {
    std::string name;
    double target = 0;
    double start = 0;
    double range = 0;
  };
  std::weak_ptr<FlxBasic> object_;
  std::vector<Property> properties_;
  bool startCaptured_ = false;
};

class NumTween : public FlxTween {
 public:
  NumTween(double from, double to, double duration, const TweenOptions& options,
           std::function<void(double)> fn);
  void update(double elapsed) override;
  double value = 0;

 private:
  double from_;
  double range_;
  std::function<void(double)> fn_;
};

class ColorTween : public FlxTween {
 public:
  ColorTween(const std::shared_ptr<FlxBasic>& sprite, double duration, FlxColor from, FlxColor to,
             const TweenOptions& options);
  void update(double elapsed) override;
  bool isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const override;
  bool targetGone() const override;
  FlxColor color;
  FlxColor startColor;
  FlxColor endColor;

 private:
  std::weak_ptr<FlxBasic> sprite_;
  bool hasSprite_;
};

class AngleTween : public FlxTween {
 public:
  AngleTween(const std::shared_ptr<FlxBasic>& sprite, double from, double to, double duration,
             const TweenOptions& options);
  void update(double elapsed) override;
  bool isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const override;
  bool targetGone() const override;
  double angle = 0;

 private:
  std::weak_ptr<FlxBasic> sprite_;
  bool hasSprite_;
  double start_;
  double range_;
};

class LinearMotion : public FlxTween {
 public:
  LinearMotion(const std::shared_ptr<FlxObject>& object, double fromX, double fromY, double toX,
               double toY, double duration, const TweenOptions& options);
  void update(double elapsed) override;
  bool isTweenOf(const FlxBasic* object, const std::vector<std::string>& fields) const override;
  bool targetGone() const override;
  double x = 0;
  double y = 0;

 protected:
  void onEnd() override;

 private:
  void placeObject();
  std::weak_ptr<FlxObject> object_;
  bool wasImmovable_ = false;
  double fromX_, fromY_, moveX_, moveY_;
};
