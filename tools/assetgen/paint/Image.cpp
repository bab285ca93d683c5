/*
 * Holds the pixel work on premultiplied floats: compositing, resampling, colour changes, outline,
 * blur and glow. Straight colours are premultiplied on entry in blend() and fill(), and everything
 * after that scales or mixes all channels alike, until toRgba8() divides alpha out again. Outline
 * and glow build a second picture for the background, draw the current one over it and then take
 * its place.
 */
#include "paint/Image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Negative sizes become 0, which gives an empty picture; new pixels start fully transparent.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

namespace {
// Source over destination, both premultiplied, the source faded by alpha.
inline void over(Pixel& d, const Pixel& s, float alpha) {
  // Colour channels already contain s.a, so they are faded by alpha only, while the destination is
  // weakened by the full source alpha. Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1, still
  // opaque.
  float sa = s.a * alpha;
  if (sa <= 0) return;
  float k = 1.0f - sa;
  d.r = s.r * alpha + d.r * k;
  d.g = s.g * alpha + d.g * k;
  d.b = s.b * alpha + d.b * k;
  d.a = sa + d.a * k;
}
}  // namespace

void Image::blend(int x, int y, const Color& c, float coverage) {
  // at() does no bounds check, so painters that run past the border rely on this test.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = clamp01(c.a * coverage);
  over(at(x, y), Pixel{c.r * sa, c.g * sa, c.b * sa, sa}, 1.0f);
}

void Image::fill(const Color& c) {
  Pixel p{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  std::fill(pixels_.begin(), pixels_.end(), p);
}

// Parts that fall outside this picture are clipped, so x and y may be negative.
void Image::draw(const Image& src, int x, int y, float alpha) {
  for (int sy = 0; sy < src.height_; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    for (int sx = 0; sx < src.width_; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      over(at(dx, dy), src.at(sx, sy), alpha);
    }
  }
}

namespace {
Pixel sampleBilinear(const Image& img, float fx, float fy) {
  // Pixel centres lie at half coordinates. After the shift, fx = 2.0 becomes 1.5: x0 = 1 and tx =
  // 0.5, an even mix of columns 1 and 2.
  fx -= 0.5f;
  fy -= 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto get = [&](int x, int y) {
    // Neighbours beyond the border repeat the edge pixel, so edges do not fade to transparent.
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return img.at(x, y);
  };
  Pixel a = get(x0, y0), b = get(x0 + 1, y0), c = get(x0, y0 + 1), d = get(x0 + 1, y0 + 1);
  auto lerp = [](float u, float v, float t) { return u + (v - u) * t; };
  Pixel top{lerp(a.r, b.r, tx), lerp(a.g, b.g, tx), lerp(a.b, b.b, tx), lerp(a.a, b.a, tx)};
  Pixel bot{lerp(c.r, d.r, tx), lerp(c.g, d.g, tx), lerp(c.b, d.b, tx), lerp(c.a, d.a, tx)};
  return {lerp(top.r, bot.r, ty), lerp(top.g, bot.g, ty), lerp(top.b, bot.b, ty),
          lerp(top.a, bot.a, ty)};
}
}  // namespace

void Image::drawScaled(const Image& src, float x, float y, float w, float h, bool nearest,
                       float alpha) {
  if (src.empty() || w <= 0 || h <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::floor(x)));
  int y0 = std::max(0, static_cast<int>(std::floor(y)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(x + w)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(y + h)));
  // Source pixels per destination pixel.
  float sx = src.width_ / w, sy = src.height_ / h;
  for (int dy = y0; dy < y1; ++dy) {
    for (int dx = x0; dx < x1; ++dx) {
      // Maps the destination pixel's centre back into the source. With 4 columns drawn 8 wide at x
      // = 0, dx = 3 gives u = 3.5 * 0.5 = 1.75, which is column 1 in nearest mode.
      float u = (dx + 0.5f - x) * sx, v = (dy + 0.5f - y) * sy;
      // Rounding the box outwards takes in pixels whose centre misses the source; without this
      // skip, nearest mode would read out of bounds.
      if (u < 0 || v < 0 || u >= src.width_ || v >= src.height_) continue;
      Pixel s =
          nearest ? src.at(static_cast<int>(u), static_cast<int>(v)) : sampleBilinear(src, u, v);
      over(at(dx, dy), s, alpha);
    }
  }
}

