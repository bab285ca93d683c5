/*
 * Hands the compiled-in fonts to the registry before asking it to register them.
 */
#include "shell/GameFonts.h"

#include "display/Font.h"

void GameFonts::registerAll() {
  auto& registry = vexa::FontRegistry::instance();
  registry.addEmbedded(files());
  registry.registerEmbeddedFonts();
}
