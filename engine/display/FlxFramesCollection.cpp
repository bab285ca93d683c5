#include "display/FlxFramesCollection.h"

#include <algorithm>

FlxFramesCollection::FlxFramesCollection(const FlxGraphicPtr& parent, FrameCollectionType t)
    : type(t), parent_(parent) {
  if (parent) {
    texture_ = parent->texture();
    imageWidth_ = parent->width();
    imageHeight_ = parent->height();
  }
}

const FlxFrame* FlxFramesCollection::getByName(const std::string& name) const {
  int i = indexOf(name);
  return i < 0 ? nullptr : &frames[i];
}

int FlxFramesCollection::indexOf(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? -1 : it->second;
}

const FlxFrame& FlxFramesCollection::addAtlasFrame(FlxRect region, FlxPoint sourceSize,
                                                   FlxPoint offset, const std::string& name,
                                                   FlxFrameAngle angle, bool flipX, bool flipY) {
  if (!name.empty()) {
    int existing = indexOf(name);
    if (existing >= 0) return frames[existing];
  }
  double x0 = std::clamp(region.x, 0.0, static_cast<double>(imageWidth_));
  double y0 = std::clamp(region.y, 0.0, static_cast<double>(imageHeight_));
  double x1 = std::clamp(region.x + region.width, 0.0, static_cast<double>(imageWidth_));
  double y1 = std::clamp(region.y + region.height, 0.0, static_cast<double>(imageHeight_));
  FlxFrame f;
  f.name = name;
  f.frame = FlxRect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
  f.sourceSize = sourceSize;
  f.offset = offset;
  f.angle = angle;
  f.flipX = flipX;
  f.flipY = flipY;
  if (!name.empty()) byName_.emplace(name, static_cast<int>(frames.size()));
  frames.push_back(std::move(f));
  return frames.back();
}
