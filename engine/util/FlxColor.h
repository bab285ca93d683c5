#pragma once
// A 32-bit 0xAARRGGBB colour value with the framework's constants,
// constructors and channel accessors.
#include <cstdint>
#include <optional>
#include <string_view>

class FlxColor {
 public:
  static constexpr uint32_t TRANSPARENT = 0x00000000;
  static constexpr uint32_t WHITE = 0xFFFFFFFF;
  static constexpr uint32_t GRAY = 0xFF808080;
  static constexpr uint32_t BLACK = 0xFF000000;
  static constexpr uint32_t GREEN = 0xFF008000;
  static constexpr uint32_t LIME = 0xFF00FF00;
  static constexpr uint32_t YELLOW = 0xFFFFFF00;
  static constexpr uint32_t ORANGE = 0xFFFFA500;
  static constexpr uint32_t RED = 0xFFFF0000;
  static constexpr uint32_t PURPLE = 0xFF800080;
  static constexpr uint32_t BLUE = 0xFF0000FF;
  static constexpr uint32_t BROWN = 0xFF8B4513;
  static constexpr uint32_t PINK = 0xFFFFC0CB;
  static constexpr uint32_t MAGENTA = 0xFFFF00FF;
  static constexpr uint32_t CYAN = 0xFF00FFFF;

  constexpr FlxColor(uint32_t argb = 0) : value(argb) {}
  constexpr operator uint32_t() const { return value; }

  // Channels are clamped to 0..255.
  static FlxColor fromRGB(int red, int green, int blue, int alpha = 255);
  // Channels in 0..1, each rounded to the nearest of 0..255.
  static FlxColor fromRGBFloat(double red, double green, double blue, double alpha = 1);
  // Each channel, alpha included, truncated: a + (b - a) * factor.
  static FlxColor interpolate(FlxColor from, FlxColor to, double factor = 0.5);
  // "#RRGGBB" / "0xRRGGBB" (opaque), "#AARRGGBB" / "0xAARRGGBB", or a
  // constant's name in any case; anything else gives no colour.
  static std::optional<FlxColor> fromString(std::string_view text);

  constexpr int red() const { return (value >> 16) & 0xFF; }
  constexpr int green() const { return (value >> 8) & 0xFF; }
  constexpr int blue() const { return value & 0xFF; }
  constexpr int alpha() const { return (value >> 24) & 0xFF; }
  constexpr double redFloat() const { return red() / 255.0; }
  constexpr double greenFloat() const { return green() / 255.0; }
  constexpr double blueFloat() const { return blue() / 255.0; }
  constexpr double alphaFloat() const { return alpha() / 255.0; }
  constexpr FlxColor to24Bit() const { return FlxColor(value & 0xFFFFFF); }

  void setRed(int v);
  void setGreen(int v);
  void setBlue(int v);
  void setAlpha(int v);
  void setAlphaFloat(double v);

  // The colour as the framework's signed 32-bit integer.
  constexpr int32_t toInt() const { return static_cast<int32_t>(value); }

  uint32_t value;
};
