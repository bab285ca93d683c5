/*
 * Holds the one renderer current for the process behind a mutex and routes texture releases to it,
 * dropping those whose owner serial differs.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace vexa::render {
namespace {
std::atomic<unsigned> nextSerial{1};
std::mutex currentMutex;
Renderer* current = nullptr;
}  // namespace

int CameraFrame::targetWidth() const {
  // The 1e-9 absorbs floating-point excess: 100 * 1.1 gives 110.00000000000001, which would
  // otherwise round up to 111.
  return std::max(1, static_cast<int>(std::ceil(width * initialZoom * scaleX - 1e-9)));
}
int CameraFrame::targetHeight() const {
  return std::max(1, static_cast<int>(std::ceil(height * initialZoom * scaleY - 1e-9)));
}

Renderer::Renderer() : serial_(nextSerial++) {}

Renderer::~Renderer() {
  std::lock_guard lock(currentMutex);
  if (current == this) current = nullptr;
}

Renderer* currentRenderer() {
  std::lock_guard lock(currentMutex);
  return current;
}

void setCurrentRenderer(Renderer* renderer) {
  std::lock_guard lock(currentMutex);
  current = renderer;
}

void releaseGpuTexture(unsigned owner, unsigned id) {
  std::lock_guard lock(currentMutex);
  // Runs under currentMutex, so releaseTexture must not call currentRenderer.
  if (current && current->serial() == owner) current->releaseTexture(id);
}

}  // namespace vexa::render
