/*
 * Paints a cartoon figure from a build's measures and a pose's angles. drawFigure sets a transform
 * that puts the ground point at 0, 0, works its way up from the hips to the head, and paints the
 * parts from back to front; a head, alone through drawHead or on a body, goes through headAt.
 * Everything is laid out facing +x, and a negative facing only mirrors the transform. Since y runs
 * downwards, points above the ground have negative y. Painter carries canvas, build and line width
 * to the helpers.
 */
#include "content/Figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// The angle starts at straight down and grows forwards: 0 gives {0, 1} and a quarter turn {1, 0}.
Vec2 dirFromDown(float a) {
  return {std::sin(a), std::cos(a)};
}

// Gives n + 1 points, both ends included; n must not be 0. With y downwards, angles from 0 to kPi
// pass through the bottom, as in a smile, and those from kPi to 2 * kPi through the top, as in a
// frown.
std::vector<Vec2> arc(Vec2 c, float rx, float ry, float a0, float a1, int n = 10) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * i / n;
    pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  return pts;
}

// Two-bone reach: the middle joint for a limb from `root` to `tip`, bent
// towards `side` (+1 forwards, -1 backwards).
Vec2 midJoint(Vec2 root, Vec2 tip, float l1, float l2, float side) {
  Vec2 d = tip - root;
  // The lower limit avoids dividing by zero when root and tip meet. The upper one keeps a trace of
  // bend and, for a tip out of reach, gives the joint of a stretched limb pointing at it.
  float dist = std::clamp(d.length(), 0.01f, (l1 + l2) * 0.999f);
  // The law of cosines gives the angle at the root. For two bones of 50 and a tip 80 straight
  // below, the cosine is 0.8, and with side 1 the joint lies 30 forwards and 40 down. The inner
  // clamp covers bones of unequal length whose tip is too near to reach.
  float a = std::acos(std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f));
  float base = std::atan2(d.y, d.x);
  float ang = base - side * a;
  return {root.x + std::cos(ang) * l1, root.y + std::sin(ang) * l1};
}

// Holds references, so it must not outlive the canvas or the build. part adds the ink outline,
// plain leaves it out for details inside a part.
struct Painter {
  Canvas& c;
  const Build& b;
  float line;

  void part(const Shape& s, const Paint& fill) { c.outlined(s, fill, colors::ink, line); }
  void plain(const Shape& s, const Paint& fill) { c.fill(s, fill); }
};

void drawEye(Painter& P, Vec2 at, float r, const Pose& p, bool near) {
  const Build& b = P.b;
  float k = near ? 1.0f : 0.85f;
  // Between -1.5 and 1.5 look moves the pupil sideways; beyond that it means up or down instead.
  // For an r of 10, a look of 1 moves it 3.5 forwards and a look of 2 moves it 4 up.
  Vec2 look{p.look > 1.5f ? 0.0f : (p.look < -1.5f ? 0.0f : p.look * r * 0.35f),
            p.look > 1.5f ? -r * 0.4f : (p.look < -1.5f ? r * 0.4f : 0.0f)};
  switch (p.eyes) {
    case Eyes::Closed:
      P.plain(Shape::polyline(arc(at, r * 0.9f * k, r * 0.45f, 0.2f, kPi - 0.2f), r * 0.22f),
              colors::ink);
      return;
    case Eyes::Happy:
      P.plain(Shape::polyline(
                  arc({at.x, at.y + r * 0.3f}, r * 0.85f * k, r * 0.7f, kPi + 0.3f, 2 * kPi - 0.3f),
                  r * 0.24f),
              colors::ink);
      return;
    case Eyes::Dead: {
      float s = r * 0.7f * k;
      P.plain(Shape::capsule({at.x - s, at.y - s}, {at.x + s, at.y + s}, r * 0.2f) |
                  Shape::capsule({at.x - s, at.y + s}, {at.x + s, at.y - s}, r * 0.2f),
              colors::ink);
      return;
    }
    case Eyes::Glow:
      P.part(Shape::ellipse(at, r * 0.75f * k, r * 1.0f * k),
             Paint::radial(at, r, colors::white, b.accent));
      return;
    default:
      break;
  }
  // The expressions that get this far share one white eye and differ in its height: with r 10 the
  // near eye's radii are 7.2 and 12.5 when wide, 7.2 and 8.4 when angry.
  float w = r * 0.72f * k, h = r * (p.eyes == Eyes::Wide ? 1.25f : 1.05f) * k;
  if (p.eyes == Eyes::Angry) h *= 0.8f;
  P.c.outlined(Shape::ellipse(at, w, h), colors::white, colors::ink, P.line * 0.6f);
  float pr = p.eyes == Eyes::Wide ? w * 0.4f : w * 0.62f;
  Vec2 pupil = at + look + Vec2{w * 0.18f, 0};
  // Cut to the white of the eye, so that a far glance can't push the pupil past its rim.
  P.plain(Shape::ellipse(pupil, pr, pr * 1.25f) & Shape::ellipse(at, w, h), b.eyes);
  P.plain(Shape::circle(pupil + Vec2{-pr * 0.35f, -pr * 0.45f}, pr * 0.3f),
          colors::white.withAlpha(0.9f));
  if (p.eyes == Eyes::Sad) {
    // Heavy lids.
    P.plain(Shape::ellipse(at + Vec2{0, -h * 0.6f}, w * 1.1f, h * 0.5f) & Shape::ellipse(at, w, h),
            b.skin.darker(0.15f));
  }
}

