/*
 * Encodes 8-bit RGBA rows as a PNG in memory: each row is filtered into one buffer, the buffer is
 * compressed with zlib in one go, and the result is wrapped in IHDR, IDAT and IEND chunks.
 * encodePng() first converts an Image to straight RGBA.
 */
#include "paint/Png.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace assetgen {

namespace {

// PNG stores its integers with the highest byte first.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, whereas the CRC covers type and data; hence start is taken
  // after the length.
  put32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 10 the estimate is 20, so b wins.
uint8_t paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

// RGBA, 8 bits, every row Paeth-filtered: one pass per row, which suits the
// flat-coloured art well, then zlib's deflate.
std::vector<uint8_t> encodePngRgba(int width, int height, const std::vector<uint8_t>& rgba) {
  const size_t stride = static_cast<size_t>(width) * 4;
  // One extra byte per row holds the filter type, 4 for Paeth.
  std::vector<uint8_t> filtered((stride + 1) * height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba.data() + y * stride;
    const uint8_t* up = y > 0 ? row - stride : nullptr;
    uint8_t* dst = filtered.data() + y * (stride + 1);
    dst[0] = 4;
    for (size_t i = 0; i < stride; ++i) {
      // Left, upper and upper-left bytes of the same channel, 4 bytes apart; neighbours outside
      // the picture count as 0.
      int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
      // The difference wraps modulo 256, which the decoder undoes by adding.
      dst[1 + i] = static_cast<uint8_t>(row[i] - paeth(a, b, c));
    }
  }
  uLongf size = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<uint8_t> packed(size);
  if (compress2(packed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()), 6) !=
      Z_OK)
    throw std::runtime_error("PNG compression failed");
  // compress2 has replaced the upper bound in size with the real length.
  packed.resize(size);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(width));
  put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no interlace
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

std::vector<uint8_t> encodePng(const Image& image) {
  return encodePngRgba(image.width(), image.height(), image.toRgba8());
}

}  // namespace assetgen
