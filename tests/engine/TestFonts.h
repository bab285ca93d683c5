#pragma once
// The engine tests' own font, compiled in the way a game compiles in its fonts
// (tests/CMakeLists.txt): "mono.ttf", family "Test Mono", DejaVu Sans Mono.
#include <vector>

#include "display/EmbeddedFonts.h"

const std::vector<vexa::EmbeddedFont>& testFonts();