void drawBrows(Painter& P, Vec2 eyeA, Vec2 eyeB, float r, const Pose& p) {
  // A negative lift raises the brow: Wide puts it 1.8 r above the eye instead of 1.45. Closed and
  // Dead have no brows.
  float tilt = 0, lift = 0;
  switch (p.eyes) {
    case Eyes::Angry:
      tilt = 0.45f;
      break;
    case Eyes::Sad:
      tilt = -0.4f, lift = -0.1f;
      break;
    case Eyes::Wide:
      lift = -0.35f;
      break;
    case Eyes::Dead:
    case Eyes::Closed:
      return;
    default:
      break;
  }
  for (int i = 0; i < 2; ++i) {
    Vec2 e = i ? eyeB : eyeA;
    float t = i ? tilt : -tilt;  // the brows meet towards the nose
    Vec2 c{e.x, e.y - r * (1.45f - lift)};
    float hw = r * 0.7f;
    P.plain(
        Shape::capsule({c.x - hw, c.y - t * hw * 0.6f}, {c.x + hw, c.y + t * hw * 0.6f}, r * 0.18f),
        P.b.hair.darker(0.35f));
  }
}

void drawMouth(Painter& P, Vec2 at, float r, Mouth m) {
  const Color lip = Color::hex(0x6B1F2E), tongue = Color::hex(0xE8616E);
  switch (m) {
    case Mouth::Smile:
      P.plain(Shape::polyline(arc(at, r, r * 0.55f, 0.25f, kPi - 0.25f), r * 0.16f), colors::ink);
      break;
    case Mouth::Frown:
      P.plain(Shape::polyline(
                  arc({at.x, at.y + r * 0.45f}, r * 0.8f, r * 0.4f, kPi + 0.3f, 2 * kPi - 0.3f),
                  r * 0.16f),
              colors::ink);
      break;
    case Mouth::Flat:
      P.plain(Shape::capsule({at.x - r * 0.7f, at.y}, {at.x + r * 0.7f, at.y}, r * 0.15f),
              colors::ink);
      break;
    case Mouth::Oh:
      P.c.outlined(Shape::ellipse(at, r * 0.4f, r * 0.5f), lip, colors::ink, P.line * 0.6f);
      break;
    case Mouth::Open:
    case Mouth::Sing: {
      // Sing opens wider than Open with the same parts. Tongue and teeth are cut to the mouth, so
      // their shapes may run over its edge.
      float h = m == Mouth::Sing ? r * 0.95f : r * 0.7f;
      Shape mouth = Shape::ellipse({at.x, at.y + h * 0.2f}, r * 0.8f, h);
      P.c.outlined(mouth, lip, colors::ink, P.line * 0.6f);
      P.plain(Shape::ellipse({at.x, at.y + h * 0.9f}, r * 0.55f, h * 0.45f) & mouth, tongue);
      P.plain(Shape::rect(at.x - r * 0.6f, at.y - h * 0.85f, r * 1.2f, h * 0.32f) & mouth,
              colors::white);
      break;
    }
    case Mouth::Grin: {
      // The rectangle cuts the ellipse off just above its middle, which gives the grin its flat
      // upper edge.
      Shape mouth = Shape::ellipse({at.x, at.y}, r * 1.05f, r * 0.7f) &
                    Shape::rect(at.x - 2 * r, at.y - r * 0.05f, 4 * r, 2 * r);
      P.c.outlined(mouth, colors::white, colors::ink, P.line * 0.6f);
      for (int i = -1; i <= 1; ++i)
        P.plain(Shape::capsule({at.x + i * r * 0.35f, at.y},
                               {at.x + i * r * 0.35f, at.y + r * 0.5f}, r * 0.05f) &
                    mouth,
                colors::ink.withAlpha(0.5f));
      break;
    }
    case Mouth::Grit: {
      Shape mouth = Shape::rect(at.x - r * 0.8f, at.y - r * 0.3f, r * 1.6f, r * 0.6f, r * 0.2f);
      P.c.outlined(mouth, colors::white, colors::ink, P.line * 0.6f);
      P.plain(Shape::capsule({at.x - r * 0.7f, at.y}, {at.x + r * 0.7f, at.y}, r * 0.05f),
              colors::ink);
      for (int i = -1; i <= 1; ++i)
        P.plain(Shape::capsule({at.x + i * r * 0.4f, at.y - r * 0.25f},
                               {at.x + i * r * 0.4f, at.y + r * 0.25f}, r * 0.05f),
                colors::ink);
      break;
    }
  }
}

