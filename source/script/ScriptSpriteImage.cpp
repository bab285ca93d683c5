/*
 * Turns the image name a script gives into a picture of the wanted size, in two steps. resolve
 * checks the text of the name, then follows links and checks where the file really lies; load
 * measures, decodes and shrinks that file. load checks no path itself, so it relies on being given
 * what resolve returned.
 */
#include "script/ScriptSpriteImage.h"

#include <algorithm>
#include <cmath>

#include "render/Image.h"
#include "script/ScriptError.h"

namespace fs = std::filesystem;

namespace {

bool isRefused(const std::string& name) {
  if (name.empty() || name.front() == '/') return true;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return true;
  // Compared part by part: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const auto& part : fs::path(name))
    if (part == "..") return true;
  return false;
}

bool isInside(const fs::path& file, const fs::path& folder) {
  // Whole path parts are compared, so /songs/ab does not count as inside /songs/a, as it would by
  // a text prefix.
  const auto [end, at] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return end == folder.end();
}

}  // namespace

fs::path ScriptSpriteImage::resolve(const fs::path& dataFolder, const std::string& name) {
  if (isRefused(name))
    throw ScriptError("makeSprite: the image name \"" + name +
                      "\" is refused (a name inside the song's folder, without \"..\" or \"\\\")");
  std::error_code ec;
  const fs::path folder = fs::canonical(dataFolder, ec);
  // canonical fails for a path that does not exist, so a missing file shows up in ec.
  const fs::path file = ec ? fs::path() : fs::canonical(dataFolder / (name + ".png"), ec);
  if (ec || !fs::is_regular_file(file, ec))
    throw ScriptError("makeSprite: there is no image \"" + name + ".png\" in the song's folder");
  if (!isInside(file, folder))
    throw ScriptError("makeSprite: the image \"" + name + ".png\" lies outside the song's folder");
  return file;
}

BitmapDataPtr ScriptSpriteImage::load(const fs::path& file, int width, int height) {
  // A small file can claim a huge picture that would take gigabytes to
  // unpack: its size is read from the header first.
  if (const auto size = vexa::render::readImageSize(file);
      size && (size->width > kMaxSide || size->height > kMaxSide ||
               static_cast<long long>(size->width) * size->height > kMaxPixels))
    throw ScriptError("makeSprite: " + file.filename().string() + " is too large (" +
                      std::to_string(size->width) + " x " + std::to_string(size->height) +
                      "; at most " + std::to_string(kMaxSide) + " on a side and " +
                      std::to_string(kMaxPixels) + " pixels)");
  const auto image = BitmapData::fromFile(file.string());
  if (!image || image->width() <= 0 || image->height() <= 0)
    throw ScriptError("makeSprite: " + file.filename().string() + " is not an image it can read");
  // An 800 x 400 picture for 200 x 200 gives min(0.25, 0.5, 1) = 0.25, so 200 x 100. The 1.0 keeps
  // small pictures from being enlarged.
  const double s = std::min({static_cast<double>(width) / image->width(),
                             static_cast<double>(height) / image->height(), 1.0});
  // At s = 0.1 a 1000 x 2 picture would get height 0; it gets 1.
  const int w = std::max(1, static_cast<int>(s * image->width()));
  const int h = std::max(1, static_cast<int>(s * image->height()));
  auto fitted = std::make_shared<BitmapData>(w, h, true, 0x00000000);
  fitted->draw(*image, s, s, 0, 0, true);
  return fitted;
}
