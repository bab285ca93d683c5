#pragma once
// The font files compiled into the executable (generated at build time from
// Debian font packages).
#include <span>
#include <vector>

namespace vexa {

struct EmbeddedFont {
  const char* fileName;    // "vcr.ttf"
  const char* familyName;  // the family the game asks for, or ""
  std::span<const unsigned char> bytes;
};

const std::vector<EmbeddedFont>& embeddedFonts();

}  // namespace vexa
