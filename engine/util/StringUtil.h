#pragma once
// Text helpers with the framework's string rules: ASCII case mapping, and
// trimming of the blank and the control characters 9 to 13 at both ends.
#include <string>
#include <string_view>

namespace vexa {

std::string toLowerCase(std::string text);
std::string toUpperCase(std::string text);
bool isTrimSpace(char c);
std::string trim(std::string_view text);

}  // namespace vexa
