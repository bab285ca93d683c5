/*
 * Reads the system clock, as a millisecond count or as formatted local time; both follow clock
 * adjustments.
 */
#include "util/Time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vexa {

double epochMillis() {
  using namespace std::chrono;
  return static_cast<double>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string localTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  // tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

}  // namespace vexa
