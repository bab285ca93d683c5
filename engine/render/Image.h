#pragma once
// Decoding and encoding of image files (PNG, JPEG, ... through stb). Safe on
// any thread: the result is plain memory, uploaded later by the renderer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace vexa::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // premultiplied
};

// Empty when the bytes are not an image stb can read; `why` then gets the
// decoder's reason.
std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes,
                                 std::string* why = nullptr);
std::optional<Image> loadImageFile(const std::filesystem::path& path);
// The size an image file declares in its header, read without decoding the
// pixels; none when the file is missing or no image stb can read.
struct ImageSize {
  int width = 0;
  int height = 0;
};
std::optional<ImageSize> readImageSize(const std::filesystem::path& path);
// Writes premultiplied pixels as a straight-alpha PNG.
bool savePng(const std::filesystem::path& path, const Image& image);

}  // namespace vexa::render
