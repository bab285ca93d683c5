/*
 * Edits the pixels held by a texture, turning straight-alpha colours into premultiplied ones on
 * the way in and back again on reading. Each edit clips to the bitmap, writes under the pixel
 * lock, and releases the lock before markDirty() announces the change. On a bitmap that is not
 * transparent, the editing methods force alpha to 255.
 */
#include "display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "display/GraphicAssets.h"

using vexa::render::premultiply;
using vexa::render::Rgba;
using vexa::render::unpremultiply;

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor,
                       std::string key)
    : transparent_(transparent) {
  // Has to happen before premultiplying: 0x00FF0000 with alpha 0 would lose its red and end up
  // black.
  if (!transparent) fillColor |= 0xFF000000u;
  // Negative sizes become 0 here, since the cast to size_t below would turn -1 into a huge count.
  width = std::max(0, width);
  height = std::max(0, height);
  texture_ = std::make_shared<vexa::render::Texture>(
      width, height, std::vector<Rgba>(static_cast<size_t>(width) * height, premultiply(fillColor)),
      std::move(key));
  texture_->keepPixels = true;
}

BitmapData::BitmapData(vexa::render::Image image, std::string key) : transparent_(true) {
  texture_ = std::make_shared<vexa::render::Texture>(image.width, image.height,
                                                     std::move(image.pixels), std::move(key));
}

std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path) {
  auto img = vexa::render::loadImageFile(path);
  if (!img) return nullptr;
  auto bmp = std::make_shared<BitmapData>(std::move(*img), path);
  bmp->texture_->keepPixels = true;
  return bmp;
}

