/*
 * Finds the program's root object and passes frame-rate calls on: the cap goes through targetStage
 * to a stage, the measured rate and the colour go to fpsCounter. With no target, setters do
 * nothing and getters return 0.
 */
#include "Main.h"

#include <cmath>

#include "app/Application.h"
#include "app/Stage.h"

std::shared_ptr<Main> Main::current() {
  auto root = Lib::current();
  if (!root || root->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<Main>(root->getChildAt(0));
}

// Falls back to the current application's stage when stage() gives none; null when there is no
// application either.
Stage* Main::targetStage() const {
  if (Stage* s = stage()) return s;
  return Application::current ? &Application::current->stage() : nullptr;
}

// NaN fails cap > 0, so the negated test rejects it together with 0 and negative caps.
void Main::setFPSCap(double cap) {
  // A cap of 0 (an absent save key) or less would mean an unpaced loop.
  if (!(cap > 0) || !std::isfinite(cap)) return;
  if (Stage* s = targetStage()) s->setFrameRate(cap);
}

double Main::getFPSCap() const {
  Stage* s = targetStage();
  return s ? s->frameRate() : 0;
}

double Main::getFPS() const {
  return fpsCounter ? fpsCounter->currentFPS() : 0;
}

void Main::changeFPSColor(std::uint32_t color) {
  if (fpsCounter) fpsCounter->setTextColor(color);
}
