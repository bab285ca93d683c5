/*
 * Reads loosely typed JSON by testing the stored type before each access and falling back to a
 * default. member yields a shared null for anything absent, so its result can go straight into a
 * conversion, and toInt goes through toFloat for whatever is not stored as an integer.
 */
#include "util/JsonValue.h"

#include <cmath>
#include <limits>

#include "util/FloatText.h"

namespace vexa::json {

namespace {
const Value& nullValue() {
  static const Value v;
  return v;
}
}  // namespace

const Value& member(const Value& object, std::string_view key) {
  if (!object.is_object()) return nullValue();
  auto it = object.find(key);
  return it == object.end() ? nullValue() : *it;
}

bool has(const Value& object, std::string_view key) {
  return object.is_object() && object.find(key) != object.end();
}

bool isSet(const Value& object, std::string_view key) {
  return !member(object, key).is_null();
}

bool isWholeNumber(const Value& v) {
  if (v.is_number_integer()) return true;
  if (!v.is_number_float()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::trunc(d) == d;
}

bool toBool(const Value& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  // Any text with characters in it counts as true, even "false" or "0".
  if (v.is_string()) return !v.get_ref<const std::string&>().empty();
  return !v.is_null();
}

double toFloat(const Value& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return 0;
}

int toInt(const Value& v) {
  if (v.is_number_integer()) return static_cast<int>(v.get<long long>());
  double d = toFloat(v);
  // NaN and values outside int must be dealt with before the cast, which is undefined for them. So
  // 3e9 gives 2147483647 and -2.7 gives -2.
  if (!std::isfinite(d)) return 0;
  d = std::trunc(d);
  if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(d);
}

std::string toString(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_float()) return floatToText(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "";
  // Arrays and objects come out as compact JSON; the replace handler keeps dump from throwing on
  // invalid UTF-8.
  return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vexa::json