Image Image::cropped(const Rect& r) const {
  // The result has the full size of r; whatever lies outside this picture stays transparent.
  Image out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      int sx = r.x + x, sy = r.y + y;
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out.at(x, y) = at(sx, sy);
    }
  return out;
}

Image Image::flippedX() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(width_ - 1 - x, y) = at(x, y);
  return out;
}

Image Image::scaledNearest(int factor) const {
  Image out(width_ * factor, height_ * factor);
  // Integer division repeats each source pixel as a block of factor x factor.
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.at(x, y) = at(x / factor, y / factor);
  return out;
}

Image Image::scaledTo(int w, int h) const {
  Image out(w, h);
  out.drawScaled(*this, 0, 0, static_cast<float>(w), static_cast<float>(h), false);
  return out;
}

Rect Image::opaqueBounds() const {
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  // The threshold is where toRgba8() starts to round alpha up to 1, so pixels that would be
  // written as fully transparent do not count.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y).a > 0.5f / 255.0f) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  // maxX still at -1 means that no pixel counted, and the result is an empty rectangle.
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void Image::tint(const Color& c, float amount) {
  for (Pixel& p : pixels_) {
    // The target is premultiplied by the pixel's own alpha; at alpha 0.5 a full tint towards red 1
    // ends at 0.5.
    p.r += (c.r * p.a - p.r) * amount;
    p.g += (c.g * p.a - p.g) * amount;
    p.b += (c.b * p.a - p.b) * amount;
  }
}

void Image::desaturate(float amount) {
  for (Pixel& p : pixels_) {
    // Weighted sums of premultiplied channels give luma times alpha, so no division is needed.
    float l = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
    p.r += (l - p.r) * amount;
    p.g += (l - p.g) * amount;
    p.b += (l - p.b) * amount;
  }
}

void Image::multiplyAlpha(float k) {
  for (Pixel& p : pixels_) {
    p.r *= k;
    p.g *= k;
    p.b *= k;
    p.a *= k;
  }
}

namespace {
// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void distance1d(const std::vector<float>& f, std::vector<float>& d, std::vector<int>& v,
                std::vector<float>& z) {
  // Each sample is a parabola of height f[q] standing at q, and d is their lower envelope. v lists
  // the parabolas on the envelope, and v[k] is the lowest between z[k] and z[k + 1]. For f = {0,
  // inf, inf, 0} the two ends remain, meeting at 1.5, and d = {0, 1, 1, 0}.
  int n = static_cast<int>(f.size());
  int k = 0;
  v[0] = 0;
  z[0] = -1e20f;
  z[1] = 1e20f;
  for (int q = 1; q < n; ++q) {
    // Where the new parabola crosses the last one kept.
    float s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * (q - v[k]));
    // A crossing at or before the start of the last range means that parabola is hidden, so it is
    // dropped. z[0] lies far below any crossing, which keeps k from going under 0.
    while (s <= z[k]) {
      --k;
      s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * (q - v[k]));
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = 1e20f;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
  }
}
}  // namespace

void Image::outline(const Color& c, int radius) {
  // Large but finite, because subtracting two real infinities would give NaN in the crossing
  // formula.
  const float inf = 1e12f;
  int n = std::max(width_, height_);
  // The buffers serve both passes, so v and z are sized for the longer side; z needs one more
  // entry for the closing bound.
  std::vector<float> grid(static_cast<size_t>(width_) * height_), f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = pixels_[i].a >= 0.5f ? 0 : inf;
  // Columns first, then rows over their result: squared distances add up, so an opaque pixel 3
  // across and 4 down gives 16 + 9 = 25, distance 5.
  for (int x = 0; x < width_; ++x) {
    f.resize(height_), d.resize(height_);
    for (int y = 0; y < height_; ++y) f[y] = grid[static_cast<size_t>(y) * width_ + x];
    distance1d(f, d, v, z);
    for (int y = 0; y < height_; ++y) grid[static_cast<size_t>(y) * width_ + x] = d[y];
  }
  for (int y = 0; y < height_; ++y) {
    f.resize(width_), d.resize(width_);
    for (int x = 0; x < width_; ++x) f[x] = grid[static_cast<size_t>(y) * width_ + x];
    distance1d(f, d, v, z);
    for (int x = 0; x < width_; ++x) grid[static_cast<size_t>(y) * width_ + x] = d[x];
  }
  Image behind(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      float dist = std::sqrt(grid[static_cast<size_t>(y) * width_ + x]);
      // With radius 2, distance 1 gives full coverage, distance 2 gives 0.5 and distance 3 none.
      float cov = clamp01(radius + 0.5f - dist);
      if (cov > 0) behind.blend(x, y, c, cov);
    }
  behind.draw(*this, 0, 0);
  *this = std::move(behind);
}

