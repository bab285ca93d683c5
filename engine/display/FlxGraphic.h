#pragma once
// A cached image: its bitmap, the cache key, whether it survives screen
// switches, and the frame collections already cut from it (a parsed atlas
// is kept here so that the same image is parsed once).
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "display/BitmapData.h"

class FlxFramesCollection;

class FlxGraphic : public std::enable_shared_from_this<FlxGraphic> {
 public:
  // Always held by shared_ptr (its frame collections refer back to it).
  FlxGraphic(std::string key, BitmapDataPtr bitmap, bool persist);

  // The persist flag new graphics get (the game turns it on at start-up).
  static bool defaultPersist;
  static void resetStatics();

  const std::string& key() const { return key_; }
  const BitmapDataPtr& bitmap() const { return bitmap_; }
  const vexa::render::TexturePtr& texture() const { return bitmap_->texture(); }
  int width() const { return bitmap_->width(); }
  int height() const { return bitmap_->height(); }

  // Survives FlxG::bitmap.clearUnused() even when nothing uses it.
  bool persist;
  // Dropped by clearUnused() once nothing else holds it.
  bool destroyOnNoUse = true;
  // The screen (FlxG::bitmap's count of screens) that last asked the cache
  // for this graphic.
  std::atomic<unsigned> askedInScreen{0};

  // The atlas parsed from this image (Sparrow or packer); later parses of
  // the same image return it. Guarded by framesMutex() (a worker may build
  // sprites while the main thread draws).
  std::shared_ptr<FlxFramesCollection> atlasFrames;
  std::mutex& framesMutex() { return framesMutex_; }
  // The whole image as one frame.
  std::shared_ptr<FlxFramesCollection> imageFrame();
  // The image cut into cells of w x h, in reading order.
  std::shared_ptr<FlxFramesCollection> tileFrames(int w, int h);

 private:
  std::string key_;
  BitmapDataPtr bitmap_;
  std::mutex framesMutex_;
  std::shared_ptr<FlxFramesCollection> imageFrame_;
  std::map<std::pair<int, int>, std::shared_ptr<FlxFramesCollection>> tileFrames_;
};

using FlxGraphicPtr = std::shared_ptr<FlxGraphic>;
