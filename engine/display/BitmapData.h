#pragma once
// A pixel buffer in the manner of the platform's bitmap data: made blank or
// from an image file, filled, drawn into (scaled, optionally smoothed) and
// overwritten from raw 32-bit pixels (video frames). Edits mark the texture
// dirty; the main thread uploads it at the next draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Image.h"
#include "render/Texture.h"
#include "util/FlxPoint.h"

class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF,
             std::string key = {});
  BitmapData(vexa::render::Image image, std::string key);

  // From an image file on disk (a plain path, not an asset id); null when
  // the file is missing or not an image.
  static std::shared_ptr<BitmapData> fromFile(const std::string& path);
  // From an asset id (or path) through the asset libraries; null when it
  // is missing or, with the decoder's reason in `unreadable`, when its
  // file is not a picture that can be read.
  static std::shared_ptr<BitmapData> fromAsset(const std::string& id,
                                               std::string* unreadable = nullptr);

  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  bool transparent() const { return transparent_; }
  const vexa::render::TexturePtr& texture() const { return texture_; }

  // Pixels as 0xAARRGGBB (straight alpha); out-of-range reads give 0.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const FlxRect& rect, std::uint32_t argb);
  void fill(std::uint32_t argb) { fillRect(FlxRect(0, 0, width(), height()), argb); }
  // Overwrites `rect` row by row from 32-bit 0xAARRGGBB values in native byte
  // order (B, G, R, A in memory on this platform). Throws when `length` holds
  // fewer bytes than the rectangle needs; the alpha is forced opaque on a
  // bitmap that is not transparent.
  void setPixels(const FlxRect& rect, const void* bytes, std::size_t length);
  // Draws `source` scaled by (scaleX, scaleY) and moved by (tx, ty) over this
  // bitmap; smoothing samples bilinearly, otherwise nearest.
  void draw(const BitmapData& source, double scaleX = 1, double scaleY = 1, double tx = 0,
            double ty = 0, bool smoothing = false);
  // Frees the pixels; the bitmap is 0 x 0 afterwards.
  void dispose();

 private:
  vexa::render::TexturePtr texture_;
  bool transparent_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;
