/*
 * Moves a rectangle through the world one step at a time and answers where it appears and what it
 * overlaps. update() copies the position into last before updateMotion() changes it, so the
 * difference between the two is the step just taken. It also shifts touching into wasTouching and
 * clears it, so contact flags for the current step have to be set after update() runs. Angle, x
 * and y are each integrated through computeVelocity().
 */
#include "core/FlxObject.h"

#include "core/FlxG.h"
#include "display/FlxCamera.h"

FlxObject::FlxObject(double x_, double y_, double w, double h)
    : x(x_), y(y_), width(w), height(h), last(x_, y_) {}

void FlxObject::update(double elapsed) {
  last.set(x, y);
  if (moves) updateMotion(elapsed);
  wasTouching = touching;
  touching = FlxDirection::NONE;
}

double FlxObject::computeVelocity(double v, double a, double drag, double max, double dt) {
  // Drag works only while there is no acceleration, and it cannot push the speed past zero: with v
  // = 5, drag = 100 and dt = 0.1, d is 10, neither test passes and v becomes 0 instead of -5.
  if (a != 0) {
    v += a * dt;
  } else if (drag != 0) {
    double d = drag * dt;
    if (v - d > 0)
      v -= d;
    else if (v + d < 0)
      v += d;
    else
      v = 0;
  }
  // A max of 0 means no limit, not a standstill.
  if (v != 0 && max != 0) {
    if (v > max)
      v = max;
    else if (v < -max)
      v = -max;
  }
  return v;
}

void FlxObject::updateMotion(double dt) {
  // Half of the speed change is applied before the move and half after it, so the move uses the
  // average of the old and new speed. From rest with acceleration 100 and dt 0.1 the new speed is
  // 10, dv is 5, the move is 0.5 and the speed ends at 10.
  double dv = (computeVelocity(angularVelocity, angularAcceleration, angularDrag, maxAngular, dt) -
               angularVelocity) /
              2;
  angularVelocity += dv;
  angle += angularVelocity * dt;
  angularVelocity += dv;

  dv = (computeVelocity(velocity.x, acceleration.x, drag.x, maxVelocity.x, dt) - velocity.x) / 2;
  velocity.x += dv;
  x += velocity.x * dt;
  velocity.x += dv;

  dv = (computeVelocity(velocity.y, acceleration.y, drag.y, maxVelocity.y, dt) - velocity.y) / 2;
  velocity.y += dv;
  y += velocity.y * dt;
  velocity.y += dv;
}

void FlxObject::reset(double nx, double ny) {
  touching = FlxDirection::NONE;
  wasTouching = FlxDirection::NONE;
  setPosition(nx, ny);
  // Must follow setPosition(), or last would keep the old place and the jump would look like
  // motion.
  last.set(x, y);
  velocity.set(0, 0);
  revive();
}

void FlxObject::setPosition(double nx, double ny) {
  x = nx;
  y = ny;
}

void FlxObject::setSize(double w, double h) {
  width = w;
  height = h;
}

FlxObject& FlxObject::screenCenter(FlxAxes axes) {
  // The axis values are bit flags, so XY (0x11) passes both tests. Camera scroll plays no part
  // here.
  if (static_cast<int>(axes) & static_cast<int>(FlxAxes::X)) x = FlxG::width / 2.0 - width / 2.0;
  if (static_cast<int>(axes) & static_cast<int>(FlxAxes::Y)) y = FlxG::height / 2.0 - height / 2.0;
  return *this;
}

FlxPoint FlxObject::getMidpoint() const {
  return {x + width / 2, y + height / 2};
}

FlxPoint FlxObject::getScreenPosition(const FlxCamera* camera) const {
  if (!camera) camera = FlxG::camera.get();
  FlxPoint p(x, y);
  if (camera) {
    p.x -= camera->scroll.x * scrollFactor.x;
    p.y -= camera->scroll.y * scrollFactor.y;
  }
  return p;
}

bool FlxObject::overlaps(const FlxObject& b) const {
  // The comparisons are strict, so boxes that only share an edge do not overlap: one spanning 0 to
  // 10 and one starting at 10 give false.
  return b.x + b.width > x && b.x < x + width && b.y + b.height > y && b.y < y + height;
}

bool FlxObject::overlapsPoint(const FlxPoint& point, bool inScreenSpace,
                              const FlxCamera* camera) const {
  if (!inScreenSpace) {
    // The left and top edges count as inside, the right and bottom ones do not, so a point on a
    // shared edge belongs to one of two adjoining boxes.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  if (!camera) camera = FlxG::camera.get();
  // The point is shifted by the full scroll, the object by scroll times its scrollFactor. With
  // scroll 100, a point at 120 lands at 20 and hits an object at x = 20 whose factor is 0.
  FlxPoint p = point;
  if (camera) {
    p.x -= camera->scroll.x;
    p.y -= camera->scroll.y;
  }
  FlxPoint s = getScreenPosition(camera);
  return p.x >= s.x && p.x < s.x + width && p.y >= s.y && p.y < s.y + height;
}

const FieldTable& FlxObject::fields() const {
  // Built at the first call and shared by all objects. The qualified FlxBasic::fields() call
  // avoids virtual dispatch, which would lead back into an override.
  static const FieldTable table(&FlxBasic::fields(),
                                {
                                    VEXA_FIELD(FlxObject, "x", x),
                                    VEXA_FIELD(FlxObject, "y", y),
                                    VEXA_FIELD(FlxObject, "width", width),
                                    VEXA_FIELD(FlxObject, "height", height),
                                    VEXA_FIELD(FlxObject, "angle", angle),
                                    VEXA_FIELD(FlxObject, "velocity.x", velocity.x),
                                    VEXA_FIELD(FlxObject, "velocity.y", velocity.y),
                                    VEXA_FIELD(FlxObject, "acceleration.x", acceleration.x),
                                    VEXA_FIELD(FlxObject, "acceleration.y", acceleration.y),
                                    VEXA_FIELD(FlxObject, "scrollFactor.x", scrollFactor.x),
                                    VEXA_FIELD(FlxObject, "scrollFactor.y", scrollFactor.y),
                                    VEXA_FIELD(FlxObject, "angularVelocity", angularVelocity),
                                    VEXA_FIELD(FlxObject, "health", health),
                                });
  return table;
}
