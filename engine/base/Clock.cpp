/*
 * Hands out the current clock from one replaceable slot, by default a RealClock counting from its
 * construction.
 */
#include "base/Clock.h"

#include <SDL2/SDL.h>

#include <mutex>

namespace vexa {

RealClock::RealClock()
    : start_(SDL_GetPerformanceCounter()),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double RealClock::nowSeconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_;
}

namespace {
std::shared_ptr<Clock>& slot() {
  static std::shared_ptr<Clock> current = std::make_shared<RealClock>();
  return current;
}
}  // namespace

Clock& clock() {
  return *slot();
}
void setClock(std::shared_ptr<Clock> c) {
  // Null starts a fresh RealClock at zero. References taken from clock() earlier may dangle after
  // this.
  slot() = c ? std::move(c) : std::make_shared<RealClock>();
}

}  // namespace vexa
