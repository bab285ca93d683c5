// The scenery layers of the play screen's stages, at the keys, sizes and
// atlas prefixes the stage set-up loads them with.
#include <cmath>

#include "content/Builds.h"
#include "content/City.h"
#include "content/Lettering.h"
#include "content/Modules.h"
#include "content/PixelArt.h"
#include "content/Poses.h"
#include "content/Scenery.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

// ---- "stage": a theatre -------------------------------------------------

Image backWall() {
  // This picture is registered under two keys, backwall and stageback, so a change here shows in
  // both. Its size must match the one given in those entries.
  Image img(2400, 1300);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, 2400, 1300),
         Paint::vertical(0, Color::hex(0x1A1030), 1300, Color::hex(0x3A1E48)));
  // Thirty rows of 44 px make 1320 px, enough for the full height. Columns start at -1 because odd
  // rows are shifted right by half a brick, 45 px, and would otherwise leave a gap at the left
  // edge.
  for (int row = 0; row < 30; ++row)
    for (int col = -1; col < 30; ++col) {
      float x = col * 90.0f + (row % 2) * 45, y = row * 44.0f;
      c.fill(Shape::rect(x + 3, y + 3, 84, 38, 4),
             Color::hex(0x2A1840).lighter(0.04f * ((row * 7 + col * 3) % 4)));
    }
  // Spotlight cones from the top and a neon sign.
  for (float x : {500.0f, 1200.0f, 1900.0f})
    c.fill(Shape::polygon({{x - 40, 0}, {x + 40, 0}, {x + 320, 1300}, {x - 320, 1300}}),
           Paint::vertical(0, Color::hex(0xFFF2C8, 0.32f), 1300, Color::hex(0xFFF2C8, 0.0f)));
  WordStyle s;
  s.size = 190;
  s.top = Color::hex(0xFFB3F0);
  s.bottom = Color::hex(0xFF4DD0);
  s.outline = Color::hex(0x5A0A50);
  s.shadow = 0;
  // The sign is made as a separate image so that the glow follows its letters and not the wall. It
  // is placed by its own width, so another word or size would still be centred on x 1200.
  Image sign = wordArt("VEXA", s);
  sign.glow(Color::hex(0xFF4DD0), 22, 1.0f);
  img.draw(sign, 1200 - sign.width() / 2, 250);
  return img;
}

Image stageFloor() {
  Image img(2600, 520);
  drawPlankFloor(img, 0, Color::hex(0x9A5A32), Color::hex(0x4A2410));
  return img;
}

Image frontLights() {
  Image img(2400, 380);
  Canvas c(img);
  // Eight lamps stand 300 px apart, from 150 to 2250. In each, the beam is painted first,
  // strongest at the lamp and clear at the top of the image, so that the lamp's case covers its
  // lower end.
  for (float x = 150; x < 2400; x += 300) {
    c.fill(Shape::polygon({{x - 30, 300}, {x + 30, 300}, {x + 160, 0}, {x - 160, 0}}),
           Paint::vertical(300, Color::hex(0xFFF2C8, 0.35f), 0, Color::hex(0xFFF2C8, 0)));
    c.outlined(Shape::rect(x - 55, 290, 110, 70, 14),
               Paint::vertical(290, Color::hex(0x4A4458), 360, Color::hex(0x1A1822)), colors::ink,
               5);
    c.fill(Shape::ellipse({x, 300}, 40, 12), Color::hex(0xFFF6D8));
  }
  return img;
}

// The drawing and the asset entry both take the width from here, so the registered size follows
// when it changes.
constexpr int kFrontCurtainsW = 3300;

Image curtains() {
  Image img(2800, 1600);
  drawCurtains(img, Color::hex(0xB0203A));
  return img;
}

// The first stage's curtains hang in front (scroll 1.3): the image is wide
// and its panels narrow, so they frame the stage without covering a singer.
Image frontCurtains() {
  Image img(kFrontCurtainsW, 1600);
  // The panel width is passed as a share of the image: 380 px of 3300 is about 0.115. Dividing by
  // the constant keeps the panels at 380 px if the image is made wider.
  drawCurtains(img, Color::hex(0xB0203A), 380.0f / kFrontCurtainsW);
  return img;
}

// Callers keep the seed the same for a whole animation and change just the bop, so the same people
// move from frame to frame instead of being dealt out anew.
Image crowd(uint32_t seed, int w, int h, float bop, Color body, Color rim) {
  Image img(w, h);
  drawCrowd(img, seed, h * 0.55f, bop, body, rim);
  return img;
}

// A beat that hits at once and dies away: 1 in frame 0, about 0.11 halfway and close to 0 in the
// last frame. The straight-line factor brings it to 0 at f = n, where the loop starts again. n
// must be the frame count given to the animation and must not be zero.
float bopOf(int f, int n) {
  return std::exp(-3.0f * f / n) * (1 - static_cast<float>(f) / n);
}

// ---- "eerie": a spooky town at night --------------------------------------

// A speaker stack bumping through its six frames.
Image speakers(int f, Color trim) {
  // The 6 passed to bopOf is the frame count of both speaker animations; change them together, or
  // the bump will no longer fill the loop.
  Image img(420, 760);
  drawSpeakerStack(img, 20, 20, 380, 720, bopOf(f, 6), trim);
  return img;
}

Image spookyTown() {
  Image img = cityScene(2400, 1100, spookyCity(21));
  Canvas c(img);
  // A graveyard row in front of the houses.
  for (float x = 40; x < 2400; x += 110) {
    // The remainder gives uneven heights from 70 to just under 110 px without a random generator.
    // The first stone, at x 40, gets 292 mod 40 = 12, so 82 px.
    float h = 70 + std::fmod(x * 7.3f, 40.0f);
    // The top moves with h and the height is h + 90, so each stone reaches y 1100, the bottom of
    // the image, however tall it is.
    c.outlined(Shape::rect(x, 1010 - h, 60, h + 90, 28), Color::hex(0x4A5A5C), colors::ink, 4);
  }
  return img;
}

Image neonSigns() {
  Image img(2400, 900);
  struct Sign {
    const char* text;
    float x, y;
    Color c;
  };
  for (Sign s :
       {Sign{"OPEN", 350, 260, Color::hex(0x66F3FF)}, Sign{"BOO!", 1150, 180, Color::hex(0xFF7AE0)},
        Sign{"24/7", 1900, 300, Color::hex(0x9AFF6A)}}) {
    WordStyle w;
    w.size = 110;
    w.top = s.c.lighter(0.5f);
    w.bottom = s.c;
    w.outline = s.c.darker(0.6f);
    w.shadow = 0;
    // Each word gets an image of its own, so its glow takes its own colour and doesn't spread
    // round its neighbours. The stored position is the upper left corner of that image, not the
    // middle of the word.
    Image word = wordArt(s.text, w);
    word.glow(s.c, 18, 1.0f);
    img.draw(word, static_cast<int>(s.x), static_cast<int>(s.y));
  }
  return img;
}

