#pragma once
// FlxG::bitmap: the graphics cache. Images are decoded once per key and
// shared; the cache may be used from any thread (decoding happens outside
// the lock, the GPU upload later on the main thread). At every screen switch
// the graphics that are neither persistent nor in use are dropped.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "display/FlxGraphic.h"

// What the loaders accept as an image: an asset id (or file path), a cached
// graphic or a bitmap.
using FlxGraphicAsset = std::variant<std::string, FlxGraphicPtr, BitmapDataPtr>;

// False for an empty id or a null graphic or bitmap.
bool isGivenGraphic(const FlxGraphicAsset& asset);

class FlxBitmapFrontEnd {
 public:
  // The graphic for an asset; null when it is missing or not a picture
  // that can be read, which is logged once per id (a missing image asked
  // for by every letter of a text is one line).
  // `unique` makes a private copy under a fresh key.
  FlxGraphicPtr add(const FlxGraphicAsset& asset, bool unique = false, const std::string& key = {});
  // A solid w x h graphic, shared under "<w>x<h>:<color as signed int>".
  FlxGraphicPtr create(int width, int height, std::uint32_t color, bool unique = false,
                       const std::string& key = {});
  FlxGraphicPtr get(const std::string& key) const;
  bool checkCache(const std::string& key) const { return get(key) != nullptr; }
  void addGraphic(const FlxGraphicPtr& graphic);
  void removeByKey(const std::string& key);
  size_t count() const;

  // Drops cached graphics that are neither persistent nor in use.
  void clearUnused();
  // Around a new screen's create: a persistent graphic drawn before that
  // nothing holds now and that the new screen did not ask for gives back
  // its picture's copies (read again from its file when asked for or
  // drawn), so the art of screens left behind does not stay in memory.
  // Main thread.
  void beginScreen();
  void setAsideIdle();
  // Drops everything, and forgets what was reported.
  void reset();
  // Logs `line` only the first time something is reported under `key`
  // (missing images, atlas descriptions that cannot be used).
  void reportOnce(const std::string& key, const std::string& line);

 private:
  FlxGraphicPtr insert(const std::string& key, BitmapDataPtr bitmap);
  std::string uniqueKey(const std::string& base);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, FlxGraphicPtr> cache_;
  unsigned long long counter_ = 0;
  unsigned screen_ = 0;
  std::unordered_set<std::string> reported_;
};
