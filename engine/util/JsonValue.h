#pragma once
// Reading loosely typed JSON values (save slots, charts, replays) with the
// framework's conversions: absent or null reads as false / 0 / "", a bool
// as 0 or 1 where a number is wanted, a float truncated toward zero where
// an int is wanted. Ints and floats stay apart in the stored value.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vexa::json {

using Value = nlohmann::ordered_json;

// The member `key` of an object, or null when `object` is no object or
// lacks the key. Never inserts.
const Value& member(const Value& object, std::string_view key);
bool has(const Value& object, std::string_view key);
// Present and not null.
bool isSet(const Value& object, std::string_view key);

// An integer, or a finite float with no fraction (2.0 as well as 2).
bool isWholeNumber(const Value& v);

bool toBool(const Value& v);
double toFloat(const Value& v);
int toInt(const Value& v);
// Strings as they are, numbers in the Float text rule (ints in decimal),
// bools as "true"/"false", null as "".
std::string toString(const Value& v);

inline bool getBool(const Value& o, std::string_view k) {
  return toBool(member(o, k));
}
inline double getFloat(const Value& o, std::string_view k) {
  return toFloat(member(o, k));
}
inline int getInt(const Value& o, std::string_view k) {
  return toInt(member(o, k));
}
inline std::string getString(const Value& o, std::string_view k) {
  return toString(member(o, k));
}

}  // namespace vexa::json
