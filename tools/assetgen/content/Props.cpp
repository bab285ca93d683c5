/*
 * Paints a speaker box downwards from its top centre: an outlined cabinet, a coloured strip, then
 * two woofers side by side, each layered from cone to cap to highlight.
 */
#include "content/Props.h"

namespace assetgen {

void drawSpeaker(Canvas& c, Vec2 top, float w, float h, float bump, float line) {
  Color body = Color::hex(0x2B2838), trim = Color::hex(0xBC3AA8);
  c.outlined(Shape::rect(top.x - w / 2, top.y, w, h, w * 0.04f),
             Paint::vertical(top.y, body.lighter(0.15f), top.y + h, body.darker(0.3f)), colors::ink,
             line);
  c.fill(Shape::rect(top.x - w / 2 + line, top.y + line, w - 2 * line, h * 0.08f), trim);
  for (int i = 0; i < 2; ++i) {
    float cx = top.x + (i ? w * 0.22f : -w * 0.22f), cy = top.y + h * 0.55f;
    // The smaller limit keeps the cones inside both wide and tall boxes: 200 by 100 gives min(36,
    // 30) = 30, or 32.4 at full bump.
    float r = std::min(w * 0.18f, h * 0.3f) * (1 + 0.08f * bump);
    c.outlined(Shape::circle({cx, cy}, r),
               Paint::radial({cx, cy}, r, Color::hex(0x55506A), Color::hex(0x15131F)), colors::ink,
               line * 0.8f);
    c.fill(Shape::circle({cx, cy}, r * 0.35f), Color::hex(0x0B0A12));
    c.fill(Shape::circle({cx - r * 0.12f, cy - r * 0.12f}, r * 0.1f), Color::hex(0x8C86A8));
  }
}

}  // namespace assetgen
