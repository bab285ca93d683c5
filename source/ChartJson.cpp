/*
 * Looks up chart members as pointers and converts them by stored type, with nullptr standing for
 * an absent member. Each conversion accepts nullptr, so member's result can be passed on
 * unchecked.
 */
#include "ChartJson.h"

#include <cmath>
#include <limits>

namespace chart_json {

const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  // The pointer refers into the object itself, so it must not be kept past the object's life or
  // its next change.
  return it == object.end() ? nullptr : &*it;
}

double toFloat(const Json* value) {
  if (!value) return 0;
  if (value->is_number()) return value->get<double>();
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  return 0;
}

int toInt(const Json* value) {
  if (!value) return 0;
  if (value->is_number_integer()) {
    // Int members are 32-bit; a larger written value keeps its low bits.
    return static_cast<int>(static_cast<long long>(value->get<long long>()));
  }
  if (value->is_number_float()) {
    double d = value->get<double>();
    if (!std::isfinite(d)) return 0;
    // Values at or beyond the int limits are clamped before the cast, which would be undefined for
    // them; 2.9 becomes 2.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) {
      return std::numeric_limits<int>::max();
    }
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) {
      return std::numeric_limits<int>::min();
    }
    return static_cast<int>(d);
  }
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  return 0;
}

// Only a stored bool counts here: the number 1 and the text "true" both read as false.
bool toBool(const Json* value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  return false;
}

std::string toString(const Json* value) {
  if (!value || !value->is_string()) return "";
  return value->get<std::string>();
}

}  // namespace chart_json
