/*
 * Builds, mixes, parses and edits packed colours. Number input from the constructors and setters
 * goes through clampChannel, so a channel that is too large or negative can't spill into its
 * neighbours' bits. Text takes another path: hex digits become the packed value directly, and
 * names are looked up in a fixed table.
 */
#include "util/FlxColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace {
int clampChannel(int v) {
  return std::clamp(v, 0, 255);
}
// Adding 0.5 before the floor rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
int roundChannel(double v) {
  return clampChannel(static_cast<int>(std::floor(v * 255 + 0.5)));
}

// Clears the eight bits at `shift`, then puts the clamped value there; the other three channels
// keep theirs.
void setChannel(uint32_t& value, int shift, int v) {
  value = (value & ~(0xFFu << shift)) | (static_cast<uint32_t>(clampChannel(v)) << shift);
}

// At most eight digits of four bits each, so the result fits 32 bits without overflow.
std::optional<uint32_t> parseHex(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  uint32_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  return v;
}
}  // namespace

FlxColor FlxColor::fromRGB(int r, int g, int b, int a) {
  return FlxColor((static_cast<uint32_t>(clampChannel(a)) << 24) |
                  (static_cast<uint32_t>(clampChannel(r)) << 16) |
                  (static_cast<uint32_t>(clampChannel(g)) << 8) |
                  static_cast<uint32_t>(clampChannel(b)));
}

FlxColor FlxColor::fromRGBFloat(double r, double g, double b, double a) {
  return fromRGB(roundChannel(r), roundChannel(g), roundChannel(b), roundChannel(a));
}

FlxColor FlxColor::interpolate(FlxColor from, FlxColor to, double f) {
  // The cast drops the fraction: 0 to 255 at 0.5 is 127.5 and gives 127. A factor outside 0..1
  // runs past the end colours until fromRGB clamps it.
  auto mix = [f](int a, int b) { return static_cast<int>(a + (b - a) * f); };
  return fromRGB(mix(from.red(), to.red()), mix(from.green(), to.green()),
                 mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}

std::optional<FlxColor> FlxColor::fromString(std::string_view text) {
  std::string_view digits;
  if (text.starts_with("#"))
    digits = text.substr(1);
  else if (text.starts_with("0x") || text.starts_with("0X"))
    digits = text.substr(2);
  // A bare "#" or "0x" leaves no digits and falls through to the names, where it matches none.
  if (!digits.empty()) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    auto v = parseHex(digits);
    if (!v) return std::nullopt;
    // Six digits carry no alpha, so the top byte is filled in; eight digits keep theirs, even when
    // it is 00.
    return FlxColor(digits.size() == 6 ? (*v | 0xFF000000u) : *v);
  }
  static const std::array<std::pair<const char*, uint32_t>, 15> names{{
      {"TRANSPARENT", TRANSPARENT},
      {"WHITE", WHITE},
      {"GRAY", GRAY},
      {"BLACK", BLACK},
      {"GREEN", GREEN},
      {"LIME", LIME},
      {"YELLOW", YELLOW},
      {"ORANGE", ORANGE},
      {"RED", RED},
      {"PURPLE", PURPLE},
      {"BLUE", BLUE},
      {"BROWN", BROWN},
      {"PINK", PINK},
      {"MAGENTA", MAGENTA},
      {"CYAN", CYAN},
  }};
  std::string upper(text);
  // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
  // cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [name, v] : names)
    if (upper == name) return FlxColor(v);
  return std::nullopt;
}

void FlxColor::setRed(int v) {
  setChannel(value, 16, v);
}
void FlxColor::setGreen(int v) {
  setChannel(value, 8, v);
}
void FlxColor::setBlue(int v) {
  setChannel(value, 0, v);
}
void FlxColor::setAlpha(int v) {
  setChannel(value, 24, v);
}
void FlxColor::setAlphaFloat(double v) {
  setAlpha(roundChannel(v));
}
