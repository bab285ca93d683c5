/*
 * Keeps frames in a vector whose indexes the name map, the prefix lists and the animations rely
 * on, so frames are appended and not reordered here. Adding a frame empties the prefix and
 * animation-set caches, which are filled lazily under a mutex. The vector and name map are read
 * outside that mutex, so finish adding frames before other threads look them up.
 */
#include "display/FlxFramesCollection.h"

#include <algorithm>

#include "display/FlxAnimationController.h"

FlxFramesCollection::FlxFramesCollection(const FlxGraphicPtr& parent, FrameCollectionType t)
    : type(t), parent_(parent) {
  // Without a parent the image size stays 0 x 0, so addAtlasFrame clamps every region to an empty
  // one.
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
    // Unnamed frames skip this check, which lets grid cells pile up without names.
    if (existing >= 0) return frames[existing];
  }
  // Both edges are clamped, not the width: in an image 100 wide, x 90 with width 20 gives 90..100,
  // width 10. A region wholly outside becomes empty but still takes an index.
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
  {
    // What was worked out over the frames before this one no longer holds.
    std::lock_guard lock(cacheMutex_);
    byPrefix_.clear();
    animationSets_.clear();
  }
  // The reference points into the vector, so a later add may invalidate it.
  return frames.back();
}

std::vector<int> FlxFramesCollection::framesByPrefix(const std::string& prefix) const {
  {
    std::lock_guard lock(cacheMutex_);
    if (auto it = byPrefix_.find(prefix); it != byPrefix_.end()) return it->second;
  }
  std::vector<int> found;
  for (int i = 0; i < numFrames(); ++i)
    if (frames[i].name.starts_with(prefix)) found.push_back(i);
  if (!found.empty()) {
    // The postfix runs from the first "." at or after the prefix.
    const std::string& first = frames[found.front()].name;
    // With prefix "idle" and first name "idle0001.png" the dot is at 8, the postfix length is 4
    // and "0001" is left to parse. That length is then cut from every match.
    const size_t dot = first.find('.', prefix.size());
    const size_t postfixLength = dot == std::string::npos ? 0 : first.size() - dot;
    std::vector<std::pair<long long, int>> numbered;
    numbered.reserve(found.size());
    for (int index : found) {
      const std::string& n = frames[index].name;
      const size_t end = n.size() >= postfixLength ? n.size() - postfixLength : 0;
      const std::string middle =
          end > prefix.size() ? n.substr(prefix.size(), end - prefix.size()) : "";
      numbered.emplace_back(FlxAnimationController::parseFrameNumber(middle).value_or(0), index);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < found.size(); ++i) found[i] = numbered[i].second;
  }
  std::lock_guard lock(cacheMutex_);
  // The scan ran unlocked, so another thread may have stored this prefix meanwhile; emplace then
  // keeps the earlier list.
  return byPrefix_.emplace(prefix, std::move(found)).first->second;
}

FlxAnimationSetPtr FlxFramesCollection::animationSet(const std::string& key) const {
  std::lock_guard lock(cacheMutex_);
  auto it = animationSets_.find(key);
  return it == animationSets_.end() ? nullptr : it->second;
}

FlxAnimationSetPtr FlxFramesCollection::keepAnimationSet(const std::string& key,
                                                         FlxAnimationSetPtr set) {
  std::lock_guard lock(cacheMutex_);
  return animationSets_.emplace(key, std::move(set)).first->second;
}
