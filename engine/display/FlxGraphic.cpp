/*
 * Builds an image's frame collections on first request and returns the same ones afterwards, under
 * one mutex. The graphic owns the collections while they refer back weakly, so no ownership cycle
 * forms. That mutex is not recursive: code holding framesMutex() must not call imageFrame() or
 * tileFrames().
 */
#include "display/FlxGraphic.h"

#include "display/FlxFramesCollection.h"

bool FlxGraphic::defaultPersist = false;

void FlxGraphic::resetStatics() {
  defaultPersist = false;
}

FlxGraphic::FlxGraphic(std::string key, BitmapDataPtr bitmap, bool persist_)
    : persist(persist_), key_(std::move(key)), bitmap_(std::move(bitmap)) {}

std::shared_ptr<FlxFramesCollection> FlxGraphic::imageFrame() {
  std::lock_guard lock(framesMutex_);
  if (!imageFrame_) {
    auto c = std::make_shared<FlxFramesCollection>(shared_from_this(), FrameCollectionType::IMAGE);
    c->addAtlasFrame(FlxRect(0, 0, width(), height()), FlxPoint(width(), height()), FlxPoint());
    imageFrame_ = c;
  }
  return imageFrame_;
}

std::shared_ptr<FlxFramesCollection> FlxGraphic::tileFrames(int w, int h) {
  std::lock_guard lock(framesMutex_);
  auto& slot = tileFrames_[{w, h}];
  if (!slot) {
    auto c = std::make_shared<FlxFramesCollection>(shared_from_this(), FrameCollectionType::TILES);
    // A size of 0 or less caches an empty collection and avoids dividing by zero. A 100 x 50 image
    // in 30 x 20 cells gives 3 columns and 2 rows.
    if (w > 0 && h > 0) {
      // Whole cells only, row by row.
      int cols = width() / w;
      int rows = height() / h;
      for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
          c->addAtlasFrame(FlxRect(col * w, r * h, w, h), FlxPoint(w, h), FlxPoint());
    }
    slot = c;
  }
  return slot;
}
