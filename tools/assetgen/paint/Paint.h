#pragma once
// What a shape is filled with: one colour, or a linear or radial gradient
// between two colours, evaluated in the shape's local coordinates.
#include "paint/Color.h"
#include "paint/Geometry.h"

namespace assetgen {

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color c0, c1;
  Vec2 p0, p1;  // linear: from p0 (c0) to p1 (c1); radial: centre p0, rim at |p1 - p0|

  Paint() = default;
  Paint(const Color& c) : c0(c), c1(c) {}  // NOLINT: a colour is a paint
  static Paint linear(Vec2 from, Color a, Vec2 to, Color b) {
    Paint p;
    p.kind = Kind::Linear, p.c0 = a, p.c1 = b, p.p0 = from, p.p1 = to;
    return p;
  }
  // Vertical gradient from y0 (top colour) to y1 (bottom colour).
  static Paint vertical(float y0, Color top, float y1, Color bottom) {
    return linear({0, y0}, top, {0, y1}, bottom);
  }
  static Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
    Paint p;
    p.kind = Kind::Radial, p.c0 = inner, p.c1 = outer, p.p0 = centre;
    p.p1 = {centre.x + radius, centre.y};
    return p;
  }

  Color at(Vec2 p) const {
    if (kind == Kind::Solid) return c0;
    Vec2 d = p1 - p0;
    float t;
    if (kind == Kind::Linear) {
      float len2 = d.dot(d);
      t = len2 > 0 ? (p - p0).dot(d) / len2 : 0;
    } else {
      float r = d.length();
      t = r > 0 ? (p - p0).length() / r : 0;
    }
    return c0.mix(c1, clamp01(t));
  }
};

}  // namespace assetgen
