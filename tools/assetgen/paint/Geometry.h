#pragma once
// Points and similarity transforms (translate, rotate, uniform scale, mirror)
// for drawing shapes in local coordinates.
#include <cmath>

namespace assetgen {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
  float dot(Vec2 o) const { return x * o.x + y * o.y; }
  float length() const { return std::sqrt(x * x + y * y); }
};

// A point at distance `len` from `from` in direction `angle` (radians, 0 =
// right, positive = clockwise on screen since y grows downwards).
inline Vec2 polar(Vec2 from, float angle, float len) {
  return {from.x + std::cos(angle) * len, from.y + std::sin(angle) * len};
}

struct BoxF {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  BoxF expanded(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
  BoxF unite(const BoxF& o) const {
    return {std::fmin(x0, o.x0), std::fmin(y0, o.y0), std::fmax(x1, o.x1), std::fmax(y1, o.y1)};
  }
};

// world = M * local + t, with M = [a c; b d].
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Transform scale(float s) { return {s, 0, 0, s, 0, 0}; }
  static Transform rotate(float rad) {
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Transform mirrorX() { return {-1, 0, 0, 1, 0, 0}; }

  Transform operator*(const Transform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Transform inverse() const {
    float det = a * d - b * c;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The uniform scale of the transform (distances in local units times this
  // are distances in pixels).
  float scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }
  BoxF applyBox(const BoxF& box) const {
    Vec2 p[4] = {apply(Vec2{box.x0, box.y0}), apply(Vec2{box.x1, box.y0}),
                 apply(Vec2{box.x0, box.y1}), apply(Vec2{box.x1, box.y1})};
    BoxF out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) out = out.unite({q.x, q.y, q.x, q.y});
    return out;
  }
};

}  // namespace assetgen
