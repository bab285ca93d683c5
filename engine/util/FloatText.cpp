#include "util/FloatText.h"

#include <cmath>
#include <cstdio>

namespace vexa {

std::string floatToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // %.15g already drops trailing zeros and switches to the exponent form
  // exactly below 1e-4 and from 1e15 on.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

}  // namespace vexa
