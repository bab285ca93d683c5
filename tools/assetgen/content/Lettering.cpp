/*
 * Builds a word picture in layers, fill, outline, then shadow, and crops it to its opaque pixels;
 * wordArtOn centres that crop on a canvas of fixed size, shrinking it first if it is too big.
 */
#include "content/Lettering.h"

#include "content/FontFiles.h"
#include "paint/Text.h"

namespace assetgen {

Image wordArt(const std::string& text, const WordStyle& s) {
  TextRenderer tr(s.font ? s.font : kDisplayFont);
  // The shadow pass keeps the image size, so the padding must already hold outline and shadow: 8 +
  // 6 + 2 = 16 with the default style.
  int margin = s.outlineWidth + s.shadow + 2;
  int asc = tr.ascender(s.size);
  Paint fill = Paint::vertical(static_cast<float>(margin), s.top, static_cast<float>(margin + asc),
                               s.bottom);
  Image img = tr.line(text, s.size, fill, margin, s.tracking);
  if (s.outlineWidth > 0) img.outline(s.outline, s.outlineWidth);
  if (s.shadow > 0) {
    Image shadowed(img.width(), img.height());
    Image dark = img;
    dark.tint(s.outline, 1.0f);
    shadowed.draw(dark, s.shadow, s.shadow, 0.6f);
    shadowed.draw(img, 0, 0);
    img = std::move(shadowed);
  }
  Rect r = img.opaqueBounds();
  return r.empty() ? img : img.cropped(r);
}

Image wordArtOn(const std::string& text, const WordStyle& style, int width, int height, float dx,
                float dy) {
  Image word = wordArt(text, style);
  Image out(width, height);
  if (word.width() > width || word.height() > height) {
    float k = std::min(static_cast<float>(width) / word.width(),
                       static_cast<float>(height) / word.height());
    float w = word.width() * k, h = word.height() * k;
    out.drawScaled(word, (width - w) / 2 + dx, (height - h) / 2 + dy, w, h, false);
  } else {
    // Unlike the scaled branch, this one works in whole pixels, so fractions of dx and dy are
    // dropped.
    out.draw(word, (width - word.width()) / 2 + static_cast<int>(dx),
             (height - word.height()) / 2 + static_cast<int>(dy));
  }
  return out;
}

}  // namespace assetgen