// Runs before the face, which then covers the hair's front. Spiky and slick hair have no part
// here, and flame hair has none in drawHairFront.
void drawHairBack(Painter& P, Vec2 h, float R, const Pose& p) {
  const Build& b = P.b;
  Paint hair = Paint::vertical(h.y - R, b.hair.lighter(0.15f), h.y + R * 2, b.hair.darker(0.25f));
  // Where hair sways, only the loose ends move; the roots stay put, so it doesn't come away from
  // the head.
  float sway = p.hairSwing * R * 0.35f;
  switch (b.hairStyle) {
    case Hair::Long:
      P.part(Shape::ellipse({h.x - R * 0.35f, h.y - R * 0.1f}, R * 1.15f, R * 1.1f) |
                 Shape::polygon({{h.x - R * 1.2f, h.y},
                                 {h.x + R * 0.3f, h.y},
                                 {h.x + R * 0.1f + sway, h.y + R * 2.3f},
                                 {h.x - R * 1.5f + sway, h.y + R * 2.1f}}),
             hair);
      break;
    case Hair::Bob:
      P.part(Shape::ellipse({h.x - R * 0.25f, h.y + R * 0.05f}, R * 1.2f, R * 1.15f), hair);
      break;
    case Hair::Ponytail:
      P.part(Shape::capsule({h.x - R * 0.9f, h.y - R * 0.5f},
                            {h.x - R * 1.7f + sway, h.y + R * 0.9f}, R * 0.4f, R * 0.2f),
             hair);
      break;
    case Hair::Bun:
      P.part(Shape::circle({h.x - R * 0.55f, h.y - R * 1.0f}, R * 0.5f), hair);
      break;
    case Hair::Flame: {
      // Roots and tips alternate to form five tongues from the back of the head over the top.
      // hairSwing also enters the sine, so the tongues change length, between 1.15 and 2.05 R, and
      // not only place.
      std::vector<Vec2> pts{{h.x - R * 1.0f, h.y}};
      for (int i = 0; i < 5; ++i) {
        float a = -2.6f + i * 0.42f;
        float len = R * (1.6f + 0.45f * std::sin(i * 1.7f + p.hairSwing * 2));
        pts.push_back({h.x + std::cos(a) * R * 0.9f, h.y + std::sin(a) * R * 0.9f});
        pts.push_back(
            {h.x + std::cos(a + 0.2f) * len - R * 0.3f + sway, h.y + std::sin(a + 0.2f) * len});
      }
      pts.push_back({h.x + R * 0.9f, h.y - R * 0.3f});
      P.part(Shape::polygon(pts), Paint::vertical(h.y - R * 2.2f, b.accent, h.y, b.hair));
      break;
    }
    case Hair::Curly:
      for (int i = 0; i < 7; ++i) {
        float a = kPi + 0.1f + i * 0.45f;
        P.part(
            Shape::circle({h.x + std::cos(a) * R * 0.95f, h.y + std::sin(a) * R * 0.9f}, R * 0.42f),
            hair);
      }
      break;
    default:
      break;
  }
}

