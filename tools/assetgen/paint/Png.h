#pragma once
// PNG encoding through stb_image_write.
#include <cstdint>
#include <vector>

#include "paint/Image.h"

namespace assetgen {

std::vector<uint8_t> encodePng(const Image& image);
std::vector<uint8_t> encodePngRgba(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace assetgen
