/*
 * Reports an uncaught error and ends the process, unless an installed handler turns the report
 * into an exception.
 */
#include "app/Fatal.h"

#include <SDL2/SDL.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "app/Application.h"

namespace vexa {
namespace {
FatalHandler handler = nullptr;
}

void setFatalHandler(FatalHandler h) {
  handler = h;
}

void fatalError(const std::string& message) {
  if (handler) {
    handler(message);
    // The function is declared noreturn, so a handler that comes back must still be followed by a
    // throw.
    throw std::runtime_error(message);
  }
  std::cerr << "Uncaught error: " << message << std::endl;
  std::cerr << "Called from:" << std::endl;
  void* frames[64];
  int depth = backtrace(frames, 64);
  // Writes straight to the descriptor without allocating, which matters if the heap is damaged.
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  bool canShow = Application::current && Application::current->hasWindow() &&
                 !Application::current->window().headless();
  if (canShow) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr);
  // Skips destructors and atexit handlers, so no cleanup code runs in the broken state.
  std::_Exit(255);
}

void installTerminateHandler() {
  // An exception that escapes a worker thread ends up here.
  std::set_terminate([] {
    std::string message = "unknown error";
    // Null when terminate was called without an active exception; the default message then stays.
    if (auto e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        message = ex.what();
      } catch (...) {
      }
    }
    // With a handler set, fatalError() would throw out of the terminate handler; clearing it
    // forces the path that exits.
    setFatalHandler(nullptr);
    fatalError(message);
  });
}

}  // namespace vexa
