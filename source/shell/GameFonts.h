#pragma once
// The game's fonts, compiled into the executable from the files the asset
// tree's fonts folder holds (source/GameFonts.cmake lists them).
#include <vector>

#include "display/EmbeddedFonts.h"

class GameFonts {
 public:
  // In registration order: zimbop, hyeon, monkey, neuropolitical rg, pixel, vcr.
  static const std::vector<vexa::EmbeddedFont>& files();
  // Registers them with the font registry, then the engine's default fonts.
  static void registerAll();
};