Image scaffolding() {
  Image img(2400, 1100);
  Canvas c(img);
  Color metal = Color::hex(0x5A6270);
  for (float x = 100; x < 2400; x += 550) {
    for (float xx : {x, x + 60}) c.fill(Shape::rect(xx, 0, 16, 800), metal);
    // Each pass draws one crossed pair of braces, 90 px high. The last pair starts at y 740 and
    // ends at 830, below the posts; the deck, painted afterwards from y 780, hides those ends.
    for (float y = 20; y < 800; y += 90) {
      c.fill(Shape::capsule({x + 8, y}, {x + 68, y + 90}, 5), metal.darker(0.2f));
      c.fill(Shape::capsule({x + 68, y}, {x + 8, y + 90}, 5), metal.darker(0.2f));
    }
  }
  c.fill(Shape::rect(0, 60, 2400, 24), metal);
  // The stage deck the singers stand on.
  c.outlined(Shape::rect(-20, 780, 2440, 340),
             Paint::vertical(780, Color::hex(0x2E2A3C), 1100, Color::hex(0x101018)), colors::ink,
             6);
  // Seams and the lit front edge go on after the deck, whose fill would cover them. The deck
  // itself is wider and deeper than the image, which keeps its outline out of sight except along
  // the top.
  for (float x = 0; x < 2400; x += 120) c.fill(Shape::rect(x, 790, 4, 320), Color::hex(0x3E3A50));
  c.fill(Shape::rect(0, 780, 2400, 12), Color::hex(0x66F3FF, 0.7f));
  return img;
}

// ---- "illusion": the monster's den -------------------------------------------

Image evilTown() {
  CityStyle s;
  s.seed = 33;
  s.skyTop = Color::hex(0x120206);
  s.skyHorizon = Color::hex(0x5A0A14);
  s.glow = Color::hex(0xFF2A2A);
  s.building = Color::hex(0x1A0608);
  s.buildingFar = Color::hex(0x300C10);
  s.window = Color::hex(0xFF5A3A);
  s.moon = false;
  s.density = 0.25f;
  return cityScene(2200, 1200, s);
}

Image evilFloor() {
  Image img(2200, 1100);
  Canvas c(img);
  // Nothing is painted above y 620, which leaves that part of the layer free for the town behind
  // it.
  c.fill(Shape::rect(0, 620, 2200, 480),
         Paint::vertical(620, Color::hex(0x2A0A0E), 1100, Color::hex(0x0A0204)));
  // Fourteen cracks, 150 px apart from x 100 to 2050, share one zigzag. Its bends reach at most 40
  // px to the right and 20 px to the left, so they stay inside the image.
  for (int i = 0; i < 14; ++i) {
    float x = 100 + i * 150.0f;
    c.fill(Shape::polyline({{x, 640}, {x + 30, 720}, {x - 20, 820}, {x + 40, 960}}, 3),
           Color::hex(0xFF3A2A, 0.6f));
  }
  return img;
}

Image mouth(int f) {
  Image img(620, 300);
  Canvas c(img);
  // The mouth is fully open in frame 0, nearly shut in frames 5 and 6 and fully open again in
  // frame 11. Dividing by 11 makes the first and last of the twelve frames alike, so the open
  // mouth is held for two frames when the animation repeats.
  float open = 0.5f + 0.5f * std::cos(f / 11.0f * 2 * kPi);
  c.outlined(Shape::ellipse({310, 150}, 280, 40 + 100 * open), Color::hex(0x5A0A14), colors::ink,
             8);
  c.fill(Shape::ellipse({310, 160}, 240, 20 + 80 * open), Color::hex(0x14020A));
  // Nine pairs of teeth follow the opening. At full opening the upper tips are at y 144 and the
  // lower at 162, an 18 px gap; when nearly shut, the upper tips pass below the lower ones and the
  // rows interlock.
  for (int i = 0; i < 9; ++i) {
    float x = 70 + i * 60.0f;
    c.fill(Shape::polygon({{x - 22, 150 - 36 * open - 8},
                           {x + 22, 150 - 36 * open - 8},
                           {x, 150 - 36 * open + 30}}),
           colors::white);
    c.fill(Shape::polygon({{x - 22, 150 + 36 * open + 14},
                           {x + 22, 150 + 36 * open + 14},
                           {x, 150 + 36 * open - 24}}),
           colors::white);
  }
  return img;
}

Image tv(bool right, int f) {
  Image img(420, 380);
  Canvas c(img);
  c.outlined(Shape::rect(20, 40, 380, 300, 30),
             Paint::vertical(40, Color::hex(0x4A4458), 340, Color::hex(0x1A1822)), colors::ink, 8);
  // The screen's shape is kept because the static below is intersected with it. Without that,
  // flecks near the rounded corners would spill onto the case.
  Shape screen = Shape::rect(50, 70, 280, 240, 40);
  c.fill(screen, Color::hex(0x0A1A0A));
  // Static, then an eye that watches the player.

  for (int i = 0; i < 260; ++i) {
    // Multiplying by uneven factors and taking the remainder scatters the flecks over the 280 by
    // 240 screen, and the frame number shifts them so that the static flickers. The same frame
    // gives the same picture each time it is built.
    float x = 50 + std::fmod(i * 97.3f + f * 31.0f, 280.0f),
          y = 70 + std::fmod(i * 53.7f + f * 17.0f, 240.0f);
    c.fill(Shape::rect(x, y, 6, 3) & screen, Color::hex(0x9AFF9A, 0.5f));
  }
  // The right-hand set looks left and the left-hand one looks right, so both look inwards.
  float look = right ? -1.0f : 1.0f;
  c.fill(Shape::ellipse({190, 190}, 90, 50), Color::hex(0xF0F0D8));
  // The iris moves 25 px to one side and trembles by up to 8 px more, so its edge reaches at most
  // 63 px from the middle, inside the 90 px white. The pupil on the next line repeats the same
  // expression and must stay in step.
  c.fill(Shape::circle({190 + look * 25 + std::sin(f * 0.8f) * 8, 190}, 30), Color::hex(0xFF2A2A));
  c.fill(Shape::circle({190 + look * 25 + std::sin(f * 0.8f) * 8, 190}, 12), colors::ink);
  for (float kx : {355.0f, 375.0f}) c.fill(Shape::circle({kx, 120}, 9), Color::hex(0x8A8498));
  c.fill(Shape::capsule({120, 40}, {60, -10}, 4) | Shape::capsule({260, 40}, {330, -10}, 4),
         Color::hex(0x8A8498));
  return img;
}

