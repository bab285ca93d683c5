/*
 * Converts between encoded image files and premultiplied pixels through stb. loadImageFile reads
 * the whole file into memory and passes it to decodeImage, while savePng undoes the
 * premultiplication before it encodes. Failure shows as an empty optional or false.
 */
#include "render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace vexa::render {

std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes, std::string* why) {
  if (bytes.empty()) {
    if (why) *why = "the file is empty";
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The last argument forces four bytes per pixel whatever the file holds, so the loop below can
  // step by 4; `channels` only receives the file's own count.
  unsigned char* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    // The decoder keeps its reason per thread.
    if (why) *why = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
    return std::nullopt;
  }
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    const unsigned char* p = data + i * 4;
    // stb gives bytes in R, G, B, A order; they are packed as 0xAARRGGBB, so 10 20 30 80 (hex)
    // becomes 0x80102030 before premultiplying.
    std::uint32_t argb = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) |
                         (std::uint32_t(p[1]) << 8) | p[2];
    img.pixels[i] = premultiply(argb);
  }
  stbi_image_free(data);
  return img;
}

std::optional<Image> loadImageFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  // An empty file also ends as nullopt, through decodeImage's first check; the reason is dropped
  // here.
  return decodeImage(bytes);
}

std::optional<ImageSize> readImageSize(const std::filesystem::path& path) {
  ImageSize size;
  int channels = 0;
  if (!stbi_info(path.string().c_str(), &size.width, &size.height, &channels)) return std::nullopt;
  return size;
}

bool savePng(const std::filesystem::path& path, const Image& image) {
  std::vector<unsigned char> rgba(image.pixels.size() * 4);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    std::uint32_t argb = unpremultiply(image.pixels[i]);
    rgba[i * 4 + 0] = (argb >> 16) & 0xFF;
    rgba[i * 4 + 1] = (argb >> 8) & 0xFF;
    rgba[i * 4 + 2] = argb & 0xFF;
    rgba[i * 4 + 3] = argb >> 24;
  }
  // Rows are packed without padding, so the stride is width * 4; `pixels` must hold width * height
  // entries.
  return stbi_write_png(path.string().c_str(), image.width, image.height, 4, rgba.data(),
                        image.width * 4) != 0;
}

}  // namespace vexa::render