namespace {

// An asset's picture, read and decoded; empty when either fails (the
// decoder's reason then goes to `unreadable`).
std::optional<vexa::render::Image> readAssetImage(const std::string& id,
                                                  std::string* unreadable = nullptr) {
  auto bytes = vexa::readAssetBytes(id);
  if (!bytes) return std::nullopt;
  return vexa::render::decodeImage(*bytes, unreadable);
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::fromAsset(const std::string& id, std::string* unreadable) {
  auto img = readAssetImage(id, unreadable);
  if (!img) return nullptr;
  auto bmp = std::make_shared<BitmapData>(std::move(*img), id);
  // The texture gets a way to decode the asset again. The lambda copies id, so it stays valid
  // after this function returns and does not keep the BitmapData alive.
  bmp->texture_->setPixelSource([id]() -> std::optional<std::vector<Rgba>> {
    auto again = readAssetImage(id);
    if (!again) return std::nullopt;
    return std::move(again->pixels);
  });
  return bmp;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  auto lock = texture_->lockPixels();
  const auto& px = texture_->pixels();
  if (x < 0 || y < 0 || x >= width() || y >= height() || px.empty()) return 0;
  // Rows are stored one after another, so (3, 2) in a bitmap 10 wide is index 23. Premultiplying
  // rounds to 8 bits, so a faint colour may read back slightly different from the one set.
  return unpremultiply(px[static_cast<size_t>(y) * width() + x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  {
    auto lock = texture_->lockPixels();
    auto& px = texture_->pixels();
    if (x < 0 || y < 0 || x >= width() || y >= height() || px.empty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    px[static_cast<size_t>(y) * width() + x] = premultiply(argb);
  }
  texture_->markDirty();
}

namespace {
// Half-open: x1 and y1 are the first column and row outside the rectangle.
struct PixelRect {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
// Rounds the far edge down rather than the width, so adjoining rectangles meet without a gap or
// overlap: x = 0.5 with width 2 covers columns 0 and 1, and the next one, from 2.5, starts at
// column 2. A rectangle wholly outside the bitmap comes out empty.
PixelRect clampRect(const FlxRect& r, int w, int h) {
  int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, w);
  int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, h);
  int x1 = std::clamp(static_cast<int>(std::floor(r.x + r.width)), 0, w);
  int y1 = std::clamp(static_cast<int>(std::floor(r.y + r.height)), 0, h);
  return {x0, y0, x1, y1};
}
}  // namespace

void BitmapData::fillRect(const FlxRect& rect, std::uint32_t argb) {
  if (!transparent_) argb |= 0xFF000000u;
  Rgba p = premultiply(argb);
  {
    auto lock = texture_->lockPixels();
    auto& px = texture_->pixels();
    if (px.empty()) return;
    PixelRect r = clampRect(rect, width(), height());
    for (int y = r.y0; y < r.y1; ++y)
      std::fill(px.begin() + static_cast<size_t>(y) * width() + r.x0,
                px.begin() + static_cast<size_t>(y) * width() + r.x1, p);
  }
  texture_->markDirty();
}

void BitmapData::setPixels(const FlxRect& rect, const void* bytes, std::size_t length) {
  // Everything below uses the clipped rectangle, so the source must be packed for that part alone.
  // For x = -2 and width 10 on a bitmap 8 wide, 8 pixels are read per row, with none skipped.
  PixelRect r = clampRect(rect, width(), height());
  if (r.empty()) return;
  size_t rowPixels = static_cast<size_t>(r.x1 - r.x0);
  // Four bytes per pixel: a 4 x 2 rectangle needs 32. The check precedes the first write, so a
  // short buffer leaves the bitmap untouched.
  size_t needed = rowPixels * static_cast<size_t>(r.y1 - r.y0) * 4;
  if (!bytes || length < needed) throw std::runtime_error("End of file was encountered");
  const auto* src = static_cast<const unsigned char*>(bytes);
  std::uint32_t forced = transparent_ ? 0 : 0xFF000000u;
  {
    auto lock = texture_->lockPixels();
    auto& px = texture_->pixels();
    if (px.empty()) return;
    for (int y = r.y0; y < r.y1; ++y) {
      Rgba* row = px.data() + static_cast<size_t>(y) * width() + r.x0;
      for (size_t i = 0; i < rowPixels; ++i) {
        std::uint32_t argb;
        // memcpy allows a source address that is not aligned for 32-bit reads.
        std::memcpy(&argb, src, 4);
        src += 4;
        row[i] = premultiply(argb | forced);
      }
    }
  }
  texture_->markDirty();
}

namespace {
// Channel-wise bilinear mix of four premultiplied pixels.
Rgba bilinear(Rgba a, Rgba b, Rgba c, Rgba d, double fx, double fy) {
  Rgba out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    double cc = (c >> shift) & 0xFF, cd = (d >> shift) & 0xFF;
    // a and b are the upper pair, c and d the lower, with fx and fy as weights from 0 to 1:
    // channels 0 and 200 at fx = 0.25 give 50.
    double top = ca + (cb - ca) * fx;
    double bottom = cc + (cd - cc) * fx;
    auto v = static_cast<std::uint32_t>(std::lround(top + (bottom - top) * fy));
    out |= std::min<std::uint32_t>(v, 255) << shift;
  }
  return out;
}
// Premultiplied source-over.
Rgba over(Rgba src, Rgba dst) {
  std::uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  Rgba out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    // Adding 127 rounds the division to nearest. Source channel 100 with alpha 128 over 200 gives
    // 100 + (200 * 127 + 127) / 255 = 200.
    out |= std::min<std::uint32_t>(255, s + (d * (255 - sa) + 127) / 255) << shift;
  }
  return out;
}
}  // namespace

void BitmapData::draw(const BitmapData& source, double scaleX, double scaleY, double tx, double ty,
                      bool smoothing) {
  if (scaleX == 0 || scaleY == 0 || source.width() == 0 || source.height() == 0) return;
  // Working from a copy allows a bitmap to be drawn onto itself, and means the two pixel locks are
  // not held together.
  std::vector<Rgba> src;
  {
    auto lock = source.texture_->lockPixels();
    src = source.texture_->pixels();
  }
  if (src.empty()) return;
  int sw = source.width(), sh = source.height();
  // With a negative scale the picture extends left or up from (tx, ty), so the smaller edge is the
  // start: width 10, scaleX -1 and tx 10 cover 0 to 10.
  FlxRect dest(std::min(tx, tx + sw * scaleX), std::min(ty, ty + sh * scaleY),
               std::abs(sw * scaleX), std::abs(sh * scaleY));
  {
    auto lock = texture_->lockPixels();
    auto& px = texture_->pixels();
    if (px.empty()) return;
    // The extra pixel covers a fractional start. A span from 0.6 to 10.6 includes the centre of
    // column 10, which a plain width of 10 from column 0 would miss. The range test in the loop
    // drops any excess.
    PixelRect r = clampRect(FlxRect(std::floor(dest.x), std::floor(dest.y),
                                    std::ceil(dest.width) + 1, std::ceil(dest.height) + 1),
                            width(), height());
    for (int y = r.y0; y < r.y1; ++y) {
      // Maps the centre of the target pixel back into the source. At scale 2 with no offset,
      // columns 0 and 1 give sx 0.25 and 0.75, both in source column 0.
      double sy = (y + 0.5 - ty) / scaleY;
      for (int x = r.x0; x < r.x1; ++x) {
        double sx = (x + 0.5 - tx) / scaleX;
        if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
        Rgba s;
        if (smoothing) {
          // Source pixels have their centres at .5, so this shift puts centres on whole numbers.
          // sx = 0.25 gives fx = -0.25 and ix = -1, and the clamping in at() then repeats the edge
          // pixel.
          double fx = sx - 0.5, fy = sy - 0.5;
          int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
          auto at = [&](int px_, int py_) {
            px_ = std::clamp(px_, 0, sw - 1);
            py_ = std::clamp(py_, 0, sh - 1);
            return src[static_cast<size_t>(py_) * sw + px_];
          };
          s = bilinear(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), fx - ix,
                       fy - iy);
        } else {
          s = src[static_cast<size_t>(sy) * sw + static_cast<size_t>(sx)];
        }
        Rgba& d = px[static_cast<size_t>(y) * width() + x];
        d = over(s, d);
        if (!transparent_) d |= 0xFF000000u;
      }
    }
  }
  texture_->markDirty();
}

void BitmapData::dispose() {
  // The texture object itself stays, so width(), height() and pointers obtained from texture()
  // remain usable.
  texture_->reset(0, 0, {});
}
