// The health-icon grid: 150 x 150 cells, a normal and a losing face for
// each character, in the cell order of the icon table.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/Builds.h"
#include "content/Modules.h"
#include "content/PixelArt.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

constexpr int kCell = 150, kColumns = 10, kRows = 3;
// Room kept free along every edge of a cell.
constexpr int kMargin = 4;
constexpr int kRoom = kCell - 2 * kMargin;

Pose face(bool losing, Eyes normalEyes = Eyes::Open, Mouth normalMouth = Mouth::Smile) {
  Pose p;
  p.eyes = losing ? Eyes::Sad : normalEyes;
  p.mouth = losing ? Mouth::Frown : normalMouth;
  p.headTilt = losing ? 0.12f : -0.05f;
  return p;
}

Vec2 cellCorner(int cell) {
  return {static_cast<float>((cell % kColumns) * kCell),
          static_cast<float>((cell / kColumns) * kCell)};
}

// The union of two rectangles (either may be empty).
Rect joined(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// One character's icon, painted in cell coordinates; `losing` picks the face.
using IconPaint = std::function<void(Canvas&, bool losing)>;

// Paints each face of an icon (normal in cells[0], losing in cells[1] when
// there is one) so that the whole face lies inside its cell: the faces are
// measured on a larger canvas first, then shrunk (never grown) and centred
// alike, so both frames of an icon match in size and place.
void fittedIcon(Image& img, const std::vector<int>& cells, const IconPaint& paint) {
  Rect bounds;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Image scratch(3 * kCell, 3 * kCell);
    Canvas c(scratch);
    c.push(Transform::translate(kCell, kCell));
    paint(c, i == 1);
    Rect b = scratch.opaqueBounds();
    b.x -= kCell;
    b.y -= kCell;
    bounds = joined(bounds, b);
  }
  if (bounds.empty()) return;
  const float k = std::min({1.0f, static_cast<float>(kRoom) / static_cast<float>(bounds.w),
                            static_cast<float>(kRoom) / static_cast<float>(bounds.h)});
  const float cx = static_cast<float>(bounds.x) + static_cast<float>(bounds.w) / 2;
  const float cy = static_cast<float>(bounds.y) + static_cast<float>(bounds.h) / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Image one(kCell, kCell);
    Canvas c(one);
    c.push(Transform::translate(kCell / 2.0f, kCell / 2.0f) * Transform::scale(k) *
           Transform::translate(-cx, -cy));
    paint(c, i == 1);
    const Vec2 at = cellCorner(cells[i]);
    img.draw(one, static_cast<int>(at.x), static_cast<int>(at.y));
  }
}

struct Head {
  Build build;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  float scale = 1;
  Vec2 nudge{0, 0};
};

// An icon of one or two heads about the cell's middle.
IconPaint heads(std::vector<Head> list) {
  return [list = std::move(list)](Canvas& c, bool losing) {
    for (const Head& h : list)
      drawHead(c, h.build, face(losing, h.eyes, h.mouth), {75.0f + h.nudge.x, 88.0f + h.nudge.y}, 1,
               h.scale * 52.0f / h.build.headR * 0.92f);
  };
}

// A pixel head drawn small, outlined, and blown up without smoothing by the
// largest whole factor (at most 5) that keeps it inside its cell.
void pixelIcon(Image& img, int cell, const std::function<void(Canvas&)>& paint) {
  constexpr int kSmall = 30, kBorder = 15, kLargestFactor = 5;
  Image small(kSmall + 2 * kBorder, kSmall + 2 * kBorder);
  Canvas c(small, true);
  c.push(Transform::translate(kBorder, kBorder));
  paint(c);
  pixelOutline(small);
  const Rect b = small.opaqueBounds();
  if (b.empty()) return;
  const int factor = std::max(1, std::min({kLargestFactor, kRoom / b.w, kRoom / b.h}));
  const Image big = small.cropped(b).scaledNearest(factor);
  const Vec2 at = cellCorner(cell);
  img.draw(big, static_cast<int>(at.x) + (kCell - big.width()) / 2,
           static_cast<int>(at.y) + (kCell - big.height()) / 2);
}

Image paintGrid() {
  Image img(kCell * kColumns, kCell * kRows);
  using namespace builds;
  Build smiley = boyfriend();
  smiley.skin = Color::hex(0xFFD23F);
  smiley.hairStyle = Hair::None;
  smiley.hat = Hat::None;
  fittedIcon(img, {0, 1}, heads({{boyfriend()}}));
  // The pair of week 2: two small heads.
  fittedIcon(img, {2, 3},
             heads({{creak(), Eyes::Open, Mouth::Smile, 0.95f, {-28, 6}},
                    {groan(), Eyes::Open, Mouth::Smile, 0.95f, {28, 0}}}));
  fittedIcon(img, {4, 5}, heads({{blaze(), Eyes::Open, Mouth::Grin, 0.95f, {0, 12}}}));
  fittedIcon(img, {6, 7}, heads({{mom(), Eyes::Open, Mouth::Smile, 1.05f}}));
  fittedIcon(img, {8, 9}, heads({{soldier(), Eyes::Angry, Mouth::Flat, 1.1f}}));
  fittedIcon(img, {10, 11}, heads({{smiley, Eyes::Happy, Mouth::Grin, 1.15f}}));
  fittedIcon(img, {12, 13}, heads({{dad(), Eyes::Angry, Mouth::Grin, 1.05f}}));
  fittedIcon(img, {14, 15}, heads({{oldBoyfriend()}}));
  fittedIcon(img, {16}, heads({{girlfriend(), Eyes::Happy, Mouth::Smile, 1.05f}}));
  fittedIcon(img, {17, 18},
             heads({{parentDad(false), Eyes::Open, Mouth::Smile, 0.9f, {-25, 8}},
                    {parentMom(false), Eyes::Open, Mouth::Smile, 0.9f, {30, 0}}}));
  fittedIcon(img, {19, 20}, heads({{citrus(), Eyes::Angry, Mouth::Grin, 0.85f, {0, 12}}}));
  pixelIcon(img, 21, [](Canvas& c) {
    Pose p;
    drawHead(c, builds::pixelBoyfriend(), p, {15, 17}, 1, 1.0f);
  });
  pixelIcon(img, 22, [](Canvas& c) {
    Pose p;
    drawHead(c, builds::pixelIdol(false), p, {15, 17}, 1, 1.0f);
  });
  pixelIcon(img, 23, [](Canvas& c) { drawWraith(c, {15, 22}, 30, 0, 0, 0, false); });
  return img;
}

}  // namespace

void addIconAssets(std::vector<AssetSpec>& out) {
  out.push_back(
      imageAsset("default", "images/iconGrid", kCell * kColumns, kCell * kRows, paintGrid));
}

}  // namespace assetgen
