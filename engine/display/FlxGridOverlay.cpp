/*
 * Paints a two-colour grid into a bitmap and shows it through a sprite, reusing the cached graphic
 * when the same grid was made before.
 */
#include "display/FlxGridOverlay.h"

#include "core/FlxG.h"

std::shared_ptr<BitmapData> FlxGridOverlay::createGrid(int cw, int ch, int w, int h, bool alternate,
                                                       std::uint32_t c1, std::uint32_t c2) {
  auto bmp = std::make_shared<BitmapData>(w, h, true, c1);
  // A step of 0 or less would keep the loops below from advancing, so the plain first colour is
  // returned.
  if (cw <= 0 || ch <= 0) return bmp;
  int row = 0;
  for (int y = 0; y < h; y += ch, ++row) {
    int col = 0;
    for (int x = 0; x < w; x += cw, ++col) {
      // Without `alternate` only the column counts, which gives vertical stripes; with it, row 1
      // column 0 sums to 1 and takes the second colour.
      bool first = alternate ? (row + col) % 2 == 0 : col % 2 == 0;
      if (!first) bmp->fillRect(FlxRect(x, y, cw, ch), c2);
    }
  }
  return bmp;
}

std::shared_ptr<FlxSprite> FlxGridOverlay::create(int cw, int ch, int w, int h, bool alternate,
                                                  std::uint32_t c1, std::uint32_t c2) {
  if (w == -1) w = FlxG::width;
  if (h == -1) h = FlxG::height;
  auto sprite = std::make_shared<FlxSprite>();
  // Every parameter that changes the pixels is in the key, after -1 has been resolved, so
  // different grids cannot share a graphic.
  std::string key = "grid:" + std::to_string(cw) + "x" + std::to_string(ch) + ":" +
                    std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(alternate) +
                    ":" + std::to_string(c1) + ":" + std::to_string(c2);
  FlxGraphicPtr graphic = FlxG::bitmap.get(key);
  if (!graphic) graphic = FlxG::bitmap.add(createGrid(cw, ch, w, h, alternate, c1, c2), false, key);
  sprite->loadGraphic(graphic);
  return sprite;
}