void drawHairFront(Painter& P, Vec2 h, float R, const Pose& p) {
  const Build& b = P.b;
  Paint hair = Paint::vertical(h.y - R * 1.2f, b.hair.lighter(0.2f), h.y, b.hair.darker(0.1f));
  // The rectangle removes everything lower than 0.32 R above the head's centre, which leaves a
  // hairline clear of the eyes.
  Shape cap = Shape::ellipse({h.x - R * 0.08f, h.y - R * 0.45f}, R * 1.03f, R * 0.72f) -
              Shape::rect(h.x - 2 * R, h.y - R * 0.32f, 4 * R, 3 * R);
  switch (b.hairStyle) {
    case Hair::Spiky: {
      std::vector<Vec2> pts;
      pts.push_back({h.x + R * 0.8f, h.y - R * 0.25f});
      // Six spikes from the forehead over the top to the back, their tips at 1.55 and 1.75 R in
      // turn. The two points after the loop lead the outline back across the head, where cap fills
      // what is left.
      for (int i = 0; i < 6; ++i) {
        float a = -0.5f - i * 0.5f;
        float base = R * 0.95f, tip = R * (1.55f + (i % 2) * 0.2f);
        pts.push_back(
            {h.x + std::cos(a - 0.2f) * base, h.y - R * 0.15f + std::sin(a - 0.2f) * base});
        pts.push_back({h.x + std::cos(a - 0.45f) * tip - R * 0.2f + p.hairSwing * R * 0.15f,
                       h.y - R * 0.1f + std::sin(a - 0.45f) * tip});
      }
      pts.push_back({h.x - R * 1.05f, h.y + R * 0.1f});
      pts.push_back({h.x - R * 0.2f, h.y - R * 0.2f});
      P.part(Shape::polygon(pts) | cap, hair);
      break;
    }
    case Hair::Slick:
      P.part(cap | Shape::ellipse({h.x + R * 0.3f, h.y - R * 0.75f}, R * 0.85f, R * 0.35f, -0.3f),
             hair);
      break;
    case Hair::Long:
    case Hair::Bob:
    case Hair::Ponytail:
    case Hair::Bun:
      P.part(cap | Shape::ellipse({h.x + R * 0.45f, h.y - R * 0.45f}, R * 0.55f, R * 0.35f, 0.5f),
             hair);
      break;
    case Hair::Curly:
      P.part(cap, hair);
      break;
    default:
      break;
  }
}

void drawHat(Painter& P, Vec2 h, float R) {
  const Build& b = P.b;
  Color c = b.hatColor;
  switch (b.hat) {
    case Hat::Cap:
      P.part(Shape::ellipse({h.x - R * 0.05f, h.y - R * 0.62f}, R * 1.0f, R * 0.6f) -
                 Shape::rect(h.x - 2 * R, h.y - R * 0.5f, 4 * R, 2 * R),
             Paint::vertical(h.y - R * 1.2f, c.lighter(0.2f), h.y - R * 0.4f, c.darker(0.15f)));
      P.part(Shape::ellipse({h.x + R * 0.85f, h.y - R * 0.52f}, R * 0.62f, R * 0.13f, 0.08f),
             c.darker(0.25f));
      break;
    case Hat::Santa:
      P.part(Shape::polygon({{h.x - R * 0.95f, h.y - R * 0.5f},
                             {h.x + R * 0.95f, h.y - R * 0.55f},
                             {h.x - R * 0.2f, h.y - R * 1.7f},
                             {h.x - R * 1.5f, h.y - R * 1.1f}}),
             Paint::vertical(h.y - R * 1.7f, c.lighter(0.1f), h.y - R * 0.5f, c.darker(0.2f)));
      P.part(Shape::circle({h.x - R * 1.5f, h.y - R * 1.05f}, R * 0.28f), colors::white);
      // The band comes last, to hide where the cloth meets the head.
      P.part(Shape::capsule({h.x - R * 1.0f, h.y - R * 0.5f}, {h.x + R * 1.0f, h.y - R * 0.55f},
                            R * 0.22f),
             colors::white);
      break;
    case Hat::Beanie:
      P.part(Shape::ellipse({h.x - R * 0.05f, h.y - R * 0.5f}, R * 1.02f, R * 0.75f) -
                 Shape::rect(h.x - 2 * R, h.y - R * 0.3f, 4 * R, 2 * R),
             c);
      P.part(Shape::capsule({h.x - R * 1.0f, h.y - R * 0.38f}, {h.x + R * 1.0f, h.y - R * 0.38f},
                            R * 0.16f),
             c.darker(0.2f));
      break;
    case Hat::Bow:
      P.part(Shape::ellipse({h.x - R * 0.55f, h.y - R * 0.95f}, R * 0.42f, R * 0.26f, -0.5f) |
                 Shape::ellipse({h.x - R * 0.05f, h.y - R * 1.05f}, R * 0.42f, R * 0.26f, 0.5f),
             c);
      P.part(Shape::circle({h.x - R * 0.3f, h.y - R * 1.0f}, R * 0.14f), c.darker(0.2f));
      break;
    case Hat::Horns:
      for (int s : {-1, 1})
        P.part(Shape::capsule({h.x + s * R * 0.5f, h.y - R * 0.75f},
                              {h.x + s * R * 0.85f, h.y - R * 1.45f}, R * 0.2f, R * 0.05f),
               c);
      break;
    case Hat::Tiara:
      P.part(Shape::polygon({{h.x - R * 0.6f, h.y - R * 0.8f},
                             {h.x - R * 0.4f, h.y - R * 1.15f},
                             {h.x - R * 0.1f, h.y - R * 0.9f},
                             {h.x + R * 0.15f, h.y - R * 1.25f},
                             {h.x + R * 0.4f, h.y - R * 0.9f},
                             {h.x + R * 0.6f, h.y - R * 1.1f},
                             {h.x + R * 0.7f, h.y - R * 0.72f}}),
             c);
      break;
    case Hat::None:
      break;
  }
}