void Image::boxBlur(int radius) {
  if (radius <= 0) return;
  auto pass = [&](bool horizontal) {
    Image out(width_, height_);
    int n = horizontal ? width_ : height_, m = horizontal ? height_ : width_;
    for (int j = 0; j < m; ++j) {
      // A running sum over the window makes the cost per pixel independent of the radius.
      Pixel sum{};
      int count = 0;
      auto px = [&](int i) -> const Pixel& { return horizontal ? at(i, j) : at(j, i); };
      for (int i = -radius; i <= radius; ++i)
        if (i >= 0 && i < n) {
          const Pixel& p = px(i);
          sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a, ++count;
        }
      for (int i = 0; i < n; ++i) {
        Pixel& o = horizontal ? out.at(i, j) : out.at(j, i);
        // count holds only the pixels inside the picture, so borders are averaged over fewer
        // samples instead of darkening.
        float k = 1.0f / std::max(1, count);
        o = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
        // Slides the window from i to i + 1: one pixel enters on the right, one leaves on the
        // left.
        int add = i + radius + 1, drop = i - radius;
        if (add < n) {
          const Pixel& p = px(add);
          sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a, ++count;
        }
        if (drop >= 0) {
          const Pixel& p = px(drop);
          sum.r -= p.r, sum.g -= p.g, sum.b -= p.b, sum.a -= p.a, --count;
        }
      }
    }
    *this = std::move(out);
  };
  // The second pass reads the result of the first, which together makes a square blur.
  pass(true);
  pass(false);
}

void Image::glow(const Color& c, int radius, float strength) {
  Image halo(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) halo.blend(x, y, c, at(x, y).a);
  halo.boxBlur(radius);
  // A second, smaller blur softens the boxy falloff of the first; radius 6 is followed by 4.
  halo.boxBlur(radius / 2 + 1);
  halo.multiplyAlpha(strength);
  halo.draw(*this, 0, 0);
  *this = std::move(halo);
}

std::vector<uint8_t> Image::toRgba8() const {
  std::vector<uint8_t> out(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Pixel& p = pixels_[i];
    float a = clamp01(p.a);
    uint8_t a8 = static_cast<uint8_t>(a * 255.0f + 0.5f);
    // Also keeps the division below away from alpha 0.
    if (a8 == 0) {
      out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
      continue;
    }
    float inv = 1.0f / a;
    out[i * 4 + 0] = static_cast<uint8_t>(clamp01(p.r * inv) * 255.0f + 0.5f);
    out[i * 4 + 1] = static_cast<uint8_t>(clamp01(p.g * inv) * 255.0f + 0.5f);
    out[i * 4 + 2] = static_cast<uint8_t>(clamp01(p.b * inv) * 255.0f + 0.5f);
    out[i * 4 + 3] = a8;
  }
  return out;
}

std::vector<uint8_t> Image::toRgb8(const Color& bg) const {
  std::vector<uint8_t> out(pixels_.size() * 3);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Pixel& p = pixels_[i];
    // The background counts as opaque, its own alpha is ignored. Colours are premultiplied, so
    // only bg needs a weight.
    float k = 1.0f - clamp01(p.a);
    out[i * 3 + 0] = static_cast<uint8_t>(std::lround(clamp01(p.r + bg.r * k) * 255.0f));
    out[i * 3 + 1] = static_cast<uint8_t>(std::lround(clamp01(p.g + bg.g * k) * 255.0f));
    out[i * 3 + 2] = static_cast<uint8_t>(std::lround(clamp01(p.b + bg.b * k) * 255.0f));
  }
  return out;
}

// Exact float comparison, without tolerance.
bool Image::samePixels(const Image& o) const {
  if (width_ != o.width_ || height_ != o.height_) return false;
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Pixel &a = pixels_[i], &b = o.pixels_[i];
    if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
  }
  return true;
}

}  // namespace assetgen
