/*
 * Runs the program frame by frame and ends it in a fixed order. exec() paces the loop by the
 * stage's frame rate and calls frame(), which takes in platform events, runs posted work, advances
 * the display list and draws it. quit() only sets a flag, so the loop stops at its next check;
 * then the exit listeners run and the engine shuts down. A window is optional, and frames still
 * update and render the stage without one.
 */
#include "app/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/Fatal.h"
#include "base/Clock.h"
#include "base/MainThread.h"
#include "core/EngineShutdown.h"
#include "util/UrlOpener.h"

Application* Application::current = nullptr;

Application::Application(bool headless)
    : headless_(headless),
      stage_(std::make_shared<Stage>(1280, 720)),
      root_(std::make_shared<DisplayObject>()) {
  current = this;
  stage_->addChild(root_);
  vexa::MainThreadQueue::adoptCurrentThread();
}

Application::~Application() {
  // A newer application may have taken over `current`, and its pointer must survive this
  // destructor.
  if (current == this) current = nullptr;
}

void Application::setMeta(const std::string& key, const std::string& value) {
  // Overwriting in place keeps the order: setting a, b, then a again leaves a first.
  for (auto& [k, v] : meta) {
    if (k == key) {
      v = value;
      return;
    }
  }
  meta.emplace_back(key, value);
}

std::string Application::getMeta(const std::string& key) const {
  for (const auto& [k, v] : meta)
    if (k == key) return v;
  // A missing key and a key set to empty text look the same to the caller.
  return {};
}

void Application::createWindow(const WindowAttributes& attributes) {
  window_ = createWindowBackend(attributes, headless_);
  // The window may not have got the size it asked for, so the stage takes the actual one.
  stage_->stageWidth = window_->width();
  stage_->stageHeight = window_->height();
  if (attributes.frameRate) stage_->setFrameRate(*attributes.frameRate);
}

WindowBackend& Application::window() {
  if (!window_) throw std::logic_error("the application has no window");
  return *window_;
}

void Application::frame(double elapsedMS) {
  if (window_ && !window_->pumpEvents(*stage_)) {
    // A closed window skips the rest of the frame, so nothing is updated or drawn after it.
    quit(0);
    return;
  }
  // Posted work runs before enterFrame, so its results are part of this frame's update and
  // picture.
  vexa::mainThreadQueue().drain();
  stage_->enterFrame(elapsedMS);
  if (window_) window_->beginFrame(*stage_);
  stage_->render();
  if (window_) window_->endFrame(*stage_);
}

int Application::exec() {
  vexa::installTerminateHandler();
  double last = vexa::clock().nowSeconds();
  double nextDue = last;
  while (!quitRequested_) {
    double fps = stage_->frameRate();
    // A rate of 0 or less gives period 0, which turns the waiting off. The rate is read again on
    // each pass, so a change takes effect without a restart.
    double period = fps > 0 ? 1.0 / fps : 0;
    double now = vexa::clock().nowSeconds();
    if (period > 0 && now < nextDue) {
      double wait = nextDue - now;
      // Sleep most of the wait, then spin the last bit for an even pace.
      if (wait > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(wait - 0.0015));
      while (vexa::clock().nowSeconds() < nextDue) std::this_thread::yield();
      now = vexa::clock().nowSeconds();
    }
    // Small delays do not add up, and long ones are dropped. At 50 fps (period 0.02 s), a frame
    // due at 1.000 that starts at 1.003 makes the next due at 1.020; one that starts at 1.050 is
    // over a period late, so the schedule restarts at 1.070 instead of rushing to catch up.
    nextDue = (period > 0 && now - nextDue < period) ? nextDue + period : now + period;
    double elapsedMS = (now - last) * 1000.0;
    last = now;
    try {
      frame(elapsedMS);
    } catch (const std::exception& e) {
      // This does not return: it ends the process, or throws out of exec() when a handler is set,
      // so the exit steps below are skipped.
      vexa::fatalError(e.what());
    }
  }
  dispatchExit(exitCode_);
  vexa::shutDownEngine();
  return exitCode_;
}

void Application::quit(int exitCode) {
  quitRequested_ = true;
  exitCode_ = exitCode;
}

void Application::dispatchExit(int exitCode) {
  if (exitDispatched_) return;
  // Set before the listeners run, so one that calls dispatchExit() again does not start a second
  // round.
  exitDispatched_ = true;
  // The copy keeps the loop valid when a listener changes onExit.
  auto listeners = onExit;
  for (auto& fn : listeners)
    if (fn) fn(exitCode);
}

void WindowBackend::alert(const std::string& message, const std::string& title) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

namespace Lib {
std::shared_ptr<DisplayObject> current() {
  return Application::current ? Application::current->root() : nullptr;
}
int getTimer() {
  return static_cast<int>(vexa::clock().nowSeconds() * 1000.0);
}
bool getURL(const std::string& url, const std::string& /*target: always a new browser window*/) {
  return vexa::openUrl(url);
}
}  // namespace Lib