void headAt(Painter& P, Vec2 h, float tilt, const Pose& p) {
  const Build& b = P.b;
  float R = b.headR;
  // Turns about the head's centre, so the code below can place features as if the head were
  // upright. Each way out needs its own pop.
  P.c.push(Transform::translate(h.x, h.y) * Transform::rotate(tilt) *
           Transform::translate(-h.x, -h.y));
  drawHairBack(P, h, R, p);
  // Ear, then the face.
  P.part(Shape::ellipse({h.x - R * 0.45f, h.y + R * 0.05f}, R * 0.22f, R * 0.3f),
         b.skin.darker(0.08f));
  P.part(Shape::ellipse(h, R, R * b.headSquash),
         Paint::linear({h.x - R, h.y}, b.skin.darker(0.12f), {h.x + R * 0.6f, h.y},
                       b.skin.lighter(0.05f)));
  // Cheek and nose.
  P.plain(Shape::ellipse({h.x + R * 0.55f, h.y + R * 0.3f}, R * 0.2f, R * 0.12f),
          Color::hex(0xFF7A8A, 0.35f));
  P.plain(Shape::capsule({h.x + R * 0.92f, h.y + R * 0.02f}, {h.x + R * 1.04f, h.y + R * 0.14f},
                         R * 0.07f),
          b.skin.darker(0.25f));
  Vec2 eyeFar{h.x + R * 0.22f, h.y + R * 0.02f}, eyeNear{h.x + R * 0.66f, h.y + R * 0.04f};
  // R is the build's own radius, before scale: a small build drawn large still gets this face.
  if (R < 12) {
    // A pixel-sized face: solid eyes and a mouth a pixel or two wide.
    for (Vec2 e : {eyeFar, eyeNear}) {
      // Half the eye's height: 1 pixel in all when closed or happy, 2.4 otherwise. Of the other
      // expressions only Glow shows, by its colour.
      float h2 = p.eyes == Eyes::Closed || p.eyes == Eyes::Happy ? 0.5f : 1.2f;
      P.plain(Shape::rect(e.x - 0.5f, e.y + R * 0.2f - h2 + 0.5f, 1.5f, h2 * 2),
              p.eyes == Eyes::Glow ? b.accent : b.eyes);
    }
    bool open = p.mouth == Mouth::Open || p.mouth == Mouth::Sing || p.mouth == Mouth::Oh ||
                p.mouth == Mouth::Grit;
    drawHairFront(P, h, R, p);
    drawHat(P, h, R);
    P.plain(Shape::rect(h.x + R * 0.35f, h.y + R * 0.55f, open ? 2.5f : 2.0f, open ? 2.0f : 1.0f),
            Color::hex(0x6B1F2E));
    P.c.pop();
    return;
  }
  drawEye(P, eyeFar, R * 0.26f, p, false);
  drawEye(P, eyeNear, R * 0.26f, p, true);
  drawBrows(P, eyeFar, eyeNear, R * 0.26f, p);
  if (b.glasses) {
    for (Vec2 e : {eyeFar, eyeNear})
      P.c.edge(Shape::rect(e.x - R * 0.27f, e.y - R * 0.22f, R * 0.54f, R * 0.44f, R * 0.1f),
               colors::ink, R * 0.07f);
    P.plain(Shape::capsule(eyeFar + Vec2{R * 0.27f, 0}, eyeNear - Vec2{R * 0.27f, 0}, R * 0.04f),
            colors::ink);
  }
  drawMouth(P, {h.x + R * 0.5f, h.y + R * 0.56f}, R * 0.26f, p.mouth);
  // Over the eyes and brows, so a fringe or a brim can overlap them.
  drawHairFront(P, h, R, p);
  drawHat(P, h, R);
  P.c.pop();
}

}  // namespace

void drawHead(Canvas& c, const Build& b, const Pose& p, Vec2 centre, float facing, float scale) {
  // Mirroring comes last in the product and so acts first, about the head's own middle, which
  // keeps the head on centre either way.
  c.push(Transform::translate(centre.x, centre.y) * Transform::scale(scale) *
         (facing < 0 ? Transform::mirrorX() : Transform{}));
  Painter P{c, b, b.outline};
  headAt(P, {0, 0}, p.headTilt, p);
  c.pop();
}

