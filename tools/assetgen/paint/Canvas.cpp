/*
 * Rasterises shapes by signed distance: fill() maps each pixel centre back into local coordinates
 * through the inverse of the top transform and turns the distance there into coverage. outlined()
 * and edge() are built from fill(), so they follow the same transform and edge mode.
 */
#include "paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Canvas::Canvas(Image& image, bool hardEdges) : image_(image), hard_(hardEdges) {
  stack_.push_back(Transform{});
}

void Canvas::push(const Transform& t) {
  // The new transform acts on local points first, the enclosing ones after it.
  stack_.push_back(stack_.back() * t);
}

void Canvas::pop() {
  // The identity at the bottom stays, so stack_.back() is valid even after a surplus pop.
  if (stack_.size() > 1) stack_.pop_back();
}

void Canvas::fill(const Shape& s, const Paint& paint, float opacity) {
  const Transform& t = stack_.back();
  Transform inv = t.inverse();
  float scale = t.scaleFactor();
  // The margin keeps the anti-aliased rim, which reaches half a pixel outside the shape, within
  // the box.
  BoxF wb = t.applyBox(s.bounds).expanded(1.5f);
  int x0 = std::max(0, static_cast<int>(std::floor(wb.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(wb.y0)));
  int x1 = std::min(image_.width(), static_cast<int>(std::ceil(wb.x1)));
  int y1 = std::min(image_.height(), static_cast<int>(std::ceil(wb.y1)));
  // Distances change by at most one pixel per pixel, so a block whose centre
  // lies further than its half diagonal from the edge is wholly inside or
  // outside: such blocks skip the per-pixel distance.
  constexpr int kBlock = 8;
  // Half the diagonal of an 8-pixel block is about 5.66; the extra pixel leaves room for the soft
  // edge.
  const float reach = kBlock * 0.7072f + 1.0f;
  for (int by = y0; by < y1; by += kBlock)
    for (int bx = x0; bx < x1; bx += kBlock) {
      int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
      Vec2 centre = inv.apply(Vec2{(bx + ex) * 0.5f, (by + ey) * 0.5f});
      float dc = s.distance(centre) * scale;
      if (dc > reach) continue;
      bool inside = dc < -reach;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          Vec2 local = inv.apply(Vec2{x + 0.5f, y + 0.5f});
          float cov = 1.0f;
          if (!inside) {
            float d = s.distance(local) * scale;
            // At d = 0 the smooth coverage is 0.5; it reaches 1 at d = -0.5 and 0 at d = 0.5.
            cov = hard_ ? (d <= 0 ? 1.0f : 0.0f) : clamp01(0.5f - d);
            if (cov <= 0) continue;
          }
          image_.blend(x, y, paint.at(local), cov * opacity);
        }
    }
}

void Canvas::outlined(const Shape& s, const Paint& fillPaint, const Color& line, float width) {
  // The grown shape goes first, since the fill must cover its middle; a translucent fill lets the
  // line colour show through.
  fill(s.expanded(width), line);
  fill(s, fillPaint);
}

void Canvas::edge(const Shape& s, const Color& line, float width, float opacity) {
  fill(s - s.expanded(-width), line, opacity);
}

}  // namespace assetgen
