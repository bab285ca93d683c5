#pragma once
// Helpers for the display tests: a headless game on an empty screen, image
// files written on the fly, and lookups in the recorded frame.
#include <filesystem>
#include <memory>
#include <string>

#include "PngFile.h"
#include "TestPaths.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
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
  testing_support::writePng(path, w, h, colour);
  return path.filename().string();
}

inline std::string writeSolidPng(const std::filesystem::path& path, int w, int h,
                                 std::uint32_t argb = 0xFFFFFFFF) {
  testing_support::writeSolidPng(path, w, h, argb);
  return path.filename().string();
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
