#pragma once
// The type names by which the game reads a text that a script gave:
// "float", "int", "bool", and "array" followed by an element type. Only
// texts are converted; any other value passes unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/ScriptValue.h"

class ScriptTypes {
 public:
  // The leading number as the C library reads it; NaN when there is none.
  static double parseFloat(const std::string& text);
  // Hexadecimal digits after a leading 0x or 0X, otherwise the leading
  // decimal integer (blanks and a sign before it allowed); none when there
  // are no digits. Clamped to 32 bits.
  static std::optional<std::int32_t> parseInt(std::string_view text);
  // The value read by the type name (none or an unknown name: unchanged).
  static ScriptValue convert(const ScriptValue& value, std::string_view type);
};
