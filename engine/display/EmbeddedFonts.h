#pragma once
// Font files compiled into the executable. `vexa_embed_fonts` (EmbedFonts.cmake)
// generates a function listing them; FontRegistry::addEmbedded registers a list.
#include <span>
#include <vector>

namespace vexa {

struct EmbeddedFont {
  const char* fileName;    // "nokiafc22.ttf"
  const char* familyName;  // the family the game asks for, or ""
  std::span<const unsigned char> bytes;
};

// The framework's default fonts (nokiafc22.ttf, monsterrat.ttf).
const std::vector<EmbeddedFont>& defaultFonts();

}  // namespace vexa
