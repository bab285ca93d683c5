#pragma once
// Shapes as signed distance functions (negative inside, in local units) with
// their bounds; the canvas turns the distance into anti-aliased or hard
// coverage. Shapes combine by union, intersection and subtraction.
#include <functional>
#include <vector>

#include "paint/Geometry.h"

namespace assetgen {

struct Shape {
  BoxF bounds;
  std::function<float(Vec2)> distance;

  static Shape circle(Vec2 c, float r);
  static Shape ellipse(Vec2 c, float rx, float ry, float angle = 0);
  // A stroke from a to b, ra thick at a and rb at b (radii), round ends.
  static Shape capsule(Vec2 a, Vec2 b, float ra, float rb);
  static Shape capsule(Vec2 a, Vec2 b, float r) { return capsule(a, b, r, r); }
  static Shape rect(float x, float y, float w, float h, float cornerRadius = 0);
  // A rectangle of half size (hw, hh) about c, turned by angle.
  static Shape box(Vec2 c, float hw, float hh, float angle, float cornerRadius = 0);
  static Shape polygon(std::vector<Vec2> points);
  // A chain of capsules through the points (a thick polyline).
  static Shape polyline(const std::vector<Vec2>& points, float r);
  // A ring of the given thickness centred on radius r.
  static Shape ring(Vec2 c, float r, float thickness);

  Shape operator|(const Shape& o) const;  // union
  Shape operator&(const Shape& o) const;  // intersection
  Shape operator-(const Shape& o) const;  // this minus o
  Shape expanded(float by) const;         // grown (or shrunk when negative)
  Shape transformed(const Transform& t) const;
};

}  // namespace assetgen
