#pragma once
// Colours as straight (not premultiplied) RGBA floats in 0..1, with the few
// operations the painters need to derive shades from one base colour.
#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // 0xRRGGBB with a separate alpha.
  static constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }

  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Towards black (amount 0..1).
  Color darker(float amount) const {
    float k = 1.0f - amount;
    return {r * k, g * k, b * k, a};
  }
  // Towards white (amount 0..1).
  Color lighter(float amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  }
  Color mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

namespace colors {
inline constexpr Color black = Color::hex(0x000000);
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color ink = Color::hex(0x1B1426);  // the outline colour of smooth art
inline constexpr Color clear = Color{0, 0, 0, 0};
}  // namespace colors

inline float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace assetgen