// Its edges stay out of view, wherever the camera looks on both stages.
constexpr int kFogW = 2300, kFogH = 1450;

Image fog(uint32_t seed, Color colour) {
  // The fog's size comes from the shared constants, which the asset entry also uses, so changing
  // them there is enough.
  Image img(kFogW, kFogH);
  drawFog(img, seed, colour, 1.0f);
  return img;
}

// ---- "metro" ---------------------------------------------------------------

CityStyle metroCity() {
  // The sky, the buildings and the window lights of this stage are made from this one style. The
  // buildings and lights also share a size of 2400 by 1000. Giving one of them another seed,
  // density or size could put the lights out of line with the walls.
  CityStyle s;
  s.seed = 41;
  s.skyTop = Color::hex(0x2A1A5A);
  s.skyHorizon = Color::hex(0xFF7A5A);
  s.glow = Color::hex(0xFFD27A);
  s.building = Color::hex(0x20183A);
  s.buildingFar = Color::hex(0x4A3468);
  s.window = Color::hex(0xFF33FF);
  s.moon = false;
  s.density = 0.5f;
  return s;
}

Image roads() {
  Image img(2400, 1100);
  Canvas c(img);
  // The elevated track the train runs on, and the street below it.
  c.fill(Shape::rect(0, 620, 2400, 480),
         Paint::vertical(620, Color::hex(0x2A2438), 1100, Color::hex(0x14121C)));
  c.fill(Shape::rect(0, 610, 2400, 30), Color::hex(0x5A5470));
  // Pillars stand 200 px apart and begin at y 640, right under the track, which ends there.
  for (float x = 0; x < 2400; x += 200)
    c.fill(Shape::rect(x + 80, 640, 40, 460), Color::hex(0x3A3450));
  return img;
}

Image train() {
  Image img(2600, 320);
  Canvas c(img);
  // Four cars of 650 px fill the 2600 px image exactly. A body is 620 px wide and starts 10 px in,
  // which leaves 30 px between one car and the next.
  for (int car = 0; car < 4; ++car) {
    float x = car * 650.0f;
    c.outlined(Shape::rect(x + 10, 20, 620, 260, 30),
               Paint::vertical(20, Color::hex(0xD8D8E8), 280, Color::hex(0x8A8AA8)), colors::ink,
               8);
    c.fill(Shape::rect(x + 10, 150, 620, 30), Color::hex(0xFF33FF));
    // Each car gets five windows, starting 50, 160, 270, 380 and 490 px along. The last ends at
    // 570, short of the body's end at 630; a sixth would start at 600, where the loop stops.
    for (float wx = x + 50; wx < x + 600; wx += 110)
      c.outlined(Shape::rect(wx, 50, 80, 80, 10), Color::hex(0x4AD8FF), colors::ink, 4);
    for (float wx : {x + 110, x + 530})
      c.outlined(Shape::circle({wx, 290}, 26), Color::hex(0x2A2438), colors::ink, 5);
  }
  return img;
}

Image alleyway() {
  Image img(2400, 1100);
  Canvas c(img);
  // The near platform, opaque from its edge down, with a railing in front of the track.
  c.fill(Shape::rect(0, 760, 2400, 340),
         Paint::vertical(760, Color::hex(0x4A4460), 1100, Color::hex(0x1E1A2A)));
  c.fill(Shape::rect(0, 750, 2400, 20), Color::hex(0xFFD27A));
  // The posts stand on the platform's edge and run up under the top rail, which is painted after
  // them and hides their ends. Above the rail the layer is left empty, so the train can be seen
  // passing behind.
  for (float x = 0; x < 2400; x += 80) c.fill(Shape::rect(x, 660, 8, 100), Color::hex(0x2A2438));
  c.fill(Shape::rect(0, 650, 2400, 14, 6), Color::hex(0x2A2438));
  for (float x = 0; x < 2400; x += 160)
    c.fill(Shape::rect(x, 780, 100, 8, 3), Color::hex(0x6A6480));
  return img;
}

// ---- "limo" ------------------------------------------------------------------

// Wide and tall enough to fill the view at the stage's zoom, whoever the
// camera looks at.
constexpr int kSunsetW = 2000, kSunsetH = 1100;

Image sunset() {
  // The sun and its bars are laid out for a picture 800 px high and scaled by k, here 1.375, so
  // they keep their proportion to the image. The horizon comes out at y 770.
  const float w = kSunsetW, h = kSunsetH, horizon = h * 0.7f, k = h / 800;
  Image img(kSunsetW, kSunsetH);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, w, h),
         Paint::vertical(0, Color::hex(0x3A2A8C), horizon, Color::hex(0xFF8A5A)));
  c.fill(Shape::rect(0, horizon, w, h - horizon),
         Paint::vertical(horizon, Color::hex(0xFFB06A), h, Color::hex(0xFF5A8A)));
  c.fill(Shape::circle({w / 2, horizon}, 180 * k), Color::hex(0xFFE08A, 0.9f));
  // The six bars are 30 px apart and run from 55 px above the horizon to about 96 px below it, so
  // they cut across the sun and its reflection alike.
  for (int i = 0; i < 6; ++i)
    c.fill(Shape::rect(w / 2 - 220 * k, horizon - 40 * k + i * 22 * k, 440 * k, 8 * k),
           Color::hex(0xFF8A5A, 0.6f));
  return img;
}

Image jet(int f) {
  Image img(760, 300);
  Canvas c(img);
  // The flicker runs between 0.6 and 1. Over the four frames it is about 0.80, 0.97, 0.63 and
  // 0.80, which moves the shoulders of the flames while their tips stay in place.
  float flick = 0.8f + 0.2f * std::sin(f * 2.1f);
  c.fill(Shape::polygon({{560, 150}, {760 - 40 * flick, 120}, {760, 150}, {760 - 40 * flick, 180}}),
         Color::hex(0xFFD23F));
  c.fill(Shape::polygon({{560, 150}, {700 - 20 * flick, 135}, {710, 150}, {700 - 20 * flick, 165}}),
         Color::hex(0xFF6A1A));
  // The body goes on after the flames, which start at x 560, so that its rounded tail covers their
  // roots. The fins follow and lie over the body.
  Shape body = Shape::capsule({90, 150}, {580, 150}, 52, 40);
  c.outlined(body, Paint::vertical(100, Color::hex(0xF0F0FA), 200, Color::hex(0x9A9AB8)),
             colors::ink, 7);
  c.outlined(Shape::polygon({{300, 150}, {430, 150}, {330, 40}, {280, 40}}), Color::hex(0xFF5FD2),
             colors::ink, 6);
  c.outlined(Shape::polygon({{300, 160}, {430, 160}, {330, 270}, {280, 270}}), Color::hex(0xFF5FD2),
             colors::ink, 6);
  c.outlined(Shape::polygon({{500, 130}, {580, 130}, {600, 60}, {560, 60}}), Color::hex(0xFF5FD2),
             colors::ink, 6);
  for (float x = 160; x < 500; x += 60) c.fill(Shape::circle({x, 140}, 12), Color::hex(0x4AD8FF));
  return img;
}

