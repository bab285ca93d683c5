/*
 * Paints backdrop pieces over whatever the target already holds, back to front, so the order of
 * the fills decides what covers what. Most functions wrap the given Image in a Canvas of their
 * own, while the two trees draw on the caller's. Scattered pieces take their positions from a
 * local noise generator built from the seed, with formulas that treat its values as lying between
 * -1 and 1. Adding or moving a draw from that generator shifts everything placed after it.
 */
#include "content/Scenery.h"

#include <cmath>
#include <vector>

#include "audio/Dsp.h"

namespace assetgen {

void drawPlankFloor(Image& img, float y0, Color wood, Color gap) {
  Canvas c(img);
  float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  c.fill(Shape::rect(0, y0, w, h - y0),
         Paint::vertical(y0, wood.darker(0.35f), h, wood.lighter(0.1f)));
  // Boards run towards a vanishing point above the middle.
  Vec2 vp{w / 2, y0 - (h - y0) * 1.6f};
  for (int i = -24; i <= 24; ++i) {
    float bx = w / 2 + i * w / 22.0f;
    Vec2 bottom{bx, h};
    // This is the fraction of the way from the vanishing point to the bottom at which the line
    // crosses y0. The point lies 1.6 floor heights above y0, so t is 1.6 / 2.6, about 0.62.
    float t = (y0 - vp.y) / (h - vp.y);
    Vec2 top{vp.x + (bottom.x - vp.x) * t, y0};
    c.fill(Shape::capsule(top, bottom, 1.2f, 3.0f), gap);
  }
  // The cross gaps widen towards the viewer: they fall 14, then 30.5, then 50 pixels below y0.
  for (float y = y0 + 14; y < h; y += 14 + (y - y0) * 0.18f)
    c.fill(Shape::rect(0, y, w, 1.5f + (y - y0) * 0.01f), gap.withAlpha(0.5f));
  c.fill(Shape::rect(0, y0, w, 10), wood.lighter(0.3f));
}

void drawCrowd(Image& img, uint32_t seed, float baseline, float bop, Color body, Color rim,
               float scale) {
  Canvas c(img);
  dsp::Noise rng(seed);
  float w = static_cast<float>(img.width());
  // Row 0 is painted first, smaller and lighter, so that row 1 overlaps it and reads as nearer.
  for (int row = 0; row < 2; ++row) {
    float x = -20 + row * 40 * scale;
    while (x < w + 40) {
      float size = (38 + (rng.next() + 1) * 14) * scale * (row ? 1.0f : 0.85f);
      // The stronger lift is chosen by x, which does not depend on `bop`, so with the same seed a
      // figure keeps its place and its share of the bounce from frame to frame.
      float lift = bop * (10 + (rng.next() + 1) * 8) * scale *
                   ((static_cast<int>(x) / 7) % 3 == 0 ? 1.3f : 1.0f);
      float by = baseline - row * 30 * scale - lift;
      Color b = row ? body : body.lighter(0.12f);
      Shape person = Shape::ellipse({x, by + size * 0.9f}, size * 1.1f, size * 0.9f) |
                     Shape::circle({x, by - size * 0.2f}, size * 0.62f);
      c.fill(person.expanded(3 * scale), b.darker(0.4f));
      c.fill(person, b);
      c.edge(Shape::circle({x, by - size * 0.2f}, size * 0.62f), rim.withAlpha(0.8f), 3 * scale);
      if ((rng.nextInt() % 4) == 0) {
        // Some have an arm up.
        c.fill(Shape::capsule({x + size * 0.6f, by + size * 0.4f},
                              {x + size * 0.9f, by - size * 1.2f - lift}, size * 0.2f),
               b);
      }
      // A step of 1.5 sizes plus a small gap is less than the 2.2 sizes that a body spans, so
      // neighbouring shoulders merge into a crowd.
      x += size * 1.5f + (rng.next() + 1) * 6 * scale;
    }
  }
}

void drawSpeakerStack(Image& img, float x, float y, float w, float h, float bump, Color trim) {
  Canvas c(img);
  for (int k = 0; k < 2; ++k) {
    // Each cabinet is 6 pixels shorter than half the stack, which leaves a gap below it: for h =
    // 400 they are 194 tall and start 200 apart.
    float top = y + k * h / 2, ch = h / 2 - 6;
    c.outlined(Shape::rect(x, top, w, ch, 12),
               Paint::vertical(top, Color::hex(0x2E2A40), top + ch, Color::hex(0x14121E)),
               colors::ink, 6);
    c.fill(Shape::rect(x + 8, top + 8, w - 16, 10, 4), trim);
    float r = std::min(w, ch) * 0.33f * (1 + 0.07f * bump);
    Vec2 cone{x + w / 2, top + ch * 0.55f};
    c.outlined(Shape::circle(cone, r),
               Paint::radial(cone, r, Color::hex(0x5A5470), Color::hex(0x100E18)), colors::ink, 5);
    c.fill(Shape::circle(cone, r * 0.35f), Color::hex(0x08070C));
    c.fill(Shape::ring(cone, r * 0.7f, 3), trim.withAlpha(0.6f + 0.4f * bump));
  }
}

void drawCurtains(Image& img, Color cloth, float panelShare) {
  Canvas c(img);
  float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  for (int side = 0; side < 2; ++side) {
    float x0 = side ? w * (1 - panelShare) : 0, x1 = side ? w : w * panelShare;
    int folds = 7;
    for (int i = 0; i < folds; ++i) {
      float fx = x0 + (x1 - x0) * (i + 0.5f) / folds;
      // This is half a fold's width. At 0.62 of the spacing, adjacent folds overlap and no
      // backdrop shows between them.
      float fw = (x1 - x0) / folds * 0.62f;
      c.fill(Shape::rect(fx - fw, 0, fw * 2, h),
             Paint::linear({fx - fw, 0}, cloth.darker(0.45f), {fx + fw, 0}, cloth.lighter(0.15f)));
    }
    c.fill(Shape::rect(side ? x0 - 6 : x1, 0, 6, h), cloth.darker(0.6f));
  }
  // The valance with its scalloped hem and gold trim.
  Shape valance = Shape::rect(0, 0, w, h * 0.12f);
  // Joining the scallops to the band before expanding gives one dark rim round the whole contour,
  // with no seams inside. The loop runs past w so that a scallop also covers the right edge.
  for (float x = 0; x < w + 80; x += 160) valance = valance | Shape::circle({x, h * 0.12f}, 80);
  c.fill(valance.expanded(6), cloth.darker(0.6f));
  c.fill(valance, Paint::vertical(0, cloth.darker(0.2f), h * 0.18f, cloth.lighter(0.1f)));
  for (float x = 0; x < w + 80; x += 160)
    c.fill(Shape::ring({x, h * 0.12f}, 80, 6), Color::hex(0xE8B84A));
}

void drawFirework(Image& img, Vec2 centre, float radius, float t, Color colour, uint32_t seed) {
  Canvas c(img);
  dsp::Noise rng(seed);
  // The first quarter is the launch: the rocket starts 2.2 radii below the centre and reaches it
  // as t comes to 0.25, where the burst takes over.
  if (t < 0.25f) {
    // The rocket climbing with its trail.
    float k = t / 0.25f;
    Vec2 head{centre.x, centre.y + radius * 2.2f * (1 - k)};
    c.fill(Shape::capsule(head, head + Vec2{0, radius * 0.5f}, 3, 1),
           colour.lighter(0.5f).withAlpha(0.8f));
    c.fill(Shape::circle(head, 6), colors::white);
    return;
  }
  float k = (t - 0.25f) / 0.75f;
  // The burst opens fast and then slows: at t = 0.625, k is 0.5 and the spread is already 0.875 of
  // the radius, while the fade is at one half.
  float spread = radius * (1 - std::pow(1 - k, 3.0f));
  float fade = 1 - k;
  c.fill(Shape::circle(centre, spread * 0.5f), colour.lighter(0.6f).withAlpha(0.25f * fade));
  for (int i = 0; i < 28; ++i) {
    // The jitter of up to 0.1 radians is under half the 0.224 between rays, so neighbours do not
    // change places.
    float a = i * 2 * kPi / 28 + rng.next() * 0.1f;
    float len = spread * (0.8f + 0.2f * (rng.next() + 1) / 2);
    // The tip sinks with the square of k, by a quarter radius at the end. The tail is not lowered,
    // so the streaks tilt downwards as they die.
    Vec2 tip = polar(centre, a, len) + Vec2{0, k * k * radius * 0.25f};
    Vec2 tail = polar(centre, a, len * 0.6f);
    c.fill(Shape::capsule(tail, tip, 2.5f * fade + 0.5f, 4.5f * fade + 0.5f),
           colour.lighter(0.2f).withAlpha(fade));
    c.fill(Shape::circle(tip, 4 * fade + 1), colors::white.withAlpha(fade));
  }
}

void drawFog(Image& img, uint32_t seed, Color colour, float density) {
  Canvas c(img);
  dsp::Noise rng(seed);
  float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  for (int i = 0; i < 40; ++i) {
    float x = (rng.next() + 1) * 0.5f * w, y = h * (0.55f + (rng.next() + 1) * 0.22f);
    float rx = 200 + (rng.next() + 1) * 160, ry = 60 + (rng.next() + 1) * 40;
    // Each bank is very faint; the fog gets its body where many of the 40 overlap.
    c.fill(Shape::ellipse({x, y}, rx, ry), colour.withAlpha(0.09f * density));
  }
  c.fill(Shape::rect(0, h * 0.7f, w, h * 0.3f),
         Paint::vertical(h * 0.7f, colour.withAlpha(0), h, colour.withAlpha(0.5f * density)));
  // The blur covers the whole image, so fog needs a layer of its own: scenery painted there
  // earlier would be softened too.
  img.boxBlur(12);
}

void drawSnowGround(Image& img, float y0, uint32_t seed) {
  Canvas c(img);
  dsp::Noise rng(seed);
  float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  std::vector<Vec2> edge;
  edge.push_back({0, h});
  // The wave of 12 pixels and the noise of 6 keep these points within 18 pixels of y0. The shadow
  // patches below start 30 pixels down, so they stay inside the snow.
  for (float x = 0; x <= w; x += 60)
    edge.push_back({x, y0 + std::sin(x * 0.01f) * 12 + rng.next() * 6});
  edge.push_back({w, h});
  c.fill(Shape::polygon(edge), Paint::vertical(y0, Color::hex(0xF4F8FF), h, Color::hex(0xB8C8E8)));
  for (int i = 0; i < 60; ++i) {
    float x = (rng.next() + 1) * 0.5f * w, y = y0 + 30 + (rng.next() + 1) * 0.5f * (h - y0 - 30);
    c.fill(Shape::ellipse({x, y}, 40 + rng.next() * 20, 6), Color::hex(0xA8B8DA).withAlpha(0.5f));
  }
}

void drawFallingSnow(Image& img, uint32_t seed, int flakes) {
  Canvas c(img);
  dsp::Noise rng(seed);
  // Each flake uses three draws in a fixed order, so with the same seed a higher count keeps the
  // earlier flakes and adds more.
  for (int i = 0; i < flakes; ++i) {
    float x = (rng.next() + 1) * 0.5f * img.width(), y = (rng.next() + 1) * 0.5f * img.height();
    c.fill(Shape::circle({x, y}, 2 + (rng.next() + 1) * 2.5f), colors::white.withAlpha(0.75f));
  }
}

void drawPine(Canvas& c, Vec2 base, float height, Color colour, float snow) {
  c.fill(
      Shape::rect(base.x - height * 0.04f, base.y - height * 0.15f, height * 0.08f, height * 0.15f),
      Color::hex(0x3A2418));
  // The tiers go from the bottom up, each narrower, darker and overlapping the one below. The top
  // tip reaches 0.9 + 0.12 = 1.02 of the height above the base.
  for (int i = 0; i < 3; ++i) {
    float top = base.y - height * (0.4f + i * 0.25f), bottom = base.y - height * (0.1f + i * 0.22f);
    float hw = height * (0.32f - i * 0.07f);
    Shape tri = Shape::polygon(
        {{base.x, top - height * 0.12f}, {base.x + hw, bottom}, {base.x - hw, bottom}});
    c.fill(tri, colour.darker(0.1f * i));
    // `snow` is the opacity of the white, which the intersection confines to the tip of each tier;
    // at 0 the step is skipped.
    if (snow > 0)
      c.fill(tri & Shape::rect(base.x - hw, top - height * 0.12f, hw * 2, height * 0.12f),
             colors::white, snow);
  }
}

void drawBareTree(Canvas& c, Vec2 base, float height, Color colour, uint32_t seed) {
  dsp::Noise rng(seed);
  std::vector<std::pair<Vec2, Vec2>> branches;
  // A std::function is used so that the lambda can call itself by name. One branch splits into two
  // until depth runs out, so a start at 5 draws 1 + 2 + 4 + 8 + 16 + 32 = 63 branches, and each
  // further level about doubles the work.
  std::function<void(Vec2, float, float, int)> grow = [&](Vec2 from, float angle, float len,
                                                          int depth) {
    Vec2 to = polar(from, angle, len);
    c.fill(Shape::capsule(from, to, len * 0.09f, len * 0.05f), colour);
    if (depth == 0) return;
    grow(to, angle - 0.45f + rng.next() * 0.2f, len * 0.7f, depth - 1);
    grow(to, angle + 0.4f + rng.next() * 0.2f, len * 0.66f, depth - 1);
  };
  grow(base, -kPi / 2, height * 0.38f, 5);
}

}  // namespace assetgen
