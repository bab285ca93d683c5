/*
 * Paints the widgets' graphics in code and shares them through the bitmap cache. Each public
 * function raises its sizes to a minimum, builds a key from all that affects the pixels and hands
 * cached() a paint callback, which runs only when the key is not found. Widgets of equal look and
 * size therefore get the same graphic, and painting on it would change them all.
 */
#include "ui/WidgetLook.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/FlxG.h"

namespace {

// `fill` is the body, `top` a one-pixel line just below the upper border, and `edge` the border
// itself.
struct Shades {
  std::uint32_t fill, top, edge;
};

// Normal, highlight, pressed; then toggled normal, highlight, pressed.
Shades shadesOf(WidgetLook::Style style, int frame) {
  // `frame` indexes the tables unchecked and must be 0 to 5.
  if (style == WidgetLook::Style::TAB) {
    static const Shades tab[6] = {{0xFF2E313A, 0xFF3A3E49, 0xFF1E2026},
                                  {0xFF393D48, 0xFF474B58, 0xFF1E2026},
                                  {0xFF24262D, 0xFF2E313A, 0xFF1E2026},
                                  {WidgetLook::PANEL, 0xFF5C6172, WidgetLook::PANEL_EDGE},
                                  {0xFF545868, 0xFF656A7C, WidgetLook::PANEL_EDGE},
                                  {0xFF40434F, 0xFF4A4E5C, WidgetLook::PANEL_EDGE}};
    return tab[frame];
  }
  static const Shades button[6] = {
      {0xFFD8D9E0, 0xFFF2F2F6, 0xFF5A5C66}, {0xFFECEDF3, 0xFFFFFFFF, 0xFF5A5C66},
      {0xFFB2B4BE, 0xFF9C9EA8, 0xFF5A5C66}, {0xFFC4C6D0, 0xFFDCDDE4, 0xFF44464F},
      {0xFFD6D8E0, 0xFFEAEBF0, 0xFF44464F}, {0xFFA4A6B0, 0xFF90929C, 0xFF44464F}};
  return button[frame];
}

// The lines lie inside the given rectangle, so a border never spills into the neighbouring frame
// of a button sheet.
void drawEdge(BitmapData& bmp, int x0, int y0, int w, int h, std::uint32_t edge) {
  bmp.fillRect(FlxRect(x0, y0, w, 1), edge);
  bmp.fillRect(FlxRect(x0, y0 + h - 1, w, 1), edge);
  bmp.fillRect(FlxRect(x0, y0, 1, h), edge);
  bmp.fillRect(FlxRect(x0 + w - 1, y0, 1, h), edge);
}

void drawIcon(BitmapData& bmp, int x0, int y0, int w, int h, WidgetLook::Icon icon) {
  const std::uint32_t ink = WidgetLook::INK;
  int cx = x0 + w / 2, cy = y0 + h / 2;
  switch (icon) {
    case WidgetLook::Icon::NONE:
      return;
    case WidgetLook::Icon::PLUS:
      // Bars of even size centre on the line between two pixels: in a 20 by 20 area they cover
      // pixels 7 to 12 one way and 9 to 10 the other.
      bmp.fillRect(FlxRect(cx - 3, cy - 1, 6, 2), ink);
      bmp.fillRect(FlxRect(cx - 1, cy - 3, 2, 6), ink);
      return;
    case WidgetLook::Icon::MINUS:
      bmp.fillRect(FlxRect(cx - 3, cy - 1, 6, 2), ink);
      return;
    case WidgetLook::Icon::ARROW_DOWN:
    case WidgetLook::Icon::ARROW_UP: {
      // A triangle five rows high, nine pixels wide at its base.
      for (int row = 0; row < 5; ++row) {
        // The width shrinks from 9 to 1 over the rows. The down arrow runs from cy - 2 to its tip
        // at cy + 2; the up arrow starts with its base at cy + 2 and runs upwards.
        int half = 4 - row;
        int y = icon == WidgetLook::Icon::ARROW_DOWN ? cy - 2 + row : cy + 2 - row;
        bmp.fillRect(FlxRect(cx - half - 1, y, 2 * half + 1, 1), ink);
      }
      return;
    }
  }
}

FlxGraphicPtr cached(const std::string& key, int width, int height,
                     const std::function<void(BitmapData&)>& paint) {
  if (FlxGraphicPtr graphic = FlxG::bitmap.get(key)) return graphic;
  // Starts fully transparent, so whatever a painter leaves untouched, such as the area around a
  // check mark, stays clear.
  auto bmp = std::make_shared<BitmapData>(std::max(width, 1), std::max(height, 1), true, 0);
  paint(*bmp);
  return FlxG::bitmap.add(bmp, false, key);
}

}  // namespace

FlxGraphicPtr WidgetLook::buttonFrames(int width, int height, Style style, Icon icon) {
  // With at least two pixels the inner width of the top line, width - 2, cannot go negative.
  width = std::max(width, 2);
  height = std::max(height, 2);
  // Anything new that changes the pixels must go into the key too, or a button would be given
  // another one's graphic.
  std::string key = "ui:button:" + std::to_string(static_cast<int>(style)) + ":" +
                    std::to_string(static_cast<int>(icon)) + ":" + std::to_string(width) + "x" +
                    std::to_string(height);
  // The six frames are stacked downwards: at height 20 the sheet is 120 high and frame 5 starts at
  // 100.
  return cached(key, width, height * 6, [&](BitmapData& bmp) {
    for (int frame = 0; frame < 6; ++frame) {
      Shades s = shadesOf(style, frame);
      int y0 = frame * height;
      bmp.fillRect(FlxRect(0, y0, width, height), s.fill);
      bmp.fillRect(FlxRect(1, y0 + 1, width - 2, 1), s.top);
      drawEdge(bmp, 0, y0, width, height, s.edge);
      // Frames 2 and 5 are the pressed ones; their icon sits one pixel lower, so that it seems to
      // give way.
      drawIcon(bmp, 0, y0 + (frame % 3 == 2 ? 1 : 0), width, height, icon);
    }
  });
}

FlxGraphicPtr WidgetLook::box(int width, int height, std::uint32_t fill, std::uint32_t edge) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::string key = "ui:box:" + std::to_string(fill) + ":" + std::to_string(edge) + ":" +
                    std::to_string(width) + "x" + std::to_string(height);
  return cached(key, width, height, [&](BitmapData& bmp) {
    bmp.fill(fill);
    drawEdge(bmp, 0, 0, width, height, edge);
  });
}

FlxGraphicPtr WidgetLook::checkMark(int size) {
  size = std::max(size, 4);
  std::string key = "ui:check:" + std::to_string(size);
  return cached(key, size, size, [&](BitmapData& bmp) {
    // Two strokes, two pixels thick: down to the lower third, then up to
    // the top right corner.
    double s = size;
    auto stroke = [&](double x0, double y0, double x1, double y1) {
      // One step per pixel of the longer axis leaves no gaps. At size 20 the first stroke goes 4
      // across and 4.4 down, which makes 5 steps.
      int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
      for (int i = 0; i <= steps; ++i) {
        double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        int px = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        int py = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        bmp.fillRect(FlxRect(px - 1, py - 1, 2, 2), INK);
      }
    };
    stroke(s * 0.22, s * 0.52, s * 0.42, s * 0.74);
    // Starts where the first stroke ended, so the two join at the corner.
    stroke(s * 0.42, s * 0.74, s * 0.80, s * 0.26);
  });
}