Image limo(int f) {
  Image img(1475, 375);
  Canvas c(img);
  // The roof line sits at about a third of the height: the singers stand on it.
  Shape body = Shape::rect(30, 130, 1400, 150, 40) | Shape::rect(200, 100, 1000, 80, 30);
  // The lower body and the cabin are joined into one shape first, so the outline runs round both
  // and no line crosses where they meet.
  c.outlined(body, Paint::vertical(100, Color::hex(0xFF7AE0), 280, Color::hex(0xA02A8C)),
             colors::ink, 8);
  for (float x = 260; x < 1150; x += 180)
    c.fill(Shape::rect(x, 115, 140, 50, 12), Color::hex(0x2A1A48));
  c.fill(Shape::rect(30, 200, 1400, 14), Color::hex(0xFFF27A));
  for (float x : {230.0f, 1200.0f}) {
    c.outlined(Shape::circle({x, 290}, 62), Color::hex(0x1A1822), colors::ink, 6);
    // Each of the six frames turns the spoke by 60 degrees, and a seventh would match the first,
    // so the wheel rolls on without a jump. Both wheels share the angle. The spoke passes through
    // the hub, so it looks the same again after half a turn.
    float a = f / 6.0f * 2 * kPi;
    c.fill(Shape::circle({x, 290}, 26), Color::hex(0xB8B8C8));
    c.fill(Shape::capsule({x + std::cos(a) * 24, 290 + std::sin(a) * 24},
                          {x - std::cos(a) * 24, 290 - std::sin(a) * 24}, 5),
           colors::ink);
  }
  c.fill(Shape::ellipse({1420, 190}, 20, 14), Color::hex(0xFFF6C8));
  return img;
}

// A band wide enough that its ends stay out of view while it drifts.
constexpr int kCloudW = 2400, kCloudH = 220;

// Wisps drawn in front of the singers: thin enough to see them through.
Image clouds() {
  Image img(kCloudW, kCloudH);
  Canvas c(img);
  const Shape band = Shape::rect(0, 160, kCloudW, 60);
  // The band and the 21 puffs are gathered into one shape and filled once. Filled one by one, the
  // half-clear circles would add up where they overlap and show as brighter patches.
  Shape puffs = band;
  for (int i = 0; i < 21; ++i) {
    float x = 60 + i * 115.0f, y = 150 + std::sin(i * 1.3f) * 30;
    puffs = puffs | Shape::circle({x, y}, 60 + std::fmod(i * 37.0f, 40.0f));
  }
  c.fill(puffs, Color::hex(0xFFE8F0, 0.45f));
  return img;
}

Image backupDancer(int f) {
  Image img(300, 460);
  Canvas c(img);
  // The dancer starts from the mom figure and changes colours, hat and microphone on a copy, so
  // later changes to that figure's shape also show here.
  Build b = builds::mom();
  b.top = Color::hex(0xFF7AC8);
  b.hair = Color::hex(0x2A1A48);
  b.hat = Hat::None;
  b.mic = false;
  // The pose is returned whole, so the changes to the seat and arms must come after this call, or
  // they would be overwritten.
  Pose p = motionPose(Motion::DanceBeat, f, 31, Pose{}, 1, false);
  p.sit = 0;
  // The thirty frames hold two beats of fifteen. The front arm starts at 2.6 on the first beat and
  // at 1.8 on the second, then settles towards 2.2; seven frames in, about a sixth of the swing is
  // left. The figure also turns to face the other way at frame 15.
  p.armFront = {2.2f + (f < 15 ? 0.4f : -0.4f) * std::exp(-(f % 15) / 4.0f), 0.4f};
  p.armBack = {-2.0f, 0.3f};
  drawFigure(c, b, p, {150, 450}, f < 15 ? 1.0f : -1.0f, 0.78f);
  // The sketchy look: a faint pink rim over everything.
  img.outline(Color::hex(0xFF7AC8, 0.6f), 3);
  return img;
}

// ---- "mall": the new year festival ---------------------------------------------

// The mall's layers are sized so that, at the stage's zoom, the camera on
// either singer still sees them from edge to edge.
constexpr int kMallSkyW = 3400, kMallSkyH = 1800;
constexpr int kMallCityW = 3300, kMallCityH = 1300;
// The square and the tables in front of it share this size and the same middle, so the two images
// line up when laid over each other at one position.
constexpr int kPlazaW = 2500, kPlazaH = 1450;

Image nightSky(bool corrupted) {
  Image img(kMallSkyW, kMallSkyH);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, kMallSkyW, kMallSkyH),
         corrupted ? Paint::vertical(0, Color::hex(0x1A0206), kMallSkyH, Color::hex(0x6A0A1A))
                   : Paint::vertical(0, Color::hex(0x070A24), kMallSkyH, Color::hex(0x2A3A7A)));
  // The corrupted sky has another snow seed, so its flakes fall in other places as well as in
  // another colour.
  drawFallingSnow(img, corrupted ? 7u : 5u, 800);
  // The tint comes after the snow so that the flakes turn red along with the sky.
  if (corrupted) img.tint(Color::hex(0xFF2A3A), 0.25f);
  return img;
}

Image snowyCity(bool scary) {
  CityStyle s;
  // The ordinary city changes just the seed and the amount of snow and keeps the style's defaults
  // for the rest, so changing those defaults changes this skyline too.
  s.seed = scary ? 63 : 61;
  s.snow = scary ? 0.3f : 1.0f;
  if (scary) {
    s.building = Color::hex(0x140408);
    s.buildingFar = Color::hex(0x2A0A12);
    s.window = Color::hex(0xFF2A2A);
    s.density = 0.2f;
  }
  return citySkyline(kMallCityW, kMallCityH, s);
}

