#pragma once
// Writes a PNG whose pixel (x, y) is colour(x, y) (0xAARRGGBB), making the
// folders on the way.
#include <cstdint>
#include <filesystem>

#include "render/Image.h"
#include "render/Texture.h"

namespace testing_support {

template <typename Fn>
void writePng(const std::filesystem::path& path, int w, int h, Fn colour) {
  vexa::render::Image img;
  img.width = w;
  img.height = h;
  img.pixels.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels.push_back(vexa::render::premultiply(colour(x, y)));
  std::filesystem::create_directories(path.parent_path());
  vexa::render::savePng(path, img);
}

inline void writeSolidPng(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
  writePng(path, w, h, [=](int, int) { return argb; });
}

}  // namespace testing_support
