#include "shell/HelperFunctions.h"

#include <cmath>

#include "assets/Assets.h"
#include "shell/Paths.h"

double HelperFunctions::truncateFloat(double number, int precision) {
  const double scale = std::pow(10.0, precision);
  const double scaled = scale * number + 0.5;
  // An overflowing scale would turn the number into NaN; leave it as it is.
  if (!std::isfinite(scaled) || scale == 0) return number;
  // Held as a double, not a 32-bit integer, so big values do not wrap.
  return std::floor(scaled) / scale;
}

bool HelperFunctions::vocalExists(const std::string& song) {
  // The library prefix keeps a colon in the title from reading as one.
  return Assets::fileExists("default:assets/songs/" + Paths::songFolder(song) + "/Voices.ogg");
}