Image plaza(bool corrupted) {
  Image img(kPlazaW, kPlazaH);
  const float mid = kPlazaW / 2.0f;
  Canvas c(img);
  if (!corrupted) {
    // A decorated tree in the middle of the square.
    drawPine(c, {mid, 960}, 700, Color::hex(0x1E6A3A), 0.6f);
    // The baubles swing from side to side in an ever wider path, 60 px from the trunk at the top
    // and up to 267 px at the bottom, which follows the tree's widening outline. Their colours
    // repeat in threes.
    for (int i = 0; i < 24; ++i) {
      float y = 420 + i * 21.0f, x = mid + std::sin(i * 2.3f) * (60 + i * 9.0f);
      c.fill(Shape::circle({x, y}, 11), i % 3 == 0   ? Color::hex(0xFFD23F)
                                        : i % 3 == 1 ? Color::hex(0xFF4A5F)
                                                     : Color::hex(0x4AD8FF));
    }
  } else {
    drawBareTree(c, {mid, 960}, 760, Color::hex(0x1A0A10), 9);
  }
  // The ground comes after the tree, whose foot is at y 960, 20 px below the line given here, so
  // the snow covers the base of the trunk.
  drawSnowGround(img, 940, corrupted ? 3u : 2u);
  // Tinting last colours the tree and the ground together.
  if (corrupted) img.tint(Color::hex(0x5A1020), 0.5f);
  return img;
}

Image fireworkFrame(int f, int n, Color colour, uint32_t seed) {
  Image img(520, 620);
  // Progress runs from 0 in the first frame to 1 in the last, so n must be the animation's frame
  // count and more than 1. The cast matters: whole-number division would give 0 until the last
  // frame. With a fixed seed, the frames belong to one and the same burst.
  drawFirework(img, {260, 240}, 220, static_cast<float>(f) / (n - 1), colour, seed);
  return img;
}

Image festivalCrowd(uint32_t seed, int f, bool corrupted) {
  Image img(1400, 420);
  // The 12 matches the frame count of both crowd animations, so the bop dies away just as the loop
  // begins again.
  drawCrowd(img, seed, 260, bopOf(f, 12), corrupted ? Color::hex(0x1A0A10) : Color::hex(0x2A3050),
            corrupted ? Color::hex(0xFF2A2A) : Color::hex(0xFFD23F));
  return img;
}

Image tables() {
  Image img(kPlazaW, kPlazaH);
  Canvas c(img);
  // The tables stand 760 px to either side of the middle, at x 490 and 2010, which keeps the
  // centre clear.
  for (float x : {kPlazaW / 2.0f - 760, kPlazaW / 2.0f + 760}) {
    c.outlined(Shape::rect(x - 150, 900, 300, 40, 8), Color::hex(0x3A1A22), colors::ink, 6);
    // The legs start at y 940, the lower edge of the table top, and differ in their offsets
    // because x marks a leg's left edge: 120 px before the centre, and 110 plus the 14 px width
    // after it.
    for (float lx : {x - 120, x + 110}) c.fill(Shape::rect(lx, 940, 14, 120), Color::hex(0x2A1016));
    c.fill(Shape::ellipse({x - 40, 890}, 40, 14), Color::hex(0x8A2A3A));
  }
  img.tint(Color::hex(0x3A0A14), 0.3f);
  return img;
}

Image ghostCrowd(int f) {
  Image img(1300, 700);
  Canvas c(img);
  for (int i = 0; i < 7; ++i) {
    float x = 100 + i * 180.0f, y = 380 + std::sin(i * 1.7f + f * 0.5f) * 20;
    // The sway makes one full turn in twelve frames, so it joins up when the animation repeats.
    // Adding i sets each ghost out of step with its neighbours.
    float sway = std::sin(f / 12.0f * 2 * kPi + i) * 18;
    // Body and head are joined before the fill so that their overlap doesn't come out more solid.
    // The head sways 1.3 times as far as the body; the eyes below use the same factor and must
    // keep it to stay on the face.
    c.fill(Shape::ellipse({x + sway, y}, 70, 130) | Shape::circle({x + sway * 1.3f, y - 130}, 60),
           Color::hex(0x8A90B8, 0.55f));
    c.fill(Shape::circle({x + sway * 1.3f - 20, y - 135}, 10) |
               Shape::circle({x + sway * 1.3f + 20, y - 135}, 10),
           Color::hex(0xFF2A2A, 0.9f));
  }
  img.boxBlur(2);
  return img;
}

// ---- "school": the pixel week ----------------------------------------------------

// Every layer of the school is drawn this wide and then sized to six times
// the sky's width, so the art's pixels come out six screen pixels wide and
// the street reaches past the view whoever the camera looks at.
constexpr int kSchoolW = 512;

Image retroSky() {
  Image img(kSchoolW, 144);
  // The school layers are drawn with the canvas's second argument set, unlike those of the other
  // stages, and at small sizes meant to be enlarged.
  Canvas c(img, true);
  c.fill(Shape::rect(0, 0, kSchoolW, 144),
         Paint::vertical(0, Color::hex(0xFFB8D8), 144, Color::hex(0xFFE8C8)));
  for (int i = 0; i < 10; ++i)
    c.fill(Shape::ellipse({30.0f + i * 55, 30.0f + (i % 2) * 14}, 18, 6), Color::hex(0xFFFFFF));
  return img;
}

Image retroSchool() {
  Image img(kSchoolW, 150);
  Canvas c(img, true);
  c.fill(Shape::rect(40, 40, 176, 80), Color::hex(0xE8D8C0));
  c.fill(Shape::rect(110, 20, 36, 100), Color::hex(0xD8C8B0));
  c.fill(Shape::polygon({{104, 20}, {152, 20}, {128, 6}}), Color::hex(0xB84A5A));
  c.fill(Shape::circle({128, 40}, 6), Color::hex(0xFFFFFF));
  // The windows go on after the main wall and the tower, since one row of positions runs across
  // both. The lower row ends at y 94, just above the door, which starts at 96.
  for (float x = 52; x < 210; x += 18)
    for (float y : {52.0f, 80.0f}) c.fill(Shape::rect(x, y, 10, 14), Color::hex(0x6A9AD8));
  c.fill(Shape::rect(120, 96, 16, 24), Color::hex(0x8A4A3A));
  // The gym beside the main building, and the wall round the school yard.
  c.fill(Shape::rect(262, 70, 150, 50), Color::hex(0xD8C8B0));
  c.fill(Shape::polygon({{256, 70}, {418, 70}, {337, 52}}), Color::hex(0x9A5A6A));
  for (float x = 274; x < 404; x += 22) c.fill(Shape::rect(x, 82, 12, 10), Color::hex(0x6A9AD8));
  // The yard wall is painted over the feet of both buildings and the bottom 8 px of the door, so
  // it reads as standing in front of them.
  c.fill(Shape::rect(0, 112, kSchoolW, 8), Color::hex(0xC8B8A0));
  // The outline is left until the shapes are complete, so that it is worked out from the finished
  // picture.
  pixelOutline(img);
  return img;
}

