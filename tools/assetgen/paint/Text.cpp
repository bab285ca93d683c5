/*
 * Rasterises characters through one FreeType face and paints their coverage into images. The face
 * holds a single current size and a single glyph slot, so every public call sets the size first,
 * and glyph() copies the bitmap and metrics out before the next load overwrites them. A line is
 * measured first to size its image, then drawn glyph by glyph.
 */
#include "paint/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {

struct TextRenderer::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int size = 0;

  void setSize(int px) {
    if (px == size) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    size = px;
  }
};

TextRenderer::TextRenderer(const std::string& fontFile) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType failed to start");
  if (FT_New_Face(impl_->library, fontFile.c_str(), 0, &impl_->face) != 0) {
    // A throwing constructor never reaches the destructor, so the library is released here.
    FT_Done_FreeType(impl_->library);
    throw std::runtime_error("cannot open font " + fontFile);
  }
}

TextRenderer::~TextRenderer() {
  // The face goes first, because closing the library also destroys the faces it still owns.
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

GlyphPicture TextRenderer::glyph(char c, int pixelSize, const Paint& fill) {
  impl_->setSize(pixelSize);
  GlyphPicture g;
  FT_Face face = impl_->face;
  // The cast keeps bytes above 127 from turning into negative codes. A failed load gives an empty
  // picture with no advance, matching measure(), which skips it.
  if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) return g;
  const FT_Bitmap& bm = face->glyph->bitmap;
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.advance = face->glyph->advance.x / 64.0f;
  g.image = Image(static_cast<int>(bm.width), static_cast<int>(bm.rows));
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x) {
      // Rows are pitch bytes apart, which can exceed the width.
      float cov = bm.buffer[y * bm.pitch + x] / 255.0f;
      if (cov > 0) g.image.blend(x, y, fill.at({x + 0.5f, y + 0.5f}), cov);
    }
  return g;
}

int TextRenderer::ascender(int pixelSize) {
  impl_->setSize(pixelSize);
  return static_cast<int>(std::ceil(impl_->face->size->metrics.ascender / 64.0));
}

int TextRenderer::descender(int pixelSize) {
  impl_->setSize(pixelSize);
  // FreeType gives the descender as a negative number in 64ths of a pixel: -200 becomes 3.125,
  // rounded up to 4.
  return static_cast<int>(std::ceil(-impl_->face->size->metrics.descender / 64.0));
}

float TextRenderer::measure(const std::string& text, int pixelSize) {
  impl_->setSize(pixelSize);
  float w = 0;
  for (char c : text) {
    if (FT_Load_Char(impl_->face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) != 0) continue;
    w += impl_->face->glyph->advance.x / 64.0f;
  }
  return w;
}

Image TextRenderer::line(const std::string& text, int pixelSize, const Paint& fill, int margin,
                         float tracking) {
  int asc = ascender(pixelSize), desc = descender(pixelSize);
  float width = measure(text, pixelSize) + tracking * static_cast<float>(text.size());
  Image out(static_cast<int>(std::ceil(width)) + 2 * margin + 2, asc + desc + 2 * margin);
  float pen = static_cast<float>(margin);
  int baseline = margin + asc;
  for (char c : text) {
    // The white paint is temporary; only the alpha is read back, as coverage.
    GlyphPicture g = glyph(c, pixelSize, Paint(colors::white));
    // Paint in line coordinates so gradients run across the whole line.
    int gx = static_cast<int>(std::lround(pen)) + g.left, gy = baseline - g.top;
    for (int y = 0; y < g.image.height(); ++y)
      for (int x = 0; x < g.image.width(); ++x) {
        float cov = g.image.at(x, y).a;
        if (cov > 0) out.blend(gx + x, gy + y, fill.at({gx + x + 0.5f, gy + y + 0.5f}), cov);
      }
    // The pen stays fractional and is rounded per glyph, so rounding errors don't add up along the
    // line.
    pen += g.advance + tracking;
  }
  return out;
}

}  // namespace assetgen
