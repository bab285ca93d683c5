/*
 * Reads a script call's arguments by position with loose conversions. Each reader starts at
 * value(), which gives null past the end, so a missing argument and a null one read alike.
 */
#include "script/ScriptArgs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "util/FloatText.h"

const ScriptValue& ScriptArgs::value(std::size_t i) const {
  static const ScriptValue none;
  return i < values_.size() ? values_[i] : none;
}

double ScriptArgs::number(std::size_t i) const {
  const ScriptValue& v = value(i);
  if (v.isNumber()) return v.number();
  if (v.isWhole()) return v.whole();
  if (v.isFlag()) return v.flag() ? 1 : 0;
  return 0;
}

std::int32_t ScriptArgs::integer(std::size_t i) const {
  return toInt32(number(i));
}

bool ScriptArgs::flag(std::size_t i) const {
  const ScriptValue& v = value(i);
  if (v.isFlag()) return v.flag();
  const double n = number(i);
  // The fraction is cut first, so 0.5 is false and -1 is true; text is false because number()
  // gives 0.
  return !std::isnan(n) && std::trunc(n) != 0;
}

std::optional<std::string> ScriptArgs::string(std::size_t i) const {
  const ScriptValue& v = value(i);
  if (v.isString()) return v.string();
  if (v.isNumber() || v.isWhole()) return vexa::floatToText(number(i));
  if (v.isFlag()) return v.flag() ? "true" : "false";
  return std::nullopt;
}

std::int32_t ScriptArgs::toInt32(double number) {
  if (std::isnan(number)) return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  // Clamping first keeps the cast in range: 3e9 gives 2147483647, and -3.7 gives -3.
  return static_cast<std::int32_t>(std::trunc(std::clamp(number, lo, hi)));
}
