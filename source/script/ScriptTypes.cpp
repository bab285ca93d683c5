/*
 * Converts a script's text into a value of a named type. convert picks the reader by the type's
 * name; for a list the text is cut at its commas and the pieces go through the same parseFloat or
 * parseInt. Both readers take the number the text starts with and ignore what follows, so "12abc"
 * reads as 12. Text without a number gives NaN as a float and null as an int, but 0 as an int
 * inside a list.
 */
#include "script/ScriptTypes.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view kArray = "array";

std::int32_t clampToInt32(long double value) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // Tested before the cast, since casting a value outside the 32-bit range is undefined.
  if (value < lo) return lo;
  if (value > hi) return hi;
  return static_cast<std::int32_t>(value);
}

int digitValue(char c, int base) {
  // A character that is no digit gets `base` itself, which the return turns into -1, as it does
  // 'a' in base 10.
  const int d = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                               : base;
  return d < base ? d : -1;
}

// The digits from `at` on in `base`; none when there is not one.
std::optional<long double> readDigits(std::string_view text, std::size_t at, int base) {
  long double value = 0;
  std::size_t end = at;
  for (; end < text.size(); ++end) {
    const int d = digitValue(text[end], base);
    if (d < 0) break;
    // Past 2^32 the clamp decides; stop growing so that long texts stay cheap.
    if (value < 1e12L) value = value * base + d;
  }
  // The position tells "0" from no digits at all; the value is 0 for both.
  if (end == at) return std::nullopt;
  return value;
}

ScriptValue::Array splitInto(const std::string& text, std::string_view elementType) {
  // Empty pieces are kept: "1,,2" gives three pieces, and an empty text gives one.
  ScriptValue::Array pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string piece = text.substr(start, comma - start);
    if (elementType == "float")
      pieces.emplace_back(ScriptTypes::parseFloat(piece));
    else if (elementType == "int")
      pieces.emplace_back(static_cast<int>(ScriptTypes::parseInt(piece).value_or(0)));
    else
      pieces.emplace_back(piece);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

}  // namespace

double ScriptTypes::parseFloat(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  return end == begin ? std::numeric_limits<double>::quiet_NaN() : value;
}

std::optional<std::int32_t> ScriptTypes::parseInt(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto value = readDigits(text, 2, 16);
    if (!value) return std::nullopt;
    // "0x1F" gives 31, and "0xFFFFFFFF" is clamped to 2147483647.
    return clampToInt32(*value);
  }
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  const auto value = readDigits(text, at, 10);
  if (!value) return std::nullopt;
  // The sign goes on before the clamp, so that -2147483648 can be reached.
  return clampToInt32(negative ? -*value : *value);
}

ScriptValue ScriptTypes::convert(const ScriptValue& value, std::string_view type) {
  if (!value.isString()) return value;
  const std::string& text = value.string();
  if (type == "float") return parseFloat(text);
  if (type == "int") {
    const auto whole = parseInt(text);
    return whole ? ScriptValue(static_cast<int>(*whole)) : ScriptValue();
  }
  if (type == "bool") return text == "true";
  // What follows "array" names the element type: "array int" gives whole numbers, plain "array"
  // gives texts.
  if (type.starts_with(kArray)) return splitInto(text, trimmed(type.substr(kArray.size())));
  return value;
}
