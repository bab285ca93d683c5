#pragma once
// Helpers for the display tests: a headless game on an empty screen, image
// files written on the fly, and lookups in the recorded frame.
#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "render/Image.h"
#include "render/RecordingRenderer.h"

namespace graphics_test {

// A temporary folder that is the asset root while it lives.
struct AssetDir {
  testing_support::TempDir dir;
  AssetDir() { Assets::setRoot(dir.path()); }
  ~AssetDir() { Assets::setRoot(std::nullopt); }
  std::filesystem::path operator/(const std::string& child) const { return dir / child; }
};

// A w x h PNG whose pixel (x, y) is colour(x, y) (0xAARRGGBB); returns its
// id (the file name under the asset root).
template <typename Fn>
std::string writePng(const std::filesystem::path& path, int w, int h, Fn colour) {
  vexa::render::Image img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<size_t>(y) * w + x] = vexa::render::premultiply(colour(x, y));
  vexa::render::savePng(path, img);
  return path.filename().string();
}

inline std::string writeSolidPng(const std::filesystem::path& path, int w, int h,
                                 std::uint32_t argb = 0xFFFFFFFF) {
  return writePng(path, w, h, [=](int, int) { return argb; });
}

void writeText(const std::filesystem::path& path, const std::string& text);

// A started headless game showing an empty screen.
struct Scene {
  Harness harness;
  Scene() { harness.start<FlxState>(); }
  FlxState& state() { return *FlxG::state; }
  // Draws one frame and returns it.
  const vexa::render::RecordedFrame& frame() {
    harness.step();
    return harness.lastFrame();
  }
};

// The only quad from `key` in the frame (fails the test otherwise).
vexa::render::RecordedQuad onlyQuad(const vexa::render::RecordedFrame& frame,
                                    const std::string& key);

}  // namespace graphics_test
