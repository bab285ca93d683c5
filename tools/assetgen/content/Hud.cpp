// The play screen's HUD pictures: the note and receptor atlas, the pixel
// arrow sheets, the rating words and combo digits, the countdown words and
// the health bar.
#include <cmath>

#include "content/FontFiles.h"
#include "content/Lettering.h"
#include "content/Modules.h"
#include "content/PixelArt.h"
#include "core/Builders.h"
#include "paint/Canvas.h"

namespace assetgen {

namespace {

// Indexed by lane, 0 to 3, in the same order as kLaneName, kLaneAngle and the name lists in
// noteAtlas. Changing the order of one means changing them all, or an arrow gets another lane's
// colour or name.
const Color kLane[4] = {Color::hex(0xC24B99), Color::hex(0x00C6FF), Color::hex(0x12FA05),
                        Color::hex(0xF9393F)};
const char* const kLaneName[4] = {"purple", "blue", "green", "red"};
// Turns applied to arrowShape, which points right. Image y grows downwards, so a quarter turn of
// +pi/2 points down and -pi/2 points up.
const float kLaneAngle[4] = {kPi, kPi / 2, -kPi / 2, 0};  // arrow pointing left, down, up, right

// An arrow pointing right, centred at the origin, `r` from the centre to its tip.
Shape arrowShape(float r) {
  // The polygon is grown by 0.08 r, so the painted arrow is larger than its corner points: at r =
  // 62 each edge moves out by about 5 pixels. Margins around an arrow have to allow for this as
  // well as for any further expansion.
  return Shape::polygon({{r, 0},
                         {0.05f * r, -0.9f * r},
                         {0.05f * r, -0.38f * r},
                         {-0.85f * r, -0.38f * r},
                         {-0.85f * r, 0.38f * r},
                         {0.05f * r, 0.38f * r},
                         {0.05f * r, 0.9f * r}})
      .expanded(0.08f * r);
}

enum class ArrowLook { Note, Static, Pressed, Confirm };

// The arrow is always drawn with r = 62; `size` changes only the canvas around it and `shift`
// moves its centre. `glow` runs from 0 to 1 over an animation and affects only Pressed and
// Confirm.
Image arrow(int lane, ArrowLook look, int size, float glow = 0, Vec2 shift = {0, 0}) {
  Image img(size, size);
  Canvas c(img);
  float r = 62;
  Vec2 centre{size / 2.0f + shift.x, size / 2.0f + shift.y};
  // The product turns the arrow about its own centre first and then moves it into place, so the
  // shapes below are all given around the origin, pointing right.
  c.push(Transform::translate(centre.x, centre.y) * Transform::rotate(kLaneAngle[lane]));
  Shape a = arrowShape(r);
  Color base = kLane[lane];
  switch (look) {
    // Layers go from largest to smallest, each covering the middle of the last. Ink at 8 and white
    // at 3 leave a 5 pixel dark ring around a 3 pixel white one.
    case ArrowLook::Note:
      c.fill(a.expanded(8), colors::ink);
      c.fill(a.expanded(3), colors::white);
      c.fill(a, Paint::linear({-r, -r}, base.lighter(0.35f), {r, r}, base.darker(0.2f)));
      // The offset is in the arrow's own turned space: about (-7, -6) for the right lane, but (+7,
      // +6) on the image for the left lane, which is turned by pi.
      c.fill(arrowShape(r * 0.55f).transformed(Transform::translate(-r * 0.12f, -r * 0.1f)),
             base.lighter(0.5f), 0.45f);
      break;
    case ArrowLook::Static: {
      Color grey = Color::hex(0x87A3AD);
      c.fill(a.expanded(8), colors::ink);
      c.fill(a, Paint::linear({-r, -r}, grey.lighter(0.25f), {r, r}, grey.darker(0.15f)));
      c.fill(arrowShape(r * 0.7f), grey.darker(0.25f));
      break;
    }
    case ArrowLook::Pressed: {
      // The arrow shrinks as the press goes on: r * k falls from about 54.6 at glow 0 to about
      // 52.1 at glow 1.
      float k = 0.88f - 0.04f * glow;
      Shape s = arrowShape(r * k);
      c.fill(s.expanded(8), colors::ink);
      c.fill(s, base.darker(0.35f).mix(Color::hex(0x87A3AD), 0.35f));
      c.fill(arrowShape(r * k * 0.7f), base.darker(0.5f));
      break;
    }
    case ArrowLook::Confirm: {
      // The halo spreads from 26 to 36 pixels while its alpha halves from 0.35 to 0.175, so it
      // fades as it grows.
      c.fill(a.expanded(26 + 10 * glow), base.lighter(0.6f).withAlpha(0.35f * (1 - glow * 0.5f)));
      c.fill(a.expanded(14), colors::white.withAlpha(0.8f));
      c.fill(a.expanded(6), colors::ink);
      c.fill(a, Paint::linear({-r, -r}, colors::white, {r, r}, base.lighter(0.2f)));
      break;
    }
  }
  c.pop();
  return img;
}

// One piece of a hold trail: a 34 pixel ink band with a 24 pixel coloured core, leaving 5 pixels
// of ink on each side. The gradient runs only across the width, so pieces stacked vertically show
// no step in colour.
Image holdPiece(int lane, bool end) {
  Image img(50, end ? 64 : 44);
  Canvas c(img);
  Color base = kLane[lane];
  Paint fill = Paint::linear({8, 0}, base.lighter(0.3f), {42, 0}, base.darker(0.15f));
  if (end) {
    // The shapes start above the image, so no ink edge crosses the top and the end joins the
    // middle piece over it.
    Shape cap = Shape::rect(8, -20, 34, 64, 0) & Shape::rect(8, -40, 34, 96, 17);
    c.fill(cap, colors::ink);
    c.fill(Shape::rect(13, -20, 24, 60, 0) & Shape::rect(13, -40, 24, 91, 12), fill);
  } else {
    // Core and ink both run the full height, without top or bottom edges, so that copies can be
    // stacked into a longer trail.
    c.fill(Shape::rect(8, 0, 34, 44), colors::ink);
    c.fill(Shape::rect(13, 0, 24, 44), fill);
  }
  return img;
}

AssetSpec noteAtlas(const std::string& library) {
  // The painters run later than these loops, so each lambda holds its own copy of `lane`. The 0 in
  // a name such as "purple0" keeps it from being a prefix of "purple hold piece", as plain
  // "purple" would be.
  std::vector<AnimSpec> anims;
  for (int lane = 0; lane < 4; ++lane)
    anims.push_back({std::string(kLaneName[lane]) + "0", 1,
                     [lane](int) { return arrow(lane, ArrowLook::Note, 160); }, kLaneName[lane]});
  // "pruple" is the atlas's own spelling of the purple end piece.
  const char* endNames[4] = {"pruple end hold", "blue hold end", "green hold end", "red hold end"};
  for (int lane = 0; lane < 4; ++lane) {
    anims.push_back({endNames[lane], 1, [lane](int) { return holdPiece(lane, true); }});
    anims.push_back({std::string(kLaneName[lane]) + " hold piece", 1,
                     [lane](int) { return holdPiece(lane, false); }});
  }
  // Receptor animations are named by direction, notes and holds by colour; both lists follow the
  // lane order.
  const char* dirs[4] = {"LEFT", "DOWN", "UP", "RIGHT"};
  const char* lower[4] = {"left", "down", "up", "right"};
  for (int lane = 0; lane < 4; ++lane) {
    anims.push_back({std::string("arrow") + dirs[lane], 1,
                     [lane](int) { return arrow(lane, ArrowLook::Static, 160); }});
    // Four frames, so f / 3 gives glow values of 0, 1/3, 2/3 and 1.
    anims.push_back({std::string(lower[lane]) + " press", 4,
                     [lane](int f) { return arrow(lane, ArrowLook::Pressed, 160, f / 3.0f); }});
    // Drawn up and to the left: the play screen nudges a lit receptor 13
    // pixels the other way.
    anims.push_back({std::string(lower[lane]) + " confirm", 4, [lane](int f) {
                       // The arrow keeps its size on the larger canvas, which leaves room for the
                       // halo. Its centre lies at 240 / 2 - 19 = 101 on both axes.
                       return arrow(lane, ArrowLook::Confirm, 240, f / 3.0f, {-19, -19});
                     }});
  }
  return sparrowAsset(library, "images/NOTE_assets", std::move(anims), 3);
}

// Pixel arrows: 17 x 17 cells, a row each of receptors, notes, pressed,
// lit and fading lit arrows.
Image pixelArrows() {
  Image sheet(17 * 4, 17 * 5);
  for (int row = 0; row < 5; ++row)
    for (int lane = 0; lane < 4; ++lane) {
      // Each arrow gets its own cell, so that pixelOutline works on that arrow alone before the
      // cell is copied into the sheet.
      Image cell(17, 17);
      Canvas c(cell, true);
      c.push(Transform::translate(8.5f, 8.5f) * Transform::rotate(kLaneAngle[lane]));
      Color col = row == 0   ? Color::hex(0x87A3AD)
                  : row == 1 ? kLane[lane]
                  : row == 2 ? kLane[lane].darker(0.45f)
                  : row == 3 ? kLane[lane].lighter(0.45f)
                             : colors::white;
      // With the growth in arrowShape, 6.5 reaches about 7 pixels from the centre at 8.5, which
      // leaves room for the outline inside the 17 pixel cell. The pressed row is drawn smaller.
      float r = row == 2 ? 5.5f : 6.5f;
      c.fill(arrowShape(r), col);
      if (row == 1 || row == 3)
        c.fill(arrowShape(r * 0.45f).transformed(Transform::translate(-1.5f, -1)),
               col.lighter(0.5f));
      c.pop();
      pixelOutline(cell);
      sheet.draw(cell, lane * 17, row * 17);
    }
  return sheet;
}

// Hold pieces 7 x 6: the four middles, then the four ends.
Image pixelArrowEnds() {
  // Each lane has a 7 pixel column holding a 5 pixel band, with one clear pixel on either side:
  // lane 2 covers x 15 to 20 of its column 14 to 21. Middles fill their 6 rows so that they can be
  // stacked; ends stop one row short, with a row of ink below the colour.
  Image sheet(7 * 4, 6 * 2);
  for (int lane = 0; lane < 4; ++lane) {
    Canvas c(sheet, true);
    c.fill(Shape::rect(lane * 7 + 1.0f, 0, 5, 6), colors::ink);
    c.fill(Shape::rect(lane * 7 + 2.0f, 0, 3, 6), kLane[lane]);
    c.fill(Shape::rect(lane * 7 + 1.0f, 6, 5, 5, 2), colors::ink);
    c.fill(Shape::rect(lane * 7 + 2.0f, 6, 3, 4, 1), kLane[lane]);
  }
  return sheet;
}

// Base style for ratings, combo digits and countdown words; the last two change the size on their
// own copy.
WordStyle ratingStyle(Color top, Color bottom) {
  WordStyle s;
  s.size = 120;
  s.top = top;
  s.bottom = bottom;
  s.outlineWidth = 9;
  s.shadow = 7;
  return s;
}

// Centres a word of 5 pixel high letters and outlines it twice. The order matters, as the white
// outline goes around the first one. At h = 9, y is 2, which leaves two rows above and two below.
Image pixelWord(const std::string& word, int w, int h, Color col) {
  Image img(w, h);
  int x = (w - pixelWordWidth(word)) / 2, y = (h - 5) / 2;
  drawPixelWord(img, word, x, y, col);
  pixelOutline(img);
  pixelOutline(img, Color::hex(0xFFFFFF));
  return img;
}

}  // namespace

// The width and height given to imageAsset repeat the size of the image its painter makes, as 68 x
// 85 is 4 x 5 cells of 17. Change both together.
void addHudAssets(std::vector<AssetSpec>& out) {
  out.push_back(noteAtlas("default"));
  out.push_back(noteAtlas("shared"));
  out.push_back(imageAsset("week6", "images/retro/pixelUI/arrows-pixels", 68, 85, pixelArrows));
  // The receptors look the sheet up without a library, which reaches "shared"
  // whatever week level is set.
  out.push_back(imageAsset("shared", "images/retro/pixelUI/arrows-pixels", 68, 85, pixelArrows));
  out.push_back(imageAsset("week6", "images/retro/pixelUI/arrowEnds", 28, 12, pixelArrowEnds));

  // `key` becomes the file name, `word` is the lettering painted into it.
  struct Rating {
    const char* key;
    const char* word;
    Color top, bottom;
  };
  const Rating ratings[] = {{"sick", "SICK!!", Color::hex(0x8AF8FF), Color::hex(0x2F6BFF)},
                            {"good", "GOOD!", Color::hex(0xB6FF8A), Color::hex(0x20A040)},
                            {"bad", "BAD", Color::hex(0xFFD08A), Color::hex(0xE06A20)},
                            {"shit", "SHIT", Color::hex(0xD0A0A0), Color::hex(0x804040)},
                            {"combo", "COMBO", Color::hex(0xFFFFFF), Color::hex(0xFFC83A)}};
  // The specs outlive this function, so the lambdas capture by value. Capturing `r` this way
  // copies the Rating itself, not the reference to the local array.
  for (const Rating& r : ratings) {
    WordStyle style = ratingStyle(r.top, r.bottom);
    std::string word = r.word;
    out.push_back(imageAsset("shared", std::string("images/") + r.key, 420, 160,
                             [word, style] { return wordArtOn(word, style, 420, 160); }));
    out.push_back(
        imageAsset("shared", std::string("images/retro/pixelUI/") + r.key + "-pixel", 48, 16,
                   [word, r] { return pixelWord(word, 48, 16, r.bottom.lighter(0.2f)); }));
  }
  for (int d = 0; d < 10; ++d) {
    std::string digit = std::to_string(d);
    WordStyle style = ratingStyle(Color::hex(0xFFFFFF), Color::hex(0xB0C0FF));
    style.size = 110;
    out.push_back(imageAsset("shared", "images/num" + digit, 100, 130,
                             [digit, style] { return wordArtOn(digit, style, 100, 130); }));
    out.push_back(imageAsset("shared", "images/retro/pixelUI/num" + digit + "-pixel", 8, 9,
                             [digit] { return pixelWord(digit, 8, 9, Color::hex(0xFFFFFF)); }));
  }
  struct Count {
    const char* key;
    const char* word;
  };
  for (Count c : {Count{"ready", "READY?"}, Count{"set", "SET..."}, Count{"go", "GO!"}}) {
    WordStyle style = ratingStyle(Color::hex(0xFFF27A), Color::hex(0xFF6A3A));
    style.size = 170;
    style.outlineWidth = 12;
    std::string word = c.word;
    out.push_back(imageAsset("shared", std::string("images/") + c.key, 620, 280,
                             [word, style] { return wordArtOn(word, style, 620, 280); }));
  }
  // These keys already carry the "-pixel" ending, which the rating and digit loops add themselves.
  for (Count c :
       {Count{"ready-pixel", "READY"}, Count{"set-pixel", "SET"}, Count{"date-pixel", "DATE!"}}) {
    std::string word = c.word;
    out.push_back(imageAsset("shared", std::string("images/retro/pixelUI/") + c.key, 44, 14,
                             [word] { return pixelWord(word, 44, 14, Color::hex(0xFFE14A)); }));
  }
  // An ink frame 2 pixels wide around a flat dark inside: 601 - 4 = 597 by 19 - 4 = 15.
  out.push_back(imageAsset("default", "images/healthBar", 601, 19, [] {
    Image img(601, 19);
    Canvas c(img);
    c.fill(Shape::rect(0, 0, 601, 19, 4), colors::ink);
    c.fill(Shape::rect(2, 2, 597, 15, 3), Color::hex(0x3A3550));
    return img;
  }));
}

}  // namespace assetgen
