#pragma once
// The picture of a script sprite: "<name>.png" in the song's data folder,
// read from the file system. The name may hold folders; "..", absolute
// names, backslashes and NUL are refused, and the file, with every symbolic
// link followed, must lie inside the data folder.
#include <filesystem>
#include <string>

#include "display/BitmapData.h"

class ScriptSpriteImage {
 public:
  // The largest picture a script may load (a 2560 x 1440 one is 3.7 M pixels).
  static constexpr int kMaxSide = 8192;
  static constexpr long long kMaxPixels = 4096LL * 4096;

  // The file for `name`; throws ScriptError for a refused name or a
  // missing file.
  static std::filesystem::path resolve(const std::filesystem::path& dataFolder,
                                       const std::string& name);
  // Decodes the file and shrinks it to fit `width` x `height` with its
  // proportions kept (s = the smallest of width / w, height / h and 1; the
  // picture is int(s w) x int(s h), at least 1 x 1), drawn with smoothing.
  // Throws ScriptError when the file is not an image or is too large.
  static BitmapDataPtr load(const std::filesystem::path& file, int width, int height);
};
