/*
 * Builds each shape as a bounding box plus a closure giving the signed distance, with radii,
 * angles and points captured by value. Combining shapes copies the operands' closures into a new
 * one, so the result doesn't depend on their lifetime, but a query on a compound runs all of its
 * parts.
 */
#include "paint/Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Shape Shape::circle(Vec2 c, float r) {
  return {{c.x - r, c.y - r, c.x + r, c.y + r}, [c, r](Vec2 p) { return (p - c).length() - r; }};
}

Shape Shape::ellipse(Vec2 c, float rx, float ry, float angle) {
  float cs = std::cos(-angle), sn = std::sin(-angle);
  // The larger radius bounds the ellipse at any angle.
  float m = std::max(rx, ry);
  float rx2 = rx * rx, ry2 = ry * ry, centre = -std::min(rx, ry);
  return {{c.x - m, c.y - m, c.x + m, c.y + m}, [=](Vec2 p) {
            Vec2 q = p - c;
            Vec2 l{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
            // k is 1 on the rim and grows in proportion along a ray from the centre. With rx 4 and
            // ry 2, local point (8, 0) gives k = 2 and 8 - 8 / 2 = 4.
            float k = std::sqrt((l.x * l.x) / rx2 + (l.y * l.y) / ry2);
            // At the centre itself the division below would be 0 / 0.
            if (k < 1e-6f) return centre;
            // Distance along the ray to the rim, a good estimate near the edge.
            float len = l.length();
            return len - len / k;
          }};
}

Shape Shape::capsule(Vec2 a, Vec2 b, float ra, float rb) {
  float m = std::max(ra, rb);
  BoxF bb{std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::max(a.x, b.x) + m,
          std::max(a.y, b.y) + m};
  Vec2 ab = b - a;
  float len2 = ab.dot(ab);
  return {bb, [=](Vec2 p) {
            // A zero-length segment takes t = 0 and becomes a circle of radius ra, which polyline
            // relies on for a single point.
            float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
            Vec2 q = a + ab * t;
            return (p - q).length() - (ra + (rb - ra) * t);
          }};
}

Shape Shape::rect(float x, float y, float w, float h, float cornerRadius) {
  return box({x + w / 2, y + h / 2}, w / 2, h / 2, 0, cornerRadius);
}

Shape Shape::box(Vec2 c, float hw, float hh, float angle, float cornerRadius) {
  float cs = std::cos(-angle), sn = std::sin(-angle);
  float m = std::sqrt(hw * hw + hh * hh);
  float r = std::min(cornerRadius, std::min(hw, hh));
  return {{c.x - m, c.y - m, c.x + m, c.y + m}, [=](Vec2 p) {
            Vec2 q = p - c;
            // Measures from a core shrunk by r, then takes r off to round the corners: hw 10, r 2
            // and local point (13, 0) give 13 - 8 - 2 = 3.
            Vec2 l{std::fabs(q.x * cs - q.y * sn) - (hw - r),
                   std::fabs(q.x * sn + q.y * cs) - (hh - r)};
            Vec2 o{std::max(l.x, 0.0f), std::max(l.y, 0.0f)};
            return o.length() + std::min(std::max(l.x, l.y), 0.0f) - r;
          }};
}

// Needs at least one point. The bounds are read before the vector moves into the closure.
Shape Shape::polygon(std::vector<Vec2> pts) {
  BoxF bb{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (auto& p : pts) bb = bb.unite({p.x, p.y, p.x, p.y});
  return {bb, [pts = std::move(pts)](Vec2 p) {
            float d = (p - pts[0]).dot(p - pts[0]);
            bool inside = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              Vec2 e = pts[j] - pts[i], w = p - pts[i];
              float t = std::clamp(w.dot(e) / e.dot(e), 0.0f, 1.0f);
              Vec2 b = w - e * t;
              d = std::min(d, b.dot(b));
              // Even-odd crossing test; the half-open y comparison stops a vertex shared by two
              // edges from counting twice.
              bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
            }
            return (inside ? -1.0f : 1.0f) * std::sqrt(d);
          }};
}

Shape Shape::polyline(const std::vector<Vec2>& pts, float r) {
  Shape s = capsule(pts[0], pts.size() > 1 ? pts[1] : pts[0], r);
  for (size_t i = 2; i < pts.size(); ++i) s = s | capsule(pts[i - 1], pts[i], r);
  return s;
}

Shape Shape::ring(Vec2 c, float r, float thickness) {
  float half = thickness / 2;
  return {{c.x - r - half, c.y - r - half, c.x + r + half, c.y + r + half},
          [=](Vec2 p) { return std::fabs((p - c).length() - r) - half; }};
}

Shape Shape::operator|(const Shape& o) const {
  auto a = distance, b = o.distance;
  return {bounds.unite(o.bounds), [a, b](Vec2 p) { return std::min(a(p), b(p)); }};
}

Shape Shape::operator&(const Shape& o) const {
  auto a = distance, b = o.distance;
  BoxF bb{std::max(bounds.x0, o.bounds.x0), std::max(bounds.y0, o.bounds.y0),
          std::min(bounds.x1, o.bounds.x1), std::min(bounds.y1, o.bounds.y1)};
  return {bb, [a, b](Vec2 p) { return std::max(a(p), b(p)); }};
}

Shape Shape::operator-(const Shape& o) const {
  auto a = distance, b = o.distance;
  return {bounds, [a, b](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Shape Shape::expanded(float by) const {
  auto a = distance;
  // A negative amount keeps the old bounds, which still enclose the smaller shape.
  return {bounds.expanded(std::max(0.0f, by)), [a, by](Vec2 p) { return a(p) - by; }};
}

Shape Shape::transformed(const Transform& t) const {
  auto a = distance;
  Transform inv = t.inverse();
  float s = t.scaleFactor();
  // The query point goes back to local space, so the distance must be scaled out again: at scale
  // 2, a local 3 becomes 6.
  return {t.applyBox(bounds), [a, inv, s](Vec2 p) { return a(inv.apply(p)) * s; }};
}

}  // namespace assetgen
