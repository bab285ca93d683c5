#include "app/Fatal.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/Application.h"

namespace vexa {
namespace {
FatalHandler handler = nullptr;
}

void setFatalHandler(FatalHandler h) { handler = h; }

void fatalError(const std::string& message) {
  if (handler) {
    handler(message);
    throw std::runtime_error(message);
  }
  std::cerr << "Uncaught error: " << message << std::endl;
  bool canShow = Application::current && Application::current->hasWindow() &&
                 !Application::current->window().headless();
  if (canShow) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr);
  std::_Exit(255);
}

}  // namespace vexa
