/*
 * Paints a night city as separate pictures of one size that line up when laid over each other. The
 * towers are not stored between calls: citySkyline and cityLights each ask towers for the list
 * again, and get the same one because it depends only on the size and the style's seed. Both then
 * walk the windows through forEachWindow, so the lights fall exactly on the panes. cityScene
 * stacks the layers from the sky forwards.
 */
#include "content/City.h"

#include <cmath>
#include <vector>

#include "audio/Dsp.h"
#include "paint/Canvas.h"

namespace assetgen {

namespace {

struct Tower {
  float x, w, h;
  int shape;  // 0 flat, 1 stepped, 2 spire, 3 dome
  bool far;
};

std::vector<Tower> towers(int w, int h, const CityStyle& s) {
  std::vector<Tower> out;
  // Both passes draw from one random stream, so another draw or a changed order here moves every
  // later tower. A draw of 0 gives a width of 160 and a height of 0.42 h for a far tower, 0.29 h
  // for a near one.
  dsp::Noise rng(s.seed * 97 + 5);
  for (int pass = 0; pass < 2; ++pass) {
    float x = -40;
    while (x < w + 40) {
      float tw = 90 + (rng.next() + 1) * 70;
      float th =
          h * (pass == 0 ? 0.25f + (rng.next() + 1) * 0.17f : 0.14f + (rng.next() + 1) * 0.15f);
      out.push_back({x, tw, th, static_cast<int>(rng.nextInt() % 4), pass == 0});
      x += tw + (pass == 0 ? 10 : 4) + (rng.next() + 1) * 20;
    }
  }
  return out;
}

Shape towerShape(const Tower& t, float ground) {
  float top = ground - t.h;
  Shape body = Shape::rect(t.x, top, t.w, t.h + 4);
  switch (t.shape) {
    case 1:
      // The step reaches 0.08 t.h down into the body, so that the union has no seam.
      return body | Shape::rect(t.x + t.w * 0.2f, top - t.h * 0.12f, t.w * 0.6f, t.h * 0.2f);
    case 2:
      return body | Shape::polygon({{t.x + t.w * 0.35f, top},
                                    {t.x + t.w * 0.65f, top},
                                    {t.x + t.w * 0.5f, top - t.h * 0.3f}});
    case 3:
      return body | Shape::ellipse({t.x + t.w * 0.5f, top}, t.w * 0.32f, t.w * 0.22f);
    default:
      return body;
  }
}

// The window grid of a near tower standing on `ground`, by each window's top-left corner.
template <class Visit>
void forEachWindow(const Tower& t, float ground, Visit visit) {
  // A tower at x 0 and 160 wide gets six columns, from 12 to 122. The margin of 16 keeps a window
  // 11 wide inside the wall.
  for (float y = ground - t.h + 18; y < ground - 12; y += 26)
    for (float x = t.x + 12; x < t.x + t.w - 16; x += 22) visit(x, y);
}

}  // namespace

CityStyle spookyCity(uint32_t seed) {
  CityStyle s;
  s.seed = seed;
  s.skyTop = Color::hex(0x050E12);
  s.skyHorizon = Color::hex(0x1E4A44);
  s.glow = Color::hex(0x66F3FF);
  s.building = Color::hex(0x0E1A1C);
  s.buildingFar = Color::hex(0x1A3034);
  s.window = Color::hex(0x9AFFD8);
  s.density = 0.3f;
  return s;
}

Image citySky(int w, int h, const CityStyle& s) {
  Image img(w, h);
  Canvas c(img);
  float hz = h * s.horizon;
  c.fill(Shape::rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
         Paint::vertical(0, s.skyTop, hz, s.skyHorizon));
  c.fill(Shape::rect(0, hz * 0.6f, static_cast<float>(w), hz * 0.6f),
         Paint::vertical(hz * 0.6f, s.glow.withAlpha(0), hz, s.glow.withAlpha(0.45f)));
  // Covers the lower third of the glow band, which runs on past the horizon.
  c.fill(Shape::rect(0, hz, static_cast<float>(w), h - hz), s.skyHorizon);
  if (s.stars) {
    dsp::Noise rng(s.seed * 13 + 1);
    // A picture of 1280 by 720 gets 184 stars, all in the upper four fifths of the sky above the
    // horizon.
    for (int i = 0; i < w * h / 5000; ++i) {
      float x = (rng.next() + 1) * 0.5f * w, y = (rng.next() + 1) * 0.5f * hz * 0.8f;
      float r = 0.8f + (rng.next() + 1) * 0.9f;
      c.fill(Shape::circle({x, y}, r), colors::white.withAlpha(0.4f + (rng.next() + 1) * 0.3f));
    }
  }
  if (s.moon) {
    Vec2 m{w * 0.78f, h * 0.18f};
    c.fill(Shape::circle(m, 90), Color::hex(0xFFF1C8).withAlpha(0.12f));
    c.fill(Shape::circle(m, 52), Color::hex(0xFFF1C8));
    c.fill(Shape::circle(m + Vec2{-14, 10}, 9), Color::hex(0xE8D8A8));
    c.fill(Shape::circle(m + Vec2{16, -12}, 6), Color::hex(0xE8D8A8));
  }
  // Darker at the far edges, so a scaled sky that leaves a gap meets the black softly.
  for (int x = 0; x < w; ++x) {
    // The fade takes 12 percent of the width at either side: at 1280 that is about 154 columns,
    // with 0.6 of the dark colour at the outermost and half of that near column 77.
    float e = std::min(x, w - 1 - x) / (w * 0.12f);
    if (e >= 1) continue;
    for (int y = 0; y < h; ++y) img.blend(x, y, Color::hex(0x05050F), 0.6f * (1 - e));
  }
  return img;
}

Image citySkyline(int w, int h, const CityStyle& s) {
  Image img(w, h);
  Canvas c(img);
  // cityLights must use the same ground line, or its windows slip off the towers.
  float ground = h * s.horizon + h * 0.08f;
  const std::vector<Tower> all = towers(w, h, s);
  for (const Tower& t : all) {
    if (!t.far) continue;
    c.fill(towerShape(t, ground - h * 0.05f), s.buildingFar);
  }
  for (const Tower& t : all) {
    if (t.far) continue;
    Shape sh = towerShape(t, ground);
    c.fill(sh, Paint::vertical(ground - t.h, s.building.lighter(0.12f), ground, s.building));
    c.edge(sh, s.building.lighter(0.3f), 2);
    // The clip keeps the roof piece and the top 10 pixels of the wall; the windows start 18 down,
    // below the snow.
    if (s.snow > 0)
      c.fill(sh & Shape::rect(t.x - 5, ground - t.h - t.h * 0.3f, t.w + 10, t.h * 0.3f + 10),
             colors::white, s.snow * 0.9f);
    // Unlit windows.
    forEachWindow(t, ground, [&](float x, float y) {
      c.fill(Shape::rect(x, y, 11, 14, 2), s.building.lighter(0.2f));
    });
  }
  c.fill(Shape::rect(0, ground, static_cast<float>(w), h - ground), s.building.darker(0.3f));
  return img;
}

Image cityLights(int w, int h, const CityStyle& s, int set) {
  Image img(w, h);
  Canvas c(img);
  float ground = h * s.horizon + h * 0.08f;
  dsp::Noise rng(s.seed * 31 + 9);
  int k = 0;
  for (const Tower& t : towers(w, h, s)) {
    if (t.far) continue;
    forEachWindow(t, ground, [&](float x, float y) {
      // Every window takes its draw, whichever set is asked for, so both sets agree on what is
      // lit. k counts the lit ones alone, and they go to set 0 and set 1 in turn.
      bool lit = (rng.next() + 1) * 0.5f < s.density;
      if (lit && (k++ % 2) == set) {
        c.fill(Shape::rect(x - 4, y - 4, 19, 22, 5), s.window.withAlpha(0.25f));
        c.fill(Shape::rect(x, y, 11, 14, 2),
               Paint::vertical(y, s.window.lighter(0.4f), y + 14, s.window));
      }
    });
  }
  return img;
}

Image cityRooftop(int w, int h) {
  Image img(w, h);
  Canvas c(img);
  float top = h * 0.82f;
  Color brick = Color::hex(0x3A2438), mortar = Color::hex(0x241628);
  c.fill(Shape::rect(0, top, static_cast<float>(w), h - top), mortar);
  // Odd rows start half a brick to the left. Bricks are 44 by 18 on a grid of 48 by 22, and the
  // mortar painted first shows in the joints.
  for (int row = 0; top + row * 22 < h; ++row)
    for (float x = (row % 2) * -24.0f; x < w; x += 48)
      c.fill(Shape::rect(x + 2, top + row * 22 + 2, 44, 18, 3),
             Paint::vertical(top + row * 22, brick.lighter(0.12f), top + row * 22 + 20,
                             brick.darker(0.1f)));
  c.fill(Shape::rect(0, top - 10, static_cast<float>(w), 14, 4), Color::hex(0x5A3E5C));
  // A railing and a water tower, the rooftop's two landmarks.
  for (float x = 20; x < w; x += 60) c.fill(Shape::rect(x, top - 70, 6, 62), Color::hex(0x2A1E30));
  c.fill(Shape::rect(0, top - 74, static_cast<float>(w), 8, 4), Color::hex(0x2A1E30));
  float tx = w * 0.08f;
  c.outlined(Shape::rect(tx, top - 330, 150, 170, 30),
             Paint::vertical(top - 330, Color::hex(0x6A4A3A), top - 160, Color::hex(0x3A261E)),
             colors::ink, 5);
  c.outlined(Shape::polygon({{tx - 10, top - 330}, {tx + 160, top - 330}, {tx + 75, top - 400}}),
             Color::hex(0x4A2E24), colors::ink, 5);
  for (float lx : {tx + 15, tx + 125}) c.fill(Shape::rect(lx, top - 160, 10, 150), colors::ink);
  return img;
}

Image cityScene(int w, int h, const CityStyle& s) {
  Image img = citySky(w, h, s);
  img.draw(citySkyline(w, h, s), 0, 0);
  img.draw(cityLights(w, h, s, 0), 0, 0);
  img.draw(cityLights(w, h, s, 1), 0, 0);
  img.draw(cityRooftop(w, h), 0, 0);
  return img;
}

}  // namespace assetgen
