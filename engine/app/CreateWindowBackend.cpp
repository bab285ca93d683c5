#include <stdexcept>

#include "app/HeadlessWindow.h"
#include "app/WindowBackend.h"

// Until the graphics layer provides the SDL/OpenGL window, only the
// headless one exists.
std::unique_ptr<WindowBackend> createWindowBackend(const WindowAttributes& attributes,
                                                   bool headless) {
  if (!headless) throw std::runtime_error("no window system is available in this build");
  return std::make_unique<HeadlessWindow>(attributes);
}