void drawFigure(Canvas& target, const Build& b, const Pose& p, Vec2 ground, float facing,
                float scale) {
  // Parts overlap, so fading each by itself would let the hidden ones show through. With a tint or
  // a fade the whole figure is painted on a layer first, and the effect is applied once at the
  // end.
  bool layered = p.tint.has_value() || p.alpha < 1;
  Image layer;
  std::optional<Canvas> own;
  if (layered) {
    // Same size, edges and transform as the target, so the figure lands in the same place on
    // either.
    layer = Image(target.image().width(), target.image().height());
    own.emplace(layer, target.hardEdges());
    own->push(target.transform());
  }
  Canvas& c = layered ? *own : target;
  // A torso of 110 gives 1 and one of 22 gives 0.2, which makes a pose's 10 units of crouch 2.
  const float u = b.torso / 110.0f;  // keeps the trim in proportion at any size
  // The jump is multiplied by scale here because this translation acts outside the scaling.
  Transform t = Transform::translate(ground.x, ground.y - p.jump * u * scale) *
                Transform::scale(scale) * (facing < 0 ? Transform::mirrorX() : Transform{});
  // Falling backwards about the heels, then lying on the floor.
  if (p.lying > 0)
    t = t * Transform::translate(-b.hipW, 0) * Transform::rotate(-p.lying * 1.48f) *
        Transform::translate(b.hipW, 0);
  // Scales y alone about the ground line, so a squashed figure keeps its feet where they are. It
  // acts before the fall, along the body's own length.
  t = t * Transform{1, 0, 0, p.squash, 0, 0};
  c.push(t);
  Painter P{c, b, b.outline};

  float legLen = b.thigh + b.shin;
  // The hips stand at 0.95 of the leg length, which leaves the knees slightly bent. With legs of
  // 100, a limb of 10 and u 1 they are at -95, at -85 with a crouch of 10, and at -10 when fully
  // seated, where the ground point is the seat.
  Vec2 hip{p.x * u, (-legLen * 0.95f + p.crouch * u) * (1 - p.sit) - b.limb * p.sit + p.y * u};
  float spread = b.hipW * 0.55f + p.stride * u;
  Vec2 footBack{-spread, -b.limb * 0.6f}, footFront{spread * 0.8f, -b.limb * 0.6f};
  if (p.sit > 0) {
    // Thighs level on the seat, shins straight down from the knees.
    Vec2 hangBack{b.thigh * 0.8f - b.hipW * 0.45f, b.shin - b.limb},
        hangFront{b.thigh + b.hipW * 0.45f + p.stride * u, b.shin - b.limb};
    // Blends from the standing to the hanging foot, so a sit of 0.5 is halfway. Fully seated feet
    // are b.shin - b.limb below the ground point.
    footBack = footBack + (hangBack - footBack) * p.sit;
    footFront = footFront + (hangFront - footFront) * p.sit;
  }
  // The body's own axes: upright they are {0, -1} and {1, 0}, and a positive lean tips up
  // forwards. Whatever is built from them leans along.
  Vec2 up{std::sin(p.lean), -std::cos(p.lean)};
  Vec2 side{std::cos(p.lean), std::sin(p.lean)};
  Vec2 shoulder = hip + up * b.torso;
  Vec2 neckTop = shoulder + up * b.neck;
  Vec2 head = neckTop + up * (b.headR * 0.85f);
  Vec2 hipBack = hip - side * (b.hipW * 0.45f), hipFront = hip + side * (b.hipW * 0.45f);
  Vec2 shBack = shoulder - side * (b.shoulderW * 0.55f),
       shFront = shoulder + side * (b.shoulderW * 0.7f);

  Paint top = Paint::linear(shoulder - side * b.shoulderW, b.top.darker(0.18f),
                            shoulder + side * b.shoulderW, b.top.lighter(0.1f));
  Paint bottom = Paint::vertical(hip.y, b.bottom.lighter(0.05f), 0, b.bottom.darker(0.2f));
  auto drawLeg = [&](Vec2 root, Vec2 foot, bool front) {
    // Hip and foot are given and the knee follows from them, so a crouch bends the legs while the
    // feet stay put.
    Vec2 knee = midJoint(root, foot, b.thigh, b.shin, 1.0f);
    Paint pants = front ? bottom : Paint(b.bottom.darker(0.2f));
    P.part(Shape::capsule(root, knee, b.limb * 1.15f, b.limb) |
               Shape::capsule(knee, foot, b.limb, b.limb * 0.85f),
           pants);
    // The shoe stays level at any angle of the leg, 1.1 limbs behind the ankle and 2.3 in front.
    P.part(Shape::rect(foot.x - b.limb * 1.1f, foot.y - b.limb * 0.6f, b.limb * 3.4f, b.limb * 1.5f,
                       b.limb * 0.6f),
           front ? b.shoes : b.shoes.darker(0.2f));
    P.plain(Shape::rect(foot.x - b.limb * 1.1f, foot.y + b.limb * 0.45f, b.limb * 3.4f,
                        b.limb * 0.4f, b.limb * 0.2f),
            colors::white.withAlpha(0.85f));
  };
  auto armPoints = [&](Vec2 root, const Limb& l, Vec2& elbow, Vec2& hand) {
    // Arms work the other way from legs: angles are given and the hand ends up where they lead.
    // The bend counts from the upper arm, so 1.9 and 0.1 put the forearm at 2.0 when the body is
    // upright.
    float a = l.angle + p.lean;
    elbow = root + dirFromDown(a) * b.upperArm;
    hand = elbow + dirFromDown(a + l.bend) * b.foreArm;
  };
  auto drawArm = [&](Vec2 root, const Limb& l, bool front) {
    Vec2 elbow, hand;
    armPoints(root, l, elbow, hand);
    Paint sleeve = front ? top : Paint(b.top.darker(0.22f));
    bool shortSleeve = b.outfit == Outfit::Tee || b.outfit == Outfit::Dress;
    if (shortSleeve) {
      // Bare arm first, then a sleeve over the first 45 percent of the upper arm.
      P.part(Shape::capsule(root, elbow, b.limb * 0.9f, b.limb * 0.85f) |
                 Shape::capsule(elbow, hand, b.limb * 0.85f, b.limb * 0.8f),
             front ? Paint(b.skin) : Paint(b.skin.darker(0.12f)));
      P.part(Shape::capsule(root, root + (elbow - root) * 0.45f, b.limb * 1.2f), sleeve);
    } else {
      P.part(Shape::capsule(root, elbow, b.limb * 1.05f, b.limb) |
                 Shape::capsule(elbow, hand, b.limb, b.limb * 0.9f),
             sleeve);
    }
    P.part(Shape::circle(hand, b.limb * 1.05f), front ? b.skin : b.skin.darker(0.12f));
    if (front && b.mic) {
      // The microphone stands at a right angle to the forearm: with the forearm level forwards,
      // dir is {1, 0} and micTop is straight above the hand.
      Vec2 dir = dirFromDown(l.angle + p.lean + l.bend);
      Vec2 micTop = hand + Vec2{-dir.y, dir.x} * (b.limb * 2.4f) * -1.0f;
      P.part(Shape::capsule(hand + Vec2{dir.y, -dir.x} * b.limb * 0.4f, micTop, b.limb * 0.38f,
                            b.limb * 0.48f),
             Color::hex(0x3A3A48));
      P.part(
          Shape::circle(micTop, b.limb * 0.78f),
          Paint::radial(micTop + Vec2{-2, -2}, b.limb, Color::hex(0xC8C8D8), Color::hex(0x55556A)));
    }
  };

  // Back limbs first, then the body, then the front limbs and head.
  drawArm(shBack, p.armBack, false);
  // The feet take 0.3 of the hips' sideways shift: with x 10 and u 1 the hips move 10 and the feet
  // 3, so the legs slant into the sway.
  drawLeg(hipBack, footBack + Vec2{p.x * u * 0.3f, 0}, false);
  if (b.skirt || b.outfit == Outfit::Dress) {
    // Lies between the legs in the painting order. The waist leans with the body, but the hem is
    // set from hip alone and stays level.
    float flare = b.hipW * 1.7f;
    P.part(Shape::polygon({hip - side * b.hipW + up * (18 * u), hip + side * b.hipW + up * (18 * u),
                           Vec2{hip.x + flare, hip.y + b.thigh * 0.85f},
                           Vec2{hip.x - flare, hip.y + b.thigh * 0.85f}}),
           Paint::vertical(hip.y, b.top, hip.y + b.thigh, b.top.darker(0.25f)));
  }
  drawLeg(hipFront, footFront + Vec2{p.x * u * 0.3f, 0}, true);

  // Torso.
  Shape torso = Shape::polygon({hip - side * b.hipW, hip + side * b.hipW,
                                shoulder + side * b.shoulderW, shoulder - side * b.shoulderW})
                    .expanded(b.limb * 0.6f);
  // The coat's tails join the torso before it is painted, so one outline goes round both. Like the
  // skirt's hem, their lower corners ignore the lean.
  if (b.outfit == Outfit::Coat)
    torso = torso | Shape::polygon({hip - side * b.hipW * 1.1f, hip + side * b.hipW * 1.2f,
                                    Vec2{hip.x + b.hipW * 1.3f, hip.y + b.thigh * 0.8f},
                                    Vec2{hip.x - b.hipW * 1.3f, hip.y + b.thigh * 0.8f}})
                        .expanded(b.limb * 0.3f);
  P.part(torso, top);
  // Trim goes over the torso's fill, and so has to come after it; the front arm may still cover
  // it.
  switch (b.outfit) {
    case Outfit::Hoodie:
      P.part(Shape::ellipse(shoulder - side * (b.shoulderW * 0.25f) + up * (6 * u),
                            b.shoulderW * 0.75f, b.limb * 1.3f, p.lean),
             b.top.darker(0.12f));
      P.plain(Shape::rect(hip.x - b.hipW * 0.5f, hip.y - b.torso * 0.38f, b.hipW * 1.1f,
                          b.torso * 0.18f, 6 * u),
              b.top.darker(0.15f));
      P.plain(Shape::capsule(shoulder + side * (6 * u) - up * (6 * u),
                             shoulder + side * (10 * u) - up * (40 * u), 2.5f * u),
              b.accent);
      break;
    case Outfit::Suit: {
      Vec2 collar = shoulder - up * (4 * u);
      P.part(Shape::polygon({collar - side * (14 * u), collar + side * (14 * u),
                             collar + side * (3 * u) - up * (48 * u),
                             collar - side * (3 * u) - up * (48 * u)}),
             colors::white);
      P.part(Shape::polygon({collar - side * (5 * u), collar + side * (5 * u),
                             collar + side * (7 * u) - up * (44 * u), collar - up * (54 * u),
                             collar - side * (7 * u) - up * (44 * u)}),
             b.accent);
      break;
    }
    case Outfit::Jacket:
      P.plain(Shape::capsule(shoulder - up * (6 * u), hip + up * (8 * u), 3 * u), b.accent);
      P.plain(Shape::ellipse(shoulder + side * (4 * u) - up * (4 * u), b.shoulderW * 0.55f, 10 * u,
                             p.lean),
              b.top.lighter(0.25f));
      break;
    case Outfit::Coat:
      for (int i = 0; i < 3; ++i)
        P.part(Shape::circle(shoulder + side * (10 * u) - up * ((22.0f + i * 26) * u), 4 * u),
               b.accent);
      P.part(Shape::capsule(shoulder - side * b.shoulderW * 0.8f,
                            shoulder + side * b.shoulderW * 0.9f, b.limb * 0.9f),
             b.top.lighter(0.3f));
      break;
    case Outfit::Dress:
      P.plain(Shape::capsule(hip + up * (18 * u) - side * b.hipW,
                             hip + up * (18 * u) + side * b.hipW, 4 * u),
              b.accent);
      break;
    case Outfit::Robe:
      P.plain(Shape::capsule(shoulder - side * (10 * u), hip + side * (14 * u), 5 * u), b.accent);
      break;
    case Outfit::Tee:
      P.plain(Shape::circle(shoulder - up * (40 * u) + side * (6 * u), 12 * u), b.accent);
      break;
  }
  if (b.scarf) {
    // The wrap lies over the outfit's trim but under the neck and head, and its loose end hangs
    // down towards the back.
    P.part(Shape::capsule(shoulder - side * b.shoulderW * 0.6f + up * (6 * u),
                          shoulder + side * b.shoulderW * 0.6f + up * (6 * u), b.limb * 0.95f),
           b.scarfColor);
    P.part(Shape::capsule(shoulder - side * b.shoulderW * 0.4f + up * (2 * u),
                          shoulder - side * b.shoulderW * 0.9f - up * (40 * u), b.limb * 0.6f),
           b.scarfColor.darker(0.15f));
  }
  // Neck and head.
  P.part(Shape::capsule(shoulder, neckTop + up * (6 * u), b.limb * 0.85f), b.skin.darker(0.15f));
  // The head takes 0.3 of the body's lean and stays more upright than the torso: a lean of 0.5
  // tilts it by 0.15 before headTilt is added.
  headAt(P, head, p.lean * 0.3f + p.headTilt, p);
  // Last of all, so that a raised hand or the microphone passes in front of the face.
  drawArm(shFront, p.armFront, true);
  c.pop();

  if (layered) {
    if (p.tint) layer.tint(*p.tint, p.tintAmount);
    // The transform has already acted on the layer, so it goes back at 0, 0 in plain pixels.
    target.image().draw(layer, 0, 0, p.alpha);
  }
}

}  // namespace assetgen