Image retroStreet() {
  Image img(kSchoolW, 200);
  Canvas c(img, true);
  // Nothing is painted above y 118, so the school behind shows there. The 12 px of grass end where
  // the paving begins, at y 130.
  c.fill(Shape::rect(0, 118, kSchoolW, 12), Color::hex(0x9AC86A));
  c.fill(Shape::rect(0, 130, kSchoolW, 70), Color::hex(0xC8B89A));
  for (float x = 0; x < kSchoolW; x += 16) c.fill(Shape::rect(x, 130, 1, 70), Color::hex(0xA89878));
  c.fill(Shape::rect(0, 160, kSchoolW, 1), Color::hex(0xA89878));
  return img;
}

// Scaled to 0.8 of the sky's width at (-30, 130): the trunks end where the
// street's grass begins.
Image retroTreesBack() {
  Image img(kSchoolW, 124);
  Canvas c(img, true);
  // Eighteen trees, 30 px apart, run from x 12 to 522, just past the right edge. A trunk is 40 px
  // long from y 84 and so ends at 124, the image's full height; changing one of these would lift
  // the trees off the grass.
  for (int i = 0; i < 18; ++i) {
    float x = 12.0f + i * 30;
    c.fill(Shape::rect(x - 2, 84, 4, 40), Color::hex(0x8A5A4A));
    c.fill(Shape::circle({x, 78}, 14), Color::hex(0xFF9AC8));
  }
  pixelOutline(img);
  return img;
}

// The cherry trees in front: a canopy that hangs into the top of the view
// and two trunks beyond its sides, swaying.
Image retroTree(int f) {
  Image img(kSchoolW, 256);
  Canvas c(img, true);
  // One full swing of 3 px takes nineteen frames, the length of the animation, so frame 18 leads
  // smoothly back to frame 0.
  float sway = std::sin(f / 19.0f * 2 * kPi) * 3;
  for (float x : {24.0f, 488.0f}) c.fill(Shape::rect(x - 10, 60, 20, 196), Color::hex(0x7A4A3A));
  // The canopy's lower edge hangs between 52 and 132 px down, from two sine waves of different
  // lengths that keep it from looking regular. Odd clumps sway twice as far as even ones.
  for (int i = 0; i < 22; ++i) {
    float x = i * 25.0f, hang = 92 + 26 * std::sin(i * 1.7f) + 14 * std::sin(i * 0.6f);
    c.fill(Shape::circle({x + sway * (1 + i % 2), hang}, 30),
           Color::hex(0xFFA8D0).darker(0.05f * (i % 3)));
    // This block fills the space above each clump and doesn't sway. At 28 px wide and 25 px apart
    // the blocks overlap, so no sky shows between them.
    c.fill(Shape::rect(x - 14, 0, 28, hang), Color::hex(0xFFA8D0).darker(0.05f * (i % 3)));
  }
  pixelOutline(img);
  return img;
}

Image petals(int f) {
  Image img(kSchoolW, 160);
  Canvas c(img, true);
  for (int i = 0; i < 48; ++i) {
    // The petals move 3 px right and 5 px down with each frame and come back in at the opposite
    // edge.
    float x = std::fmod(i * 37.0f + f * 3.0f, static_cast<float>(kSchoolW));
    // The i * i term breaks up the even slanting rows that the steady steps of 37 and 23 would
    // form.
    float y = std::fmod(i * 23.0f + f * 5.0f + i * i, 160.0f);
    c.fill(Shape::rect(x, y, 2, 1), Color::hex(0xFF7AB0));
  }
  return img;
}

// Six times this size at (-100, 190): the fans stand at the bottom, on the street.
Image fans(bool scared, int f) {
  Image img(110, 92);
  Canvas c(img, true);
  const Color hair[3] = {Color::hex(0xFF7A1A), Color::hex(0x7A4AD8), Color::hex(0x2A9AD8)};
  // The thirty frames are two beats of fifteen, and g counts the frames since the last one.
  int g = f % 15;
  // Rounding keeps the movement on whole pixels: 2 px down for two frames, 1 px for the next four,
  // then still until the next beat. Scared fans instead tremble by one pixel in every other frame.
  float bob = scared ? (f % 2 ? 1.0f : 0.0f) : std::round(std::exp(-g / 4.0f) * 2);
  // The fans lean to one side for the first beat and to the other for the second. When scared they
  // face straight ahead and this isn't used to move the head.
  float side = f < 15 ? -1.0f : 1.0f;
  for (int i = 0; i < 3; ++i) {
    float x = 22.0f + i * 33, y = 62 + bob;
    c.fill(Shape::rect(x - 8, y, 16, 22, 3), Color::hex(0x3A5BD8));
    c.fill(Shape::circle({x + side * (scared ? 0 : 1), y - 7}, 8), Color::hex(0xF5D2B8));
    c.fill(Shape::ellipse({x + side * (scared ? 0 : 1), y - 12}, 9, 5), hair[i]);
    if (scared) {
      c.fill(Shape::rect(x - 4, y - 8, 2, 3) | Shape::rect(x + 2, y - 8, 2, 3), colors::ink);
      c.fill(Shape::rect(x - 2, y - 3, 4, 2), colors::ink);
    } else {
      c.fill(Shape::rect(x - 4 + side, y - 8, 2, 2) | Shape::rect(x + 2 + side, y - 8, 2, 2),
             colors::ink);
      // The hands lift by twice the bob relative to the shoulders, so the arms are thrown highest,
      // 4 px more, on the beat itself.
      c.fill(Shape::capsule({x - 10, y + 4}, {x - 14, y - 6 - bob * 2}, 2) |
                 Shape::capsule({x + 10, y + 4}, {x + 14, y - 6 - bob * 2}, 2),
             Color::hex(0xF5D2B8));
    }
  }
  pixelOutline(img);
  return img;
}

