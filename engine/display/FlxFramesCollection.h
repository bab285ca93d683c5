#pragma once
// An ordered set of frames cut from one image; sprites show one of them at a
// time. Made by the atlas parsers, by grid cutting and for whole images.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/FlxAnimationSet.h"
#include "display/FlxFrame.h"
#include "display/FlxGraphic.h"

enum class FrameCollectionType { IMAGE, TILES, ATLAS, USER };

class FlxFramesCollection {
 public:
  FlxFramesCollection(const FlxGraphicPtr& parent, FrameCollectionType type);
  virtual ~FlxFramesCollection() = default;

  FrameCollectionType type;
  std::vector<FlxFrame> frames;

  int numFrames() const { return static_cast<int>(frames.size()); }
  const FlxFrame* getByName(const std::string& name) const;
  int indexOf(const std::string& name) const;
  // Adds a frame; a name already present keeps its first frame. The region
  // is clamped to the image.
  const FlxFrame& addAtlasFrame(FlxRect region, FlxPoint sourceSize, FlxPoint offset,
                                const std::string& name = {},
                                FlxFrameAngle angle = FlxFrameAngle::ANGLE_0, bool flipX = false,
                                bool flipY = false);

  // The frames whose names start with `prefix`, ordered by the number after
  // it (stable: frames without a number keep their order). Worked out once
  // per prefix.
  std::vector<int> framesByPrefix(const std::string& prefix) const;

  // Animation sets that the sprites showing these frames share, by key.
  FlxAnimationSetPtr animationSet(const std::string& key) const;
  // Keeps `set` under `key` unless one is kept already; returns the kept one.
  FlxAnimationSetPtr keepAnimationSet(const std::string& key, FlxAnimationSetPtr set);

  // The graphic while it is alive (it owns the cached collections).
  FlxGraphicPtr parent() const { return parent_.lock(); }
  const vexa::render::TexturePtr& texture() const { return texture_; }
  int imageWidth() const { return imageWidth_; }
  int imageHeight() const { return imageHeight_; }

 private:
  std::weak_ptr<FlxGraphic> parent_;
  vexa::render::TexturePtr texture_;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  std::unordered_map<std::string, int> byName_;
  // Sprites may be built on workers while the main thread builds others.
  mutable std::mutex cacheMutex_;
  mutable std::unordered_map<std::string, std::vector<int>> byPrefix_;
  std::unordered_map<std::string, FlxAnimationSetPtr> animationSets_;
};

using FlxFramesCollectionPtr = std::shared_ptr<FlxFramesCollection>;
