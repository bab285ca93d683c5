#pragma once
// An object with a position, a hitbox, a scroll factor and simple motion.
#include "core/FlxBasic.h"
#include "util/FlxPoint.h"

enum class FlxAxes { X = 0x01, Y = 0x10, XY = 0x11 };

namespace FlxDirection {
constexpr int NONE = 0x0000;
constexpr int LEFT = 0x0001;
constexpr int RIGHT = 0x0010;
constexpr int UP = 0x0100;
constexpr int DOWN = 0x1000;
constexpr int ANY = LEFT | RIGHT | UP | DOWN;
}  // namespace FlxDirection

class FlxObject : public FlxBasic {
 public:
  FlxObject(double x = 0, double y = 0, double width = 0, double height = 0);

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double angle = 0;

  FlxPoint scrollFactor{1, 1};
  FlxPoint velocity;
  FlxPoint acceleration;
  FlxPoint drag;
  FlxPoint maxVelocity{10000, 10000};
  FlxPoint last;
  double angularVelocity = 0;
  double angularAcceleration = 0;
  double angularDrag = 0;
  double maxAngular = 10000;

  bool moves = true;
  bool immovable = false;
  bool solid = true;
  double mass = 1;
  double elasticity = 0;
  double health = 1;
  int allowCollisions = FlxDirection::ANY;
  int touching = FlxDirection::NONE;
  int wasTouching = FlxDirection::NONE;

  void update(double elapsed) override;

  // Moves to (x, y), zeroes velocity and revives.
  virtual void reset(double x, double y);
  virtual void setPosition(double x = 0, double y = 0);
  virtual void setSize(double width, double height);

  virtual FlxObject& screenCenter(FlxAxes axes = FlxAxes::XY);
  FlxPoint getMidpoint() const;
  // Position on the camera (scroll and scroll factor applied, no offset).
  FlxPoint getScreenPosition(const FlxCamera* camera = nullptr) const;

  virtual bool overlaps(const FlxObject& other) const;
  virtual bool overlapsPoint(const FlxPoint& point, bool inScreenSpace = false,
                             const FlxCamera* camera = nullptr) const;

  const FieldTable& fields() const override;

  // One axis of the framework's velocity integration.
  static double computeVelocity(double velocity, double acceleration, double drag, double max,
                                double elapsed);

 protected:
  void updateMotion(double elapsed);
};

using FlxObjectPtr = std::shared_ptr<FlxObject>;
