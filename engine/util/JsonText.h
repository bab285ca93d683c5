#pragma once
// The game's compact JSON: members in their stored order, no blanks, floats
// in the game's Float text rule (NaN and infinities as null), integers in
// plain decimal, strings with the standard escapes (non-ASCII kept as UTF-8).
#include <nlohmann/json.hpp>
#include <string>

namespace vexa {

std::string toCompactJson(const nlohmann::ordered_json& value);

}  // namespace vexa
