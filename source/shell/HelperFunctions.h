#pragma once
// Rounding for display and the on-disk test for a song's vocal track.
#include <string>

class HelperFunctions {
 public:
  // Rounds half up (towards positive infinity) to `precision` decimals,
  // whatever the name says; a negative precision rounds to tens, hundreds,
  // ... The product is rounded in binary floating point first, so 1.005 at
  // precision 2 gives 1. Large values keep their magnitude.
  static double truncateFloat(double number, int precision);
  // Whether assets/songs/<folder>/Voices.ogg is a file of the asset tree,
  // the folder being the one Paths::voices uses.
  static bool vocalExists(const std::string& song);
};
