/*
 * Chooses between the recording window for headless runs and the real SDL window; the caller owns
 * the result.
 */
#include "app/HeadlessWindow.h"
#include "app/SdlGlWindow.h"
#include "app/WindowBackend.h"

std::unique_ptr<WindowBackend> createWindowBackend(const WindowAttributes& attributes,
                                                   bool headless) {
  if (headless) return std::make_unique<HeadlessWindow>(attributes);
  return std::make_unique<SdlGlWindow>(attributes);
}
