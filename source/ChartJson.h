#pragma once
// Typed reads of chart and replay members with the framework's conversions:
// an absent or null member reads as false, 0 or the empty text, a bool reads
// as 0 or 1 where a number is wanted, and an Int read truncates a fraction.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace chart_json {

using Json = nlohmann::ordered_json;

// The member `key` of `object`, or nullptr when `object` is no object or
// lacks the member.
const Json* member(const Json& object, std::string_view key);

double toFloat(const Json* value);
int toInt(const Json* value);
bool toBool(const Json* value);
std::string toString(const Json* value);

inline double readFloat(const Json& o, std::string_view k) {
  return toFloat(member(o, k));
}
inline int readInt(const Json& o, std::string_view k) {
  return toInt(member(o, k));
}
inline bool readBool(const Json& o, std::string_view k) {
  return toBool(member(o, k));
}
inline std::string readString(const Json& o, std::string_view k) {
  return toString(member(o, k));
}

}  // namespace chart_json
