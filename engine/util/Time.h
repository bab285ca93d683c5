#pragma once
// Wall-clock time: milliseconds since 1970-01-01 00:00 UTC, and the local
// date and time as "YYYY-MM-DD HH:MM:SS".
#include <string>

namespace vexa {

double epochMillis();
std::string localTimeText();

}  // namespace vexa