Image evilSchool(int f) {
  Image img(400, 220);
  Canvas c(img, true);
  c.fill(Shape::rect(0, 0, 400, 220),
         Paint::vertical(0, Color::hex(0x1A0206), 220, Color::hex(0x5A0A1A)));
  // In frames 0 and 6 the main block jumps 4 px right and the tower 4 px left, while the windows
  // stay put, which makes the building seem to tear.
  float glitch = (f % 6 == 0) ? 4.0f : 0.0f;
  c.fill(Shape::rect(110 + glitch, 40, 180, 110), Color::hex(0x3A0A14));
  c.fill(Shape::rect(180 - glitch, 14, 40, 136), Color::hex(0x2A0610));
  // Windows are 20 px apart, so those in one row leave the same remainder by five and go dark
  // together: the upper row in frames 0, 5 and 10, the lower row in frames 1, 6 and 11.
  for (float x = 124; x < 280; x += 20)
    for (float y : {56.0f, 90.0f})
      c.fill(Shape::rect(x, y, 10, 16),
             (static_cast<int>(x + y) + f) % 5 ? Color::hex(0xFF2A3A) : Color::hex(0x100206));
  c.fill(Shape::rect(0, 150, 400, 70), Color::hex(0x2A0610));
  for (int i = 0; i < 40; ++i) {
    // The sparks drift 4 px right and 6 px up with each frame. Adding 400 keeps the height
    // positive before the remainder is taken; fmod keeps the sign of its input, so a negative
    // value would put a spark above the image.
    float x = std::fmod(i * 53.0f + f * 4, 400.0f), y = std::fmod(i * 29.0f - f * 6 + 400, 150.0f);
    c.fill(Shape::rect(x, y, 1, 3), Color::hex(0xFF4A6E));
  }
  return img;
}

// The idol of the pixel week turning into the wraith: she shakes and reddens,
// breaks up into pixels and the wraith rises from what is left.
Image idolTransforming(int f, int n) {
  Image img(96, 104);
  // Time runs from 0 to 1 and sets the phases: red is full at 0.625, pixels start to drop out
  // after 0.35 and the wraith appears after 0.4. Each pixel has a fixed threshold from 0 to 99, so
  // once gone it stays gone, and in the last frame the limit is 104, which clears them all. n must
  // match the animation's frame count.
  const float t = static_cast<float>(f) / (n - 1);
  const Vec2 ground{48, 100};
  // The idol has a layer of her own, so the reddening and the dropped pixels don't touch the
  // wraith.
  Image idolLayer(img.width(), img.height());
  {
    Canvas lc(idolLayer, true);
    Pose p;
    p.eyes = Eyes::Angry;
    p.mouth = Mouth::Grit;
    // The shake changes side with each frame and grows to its full 3 px at t 0.375.
    p.x = (f % 2 ? 1.0f : -1.0f) * std::min(3.0f, t * 8);
    drawFigure(lc, builds::pixelIdol(true), p, ground, 1, 1.0f);
    // The outline goes on before the tint so that it reddens with her.
    pixelOutline(idolLayer);
    idolLayer.tint(Color::hex(0xFF2A3A), std::min(1.0f, t * 1.6f));
    // Breaking up: whole pixels drop out, more with every frame.
    for (int y = 0; y < idolLayer.height(); ++y)
      for (int x = 0; x < idolLayer.width(); ++x)
        if (static_cast<float>((x * 37 + y * 91) % 100) < (t - 0.35f) * 160)
          idolLayer.at(x, y) = {};
  }
  if (t > 0.4f) {
    Canvas c(img, true);
    drawWraith(c, {ground.x, ground.y - 44 - (1 - t) * 20}, 44, std::sin(t * 9.0f), 0, 1, t > 0.7f);
    pixelOutline(img);
    // The wraith fades in from t 0.4 and is solid from 0.8. This must come before the idol is
    // drawn onto the same image, or she would fade too.
    img.multiplyAlpha(std::min(1.0f, (t - 0.4f) * 2.5f));
  }
  // The idol is laid over the wraith, which therefore shows through the holes as her pixels
  // vanish.
  img.draw(idolLayer, 0, 0);
  return img;
}

}  // namespace

