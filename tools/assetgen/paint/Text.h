#pragma once
// Text drawn with FreeType from the Debian font files: single glyphs with
// their metrics (for the sprite-font letters) and whole lines.
#include <memory>
#include <string>

#include "paint/Image.h"
#include "paint/Paint.h"

namespace assetgen {

struct GlyphPicture {
  Image image;        // coverage painted in the fill paint, no outline
  int left = 0;       // from the pen position to the picture's left edge
  int top = 0;        // from the baseline up to the picture's top edge
  float advance = 0;  // pen movement in pixels
};

class TextRenderer {
 public:
  explicit TextRenderer(const std::string& fontFile);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  GlyphPicture glyph(char c, int pixelSize, const Paint& fill);
  int ascender(int pixelSize);   // pixels above the baseline
  int descender(int pixelSize);  // pixels below the baseline (positive)
  float measure(const std::string& text, int pixelSize);

  // One line of text with `margin` pixels of room on every side (for an
  // outline added afterwards); the baseline lies at margin + ascender.
  Image line(const std::string& text, int pixelSize, const Paint& fill, int margin = 0,
             float tracking = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace assetgen
