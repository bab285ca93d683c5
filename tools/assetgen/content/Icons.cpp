// The health-icon grid: 150 x 150 cells, a normal and a losing face for
// each character, in the cell order of the icon table.
#include "content/Builds.h"
#include "content/Modules.h"
#include "content/PixelArt.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

constexpr int kCell = 150, kColumns = 10, kRows = 3;

Pose face(bool losing, Eyes normalEyes = Eyes::Open, Mouth normalMouth = Mouth::Smile) {
  Pose p;
  p.eyes = losing ? Eyes::Sad : normalEyes;
  p.mouth = losing ? Mouth::Frown : normalMouth;
  p.headTilt = losing ? 0.12f : -0.05f;
  return p;
}

// Each head is painted inside its own cell, so nothing spills into the next.
void head(Image& img, int cell, const Build& b, const Pose& p, float scale, Vec2 nudge = {0, 0}) {
  Image one(kCell, kCell);
  Canvas c(one);
  drawHead(c, b, p, {75.0f + nudge.x, 88.0f + nudge.y}, 1, scale * 52.0f / b.headR * 0.92f);
  img.draw(one, (cell % kColumns) * kCell, (cell / kColumns) * kCell);
}

// A pixel head drawn small and blown up without smoothing.
void pixelHead(Image& img, int cell, const std::function<void(Canvas&)>& paint) {
  Image small(30, 30);
  Canvas c(small, true);
  paint(c);
  pixelOutline(small);
  img.draw(small.scaledNearest(5), (cell % kColumns) * kCell, (cell / kColumns) * kCell);
}

Image paintGrid() {
  Image img(kCell * kColumns, kCell * kRows);
  using namespace builds;
  for (int losing = 0; losing < 2; ++losing) {
    head(img, 0 + losing, boyfriend(), face(losing), 1.0f);
    // The pair of week 2: two small heads.
    head(img, 2 + losing, creak(), face(losing), 0.95f, {-28, 6});
    head(img, 2 + losing, groan(), face(losing), 0.95f, {28, 0});
    head(img, 4 + losing, blaze(), face(losing, Eyes::Open, Mouth::Grin), 0.95f, {0, 12});
    head(img, 6 + losing, mom(), face(losing), 1.05f);
    head(img, 8 + losing, soldier(), face(losing, Eyes::Angry, Mouth::Flat), 1.1f);
    {
      Build smiley = boyfriend();
      smiley.skin = Color::hex(0xFFD23F);
      smiley.hairStyle = Hair::None;
      smiley.hat = Hat::None;
      head(img, 10 + losing, smiley, face(losing, Eyes::Happy, Mouth::Grin), 1.15f);
    }
    head(img, 12 + losing, dad(), face(losing, Eyes::Angry, Mouth::Grin), 1.05f);
    head(img, 14 + losing, oldBoyfriend(), face(losing), 1.0f);
    head(img, 17 + losing, parentDad(false), face(losing), 0.9f, {-25, 8});
    head(img, 17 + losing, parentMom(false), face(losing), 0.9f, {30, 0});
    head(img, 19 + losing, citrus(), face(losing, Eyes::Angry, Mouth::Grin), 0.85f, {0, 12});
  }
  head(img, 16, girlfriend(), face(false, Eyes::Happy), 1.05f);
  pixelHead(img, 21, [](Canvas& c) {
    Pose p;
    drawHead(c, builds::pixelBoyfriend(), p, {15, 17}, 1, 1.0f);
  });
  pixelHead(img, 22, [](Canvas& c) {
    Pose p;
    drawHead(c, builds::pixelIdol(false), p, {15, 17}, 1, 1.0f);
  });
  pixelHead(img, 23, [](Canvas& c) { drawWraith(c, {15, 22}, 30, 0, 0, 0, false); });
  return img;
}

}  // namespace

void addIconAssets(std::vector<AssetSpec>& out) {
  out.push_back(
      imageAsset("default", "images/iconGrid", kCell * kColumns, kCell * kRows, paintGrid));
}

}  // namespace assetgen