// Each entry repeats the size or the frame count that its drawing function works with, so a change
// in one place needs the same change in the other.
void addStageAssets(std::vector<AssetSpec>& out) {
  // "stage"
  out.push_back(imageAsset("shared", "images/backwall", 2400, 1300, backWall));
  out.push_back(imageAsset("default", "images/stage", 2600, 520, stageFloor));
  out.push_back(imageAsset("default", "images/front_lights", 2400, 380, frontLights));
  // The lights key holds the front curtains; the lamps are under front_lights.
  out.push_back(imageAsset("default", "images/lights", kFrontCurtainsW, 1600, frontCurtains));
  // Animation names must be kept to the letter, as the stage set-up finds frames by prefix. This
  // one has two spaces before "instance", while the crowd of the next stage has one.
  out.push_back(sparrowAsset(
      "default", "images/stuff_1", {AnimSpec("Crowd 1  instance 1", 12, [](int f) {
        return crowd(3, 1300, 320, bopOf(f, 12), Color::hex(0x1A1428), Color::hex(0xFF4DD0));
      })}));
  // The HUD layout screen's copy of the same stage.
  out.push_back(imageAsset("shared", "images/stageback", 2400, 1300, backWall));
  out.push_back(imageAsset("shared", "images/stagefront", 2600, 520, stageFloor));
  // This copy uses the plain curtains, 2800 px wide, and not the wide front ones registered under
  // lights.
  out.push_back(imageAsset("shared", "images/stagecurtains", 2800, 1600, curtains));

  // "eerie"
  out.push_back(imageAsset("default", "images/buildings", 2400, 1100, spookyTown));
  out.push_back(imageAsset("default", "images/neonsigns", 2400, 900, neonSigns));
  out.push_back(imageAsset("default", "images/scaffolding", 2400, 1100, scaffolding));
  out.push_back(sparrowAsset(
      "default", "images/EerieSpeakersB",
      {AnimSpec("BG SPEAKERS", 6, [](int f) { return speakers(f, Color::hex(0x66F3FF)); })}));
  out.push_back(sparrowAsset(
      "default", "images/EerieSpeakersP",
      {AnimSpec("BG SPEAKERS PINK", 6, [](int f) { return speakers(f, Color::hex(0xFF7AE0)); })}));
  out.push_back(sparrowAsset(
      "default", "images/stuff_3", {AnimSpec("Crowd 2 instance 1", 12, [](int f) {
        return crowd(5, 1300, 320, bopOf(f, 12), Color::hex(0x0E1A1C), Color::hex(0x66F3FF));
      })}));

  // "illusion"
  out.push_back(imageAsset("default", "images/buildingsevil", 2200, 1200, evilTown));
  out.push_back(imageAsset("default", "images/floorevil", 2200, 1100, evilFloor));
  out.push_back(sparrowAsset("default", "images/MOUTH", {AnimSpec("MOUTHANIM", 12, mouth)}));
  out.push_back(sparrowAsset("default", "images/XO_TV_L",
                             {AnimSpec("BG SPEAKERS TVS", 8, [](int f) { return tv(false, f); })}));
  out.push_back(
      sparrowAsset("default", "images/XO_TV_R",
                   {AnimSpec("BG SPEAKERS TVS OtherSide", 8, [](int f) { return tv(true, f); })}));
  out.push_back(imageAsset("default", "images/fog", kFogW, kFogH,
                           [] { return fog(4, Color::hex(0xC8A0B8)); }));

  // "metro"
  CityStyle metro = metroCity();
  // The style is captured by value here and in the next two entries, because the local variable is
  // gone when this function returns and the picture may be built later.
  out.push_back(imageAsset("default", "images/metro/sky", 1800, 1000,
                           [metro] { return citySky(1800, 1000, metro); }));
  out.push_back(imageAsset("default", "images/metro/metrobuildings", 2400, 1000,
                           [metro] { return citySkyline(2400, 1000, metro); }));
  // Two sets of window lights, 0 and 1, are laid over each other into one image.
  out.push_back(imageAsset("default", "images/metro/light0", 2400, 1000, [metro] {
    Image img = cityLights(2400, 1000, metro, 0);
    img.draw(cityLights(2400, 1000, metro, 1), 0, 0);
    return img;
  }));
  out.push_back(imageAsset("default", "images/metro/roads", 2400, 1100, roads));
  out.push_back(imageAsset("default", "images/metro/train", 2600, 320, train));
  out.push_back(imageAsset("default", "images/metro/alleyway", 2400, 1100, alleyway));

  // "limo"
  out.push_back(imageAsset("default", "images/planeshit/limoSunset", kSunsetW, kSunsetH, sunset));
  out.push_back(
      sparrowAsset("default", "images/planeshit/DancerJet", {AnimSpec("ROCKET", 4, jet)}));
  out.push_back(
      sparrowAsset("default", "images/planeshit/limoDrive", {AnimSpec("Limo stage", 6, limo)}));
  out.push_back(imageAsset("default", "images/planeshit/cloud", kCloudW, kCloudH, clouds));
  out.push_back(sparrowAsset("week4", "images/planeshit/QUENDO",
                             {AnimSpec("bg dancer sketch PINK", 30, backupDancer)}, 4));

  // "mall" and "illusion-two"
  out.push_back(imageAsset("default", "images/newyears/sky", kMallSkyW, kMallSkyH,
                           [] { return nightSky(false); }));
  out.push_back(imageAsset("default", "images/newyears/sky2", kMallSkyW, kMallSkyH,
                           [] { return nightSky(true); }));
  // The same picture as sky2 under a second key; the corrupted main stage below is also registered
  // twice.
  out.push_back(imageAsset("default", "images/newyears/skycorrupted", kMallSkyW, kMallSkyH,
                           [] { return nightSky(true); }));
  out.push_back(sparrowAsset("default", "images/newyears/VEXA_Fireworks",
                             {AnimSpec("Week 5 Firework Blue", 20, [](int f) {
                               return fireworkFrame(f, 20, Color::hex(0x4AD8FF), 11);
                             })}));
  out.push_back(sparrowAsset("default", "images/newyears/FireworkVexa",
                             {AnimSpec("Week 5 Firework", 20, [](int f) {
                               return fireworkFrame(f, 20, Color::hex(0xFFD23F), 12);
                             })}));
  out.push_back(imageAsset("default", "images/newyears/buildings", kMallCityW, kMallCityH,
                           [] { return snowyCity(false); }));
  out.push_back(imageAsset("default", "images/newyears/Scary-buildings", kMallCityW, kMallCityH,
                           [] { return snowyCity(true); }));
  out.push_back(imageAsset("default", "images/newyears/mainstage", kPlazaW, kPlazaH,
                           [] { return plaza(false); }));
  out.push_back(imageAsset("default", "images/newyears/mainstagecorrupted", kPlazaW, kPlazaH,
                           [] { return plaza(true); }));
  out.push_back(imageAsset("default", "images/newyears/mainstagecorruption", kPlazaW, kPlazaH,
                           [] { return plaza(true); }));
  out.push_back(
      imageAsset("default", "images/newyears/maintablescorruption", kPlazaW, kPlazaH, tables));
  // The two crowds differ in their seed, 7 here and 8 on the left, so they don't look like copies
  // of each other.
  out.push_back(sparrowAsset(
      "default", "images/newyears/CrowdRight",
      {AnimSpec("CROWD RIGHT", 12, [](int f) { return festivalCrowd(7, f, false); })}));
  out.push_back(
      sparrowAsset("default", "images/newyears/CrowdLeft",
                   {AnimSpec("CROWD LEFT", 12, [](int f) { return festivalCrowd(8, f, false); })}));
  out.push_back(sparrowAsset("default", "images/newyears/Corrupted_bg_characters",
                             {AnimSpec("vexa smoky instance 1", 12, ghostCrowd)}));

  // "school" and "schoolEvil"
  out.push_back(imageAsset("default", "images/retro/retroSky", kSchoolW, 144, retroSky));
  out.push_back(imageAsset("default", "images/retro/retroSchool", kSchoolW, 150, retroSchool));
  out.push_back(imageAsset("default", "images/retro/retroStreet", kSchoolW, 200, retroStreet));
  out.push_back(
      imageAsset("default", "images/retro/retroTreesBack", kSchoolW, 124, retroTreesBack));
  // The trees' animation takes frames 0 to 18 by position; their names only number them.
  out.push_back(
      packerAsset("default", "images/retro/retroTrees", {AnimSpec("tree_", 19, retroTree)},
                  [](const std::string& base, int f) { return base + std::to_string(f); }));
  out.push_back(
      sparrowAsset("default", "images/retro/petals", {AnimSpec("PETALS ALL", 16, petals)}));
  // Both moods share one atlas and one image size, so the fans stay in place when the animation
  // switches.
  out.push_back(
      sparrowAsset("week6", "images/retro/bgFreaks",
                   {AnimSpec("BG girls group", 30, [](int f) { return fans(false, f); }),
                    AnimSpec("BG fangirls dissuaded", 30, [](int f) { return fans(true, f); })}));
  out.push_back(sparrowAsset("default", "images/retro/animatedEvilSchool",
                             {AnimSpec("background 2", 12, evilSchool)}));
  // The intro of "brambles".
  out.push_back(sparrowAsset(
      "default", "images/retro/idolCrazy",
      {AnimSpec("Idol Pre Explosion", 24, [](int f) { return idolTransforming(f, 24); })}));
}

}  // namespace assetgen
