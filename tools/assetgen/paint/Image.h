#pragma once
// An RGBA picture kept premultiplied in floats while it is painted, turned
// into 8-bit straight RGBA only when it is written out.
#include <cstdint>
#include <vector>

#include "paint/Color.h"

namespace assetgen {

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Composites a straight colour over the pixel with the given coverage.
  void blend(int x, int y, const Color& c, float coverage);
  void fill(const Color& c);

  // Draws another picture over this one with its top-left corner at (x, y).
  void draw(const Image& src, int x, int y, float alpha = 1.0f);
  // Draws another picture scaled to w x h (nearest sample for pixel art,
  // bilinear otherwise).
  void drawScaled(const Image& src, float x, float y, float w, float h, bool nearest,
                  float alpha = 1.0f);

  Image cropped(const Rect& r) const;
  Image flippedX() const;
  Image scaledNearest(int factor) const;
  Image scaledTo(int w, int h) const;  // bilinear

  // The smallest rectangle holding every pixel that is not fully transparent.
  Rect opaqueBounds() const;

  // Multiplies colour towards `c` by `amount`, keeping alpha.
  void tint(const Color& c, float amount);
  void desaturate(float amount);
  void multiplyAlpha(float k);
  // Paints `c` behind the picture wherever it lies within `radius` pixels of
  // an opaque pixel: a hard outline for pixel art and text.
  void outline(const Color& c, int radius);
  // A soft glow of colour c behind the picture.
  void glow(const Color& c, int radius, float strength);
  void boxBlur(int radius);

  // 8-bit straight RGBA, row by row.
  std::vector<uint8_t> toRgba8() const;
  std::vector<uint8_t> toRgb8(const Color& background) const;
  bool samePixels(const Image& o) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace assetgen
