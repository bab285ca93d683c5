/*
 * Drives the game from the stage's callbacks: enterFrame() turns elapsed time into update steps,
 * and render() draws the result. Switch and reset requests are stored under requestMutex_ and
 * taken up at the start of a step, so a screen is not replaced in the middle of its own update.
 * onAddedToStage() has to run first, since it connects the input and creates the first screen.
 * FlxG::state holds the current screen and may be null during a switch or after endState().
 */
#include "core/FlxGame.h"

#include <algorithm>

#include "app/Stage.h"
#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"

FlxGame::FlxGame(int gameWidth, int gameHeight, StateFactory initialState, double zoom,
                 int updateFps, int drawFps, bool /*skipSplash: there is no splash*/,
                 bool startFullscreen)
    : updateFramerate(updateFps > 0 ? updateFps : 60),
      drawFramerate(drawFps > 0 ? drawFps : 60),
      initialState_(std::move(initialState)),
      startFullscreen_(startFullscreen),
      // One step held from the start: a short first frame still steps.
      accumulator_(1000.0 / updateFramerate) {
  FlxG::game = this;
  FlxG::width = gameWidth;
  FlxG::height = gameHeight;
  FlxG::initialWidth = gameWidth;
  FlxG::initialHeight = gameHeight;
  FlxG::initialZoom = zoom;
  FlxCamera::defaultZoom = zoom;
}

FlxGame::~FlxGame() {
  endState();
  if (FlxG::game == this) FlxG::game = nullptr;
}

// FlxG::state is emptied before destroy() runs, so code called during the teardown finds no
// current screen. A second call returns at once.
void FlxGame::endState() {
  if (!FlxG::state) return;
  auto st = std::move(FlxG::state);
  FlxG::state = nullptr;
  st->destroy();
}

void FlxGame::onAddedToStage() {
  // Being added again must not connect the input handlers a second time, which would deliver each
  // event twice.
  if (started_) return;
  started_ = true;
  Stage* s = stage();
  if (FlxG::width <= 0) FlxG::width = s->stageWidth;
  if (FlxG::height <= 0) FlxG::height = s->stageHeight;
  s->setFrameRate(drawFramerate);
  if (startFullscreen_) FlxG::setFullscreen(true);

  FlxG::inputs.registerBuiltIn(&FlxG::keys);
  FlxG::inputs.registerBuiltIn(&FlxG::mouse);
  FlxG::inputs.registerBuiltIn(&FlxG::gamepads);
  s->keyDown.push_back([](const KeyEvent& e) { FlxG::keys.onKeyDown(e.keyCode); });
  s->keyUp.push_back([](const KeyEvent& e) { FlxG::keys.onKeyUp(e.keyCode); });
  s->textInput.push_back([](const std::string& text) { FlxG::keys.onText(text); });
  s->mouseMove.push_back([](const MouseEvent& e) { FlxG::mouse.onMove(e.x, e.y); });
  // The position is updated before the button, so a click is registered where it happened even if
  // no move event came first.
  s->mouseDown.push_back([](const MouseEvent& e) {
    FlxG::mouse.onMove(e.x, e.y);
    FlxG::mouse.onButtonDown(e.button);
  });
  s->mouseUp.push_back([](const MouseEvent& e) {
    FlxG::mouse.onMove(e.x, e.y);
    FlxG::mouse.onButtonUp(e.button);
  });
  s->mouseWheel.push_back([](const MouseEvent& e) { FlxG::mouse.onWheel(e.wheel); });
  s->controllerAdded.push_back([](int index) { FlxG::gamepads.onControllerAdded(index); });
  s->controllerRemoved.push_back([](int id) { FlxG::gamepads.onControllerRemoved(id); });
  s->controllerButton.push_back([](const ControllerEvent& e) {
    FlxG::gamepads.onControllerButton(e.instanceId, e.control, e.value != 0);
  });
  s->controllerAxis.push_back([](const ControllerEvent& e) {
    FlxG::gamepads.onControllerAxis(e.instanceId, e.control, e.value);
  });
  s->focusChanged.push_back([this](bool f) { setFocus(f); });
  s->resized.push_back([s] {
    if (FlxG::state) FlxG::state->onResize(s->stageWidth, s->stageHeight);
  });

  FlxG::sound.loadSavedPrefs();
  // Must follow the size fallback above, because reset() computes worldBounds from width and
  // height.
  FlxG::reset();
  // The first screen is created and built at once.
  {
    std::lock_guard lock(requestMutex_);
    requested_ = initialState_ ? initialState_() : std::make_shared<FlxState>();
  }
  // Called directly because step() returns early while there is no current screen.
  switchToRequested();
}

void FlxGame::requestState(FlxStatePtr next) {
  std::lock_guard lock(requestMutex_);
  // The current screen can refuse by returning false from switchTo(); a request already pending
  // then stays in place.
  if (FlxG::state && !FlxG::state->switchTo(next)) return;
  requested_ = std::move(next);
}

void FlxGame::requestResetState() {
  std::lock_guard lock(requestMutex_);
  resetStateRequested_ = true;
}

void FlxGame::requestResetGame() {
  std::lock_guard lock(requestMutex_);
  resetGameRequested_ = true;
}

FlxStatePtr FlxGame::requestedState() const {
  std::lock_guard lock(requestMutex_);
  return requested_;
}

void FlxGame::setFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (focused) {
    // Only a cap this object lowered goes back: without auto-pause the
    // game's own cap stays as it set it.
    if (capLowered_)
      if (Stage* s = stage()) s->setFrameRate(drawFramerate);
    capLowered_ = false;
    if (FlxG::autoPause) {
      FlxG::sound.resume();
      FlxG::inputs.onFocus();
    }
    if (FlxG::state) FlxG::state->onFocus();
  } else {
    if (FlxG::autoPause) {
      if (Stage* s = stage()) {
        s->setFrameRate(10);
        capLowered_ = true;
      }
      FlxG::sound.pause();
      FlxG::inputs.onFocusLost();
    }
    if (FlxG::state) FlxG::state->onFocusLost();
  }
}

void FlxGame::enterFrame(double elapsedMS) {
  ++frameCount_;
  totalMS_ += elapsedMS;
  elapsedMS_ = elapsedMS;
  // The volume display runs on real time, also while the game is paused.
  FlxG::sound.soundTray.update(elapsedMS);
  // Returning before the accumulator is touched means the time spent paused is not made up with a
  // burst of steps afterwards.
  if (!focused_ && FlxG::autoPause) return;

  if (FlxG::fixedTimestep) {
    double stepMS = 1000.0 / updateFramerate;
    // Limits catching up after a slow frame. At 60 updates and 30 draws per second the cap is 65.7
    // ms, so at most 3 steps of 16.7 ms run. The lower bound of one step matters when updates are
    // rarer than draws: at 20 updates and 60 draws, a cap of 32.3 ms would never reach the 50 ms
    // step.
    double cap = std::max(2000.0 / drawFramerate - 1, stepMS);
    accumulator_ = std::min(accumulator_ + elapsedMS, cap);
    while (accumulator_ >= stepMS) {
      step();
      accumulator_ -= stepMS;
    }
  } else {
    step();
  }
  DisplayObject::enterFrame(elapsedMS);
}

void FlxGame::render() {
  if (FlxG::state && FlxG::state->visible && FlxG::state->exists && (focused_ || !FlxG::autoPause))
    draw();
  // Objects put over the game (videos) stay under the volume display.
  DisplayObject::render();
  if (Stage* s = stage()) FlxG::sound.soundTray.render(s->stageWidth);
}

// With a fixed step the real frame time plays no part: at 60 updates and a timeScale of 0.5,
// elapsed is 1/120 s. Otherwise the limit is scaled too: a 250 ms frame at 0.5 gives min(0.125,
// 0.05) = 0.05 s.
void FlxGame::updateElapsed() {
  if (FlxG::fixedTimestep) {
    FlxG::elapsed = FlxG::timeScale / updateFramerate;
  } else {
    FlxG::elapsed =
        std::min(FlxG::timeScale * elapsedMS_ / 1000.0, FlxG::maxElapsed * FlxG::timeScale);
  }
}

void FlxGame::step() {
  bool resetGame = false;
  bool resetState = false;
  {
    // Swapping reads and clears both flags under one lock, so a reset requested after this point
    // is kept for the next step. If both were set, the game reset wins and the screen reset is
    // dropped.
    std::lock_guard lock(requestMutex_);
    std::swap(resetGame, resetGameRequested_);
    std::swap(resetState, resetStateRequested_);
  }
  if (resetGame) {
    FlxG::reset();
    std::lock_guard lock(requestMutex_);
    requested_ = initialState_ ? initialState_() : std::make_shared<FlxState>();
  } else if (resetState && FlxG::state) {
    if (auto fresh = FlxG::state->newInstance()) {
      std::lock_guard lock(requestMutex_);
      requested_ = fresh;
    } else {
      trace("this screen cannot be restarted");
    }
  }

  auto state = FlxG::state;
  // With the screen inactive or gone nothing advances, and a requested screen stays pending.
  if (!state || !state->active || !state->exists) return;
  if (requestedState()) switchToRequested();

  updateElapsed();
  FlxG::inputs.update();
  FlxG::sound.update(FlxG::elapsed);
  FlxG::timers.update(FlxG::elapsed);
  FlxG::tweens.update(FlxG::elapsed);
  // Read afresh, since `state` may be the old screen that the switch above destroyed.
  if (auto current = FlxG::state) current->tryUpdate(FlxG::elapsed);
  FlxG::cameras.update(FlxG::elapsed);
}

void FlxGame::switchToRequested() {
  FlxStatePtr next;
  {
    // The request is taken out and the lock released before any screen code runs. Listeners,
    // destroy() and create() can therefore request another screen without deadlocking, and that
    // request waits for the next step.
    std::lock_guard lock(requestMutex_);
    next = std::move(requested_);
    requested_ = nullptr;
  }
  if (!next) return;

  FlxG::cameras.reset();
  if (FlxG::inputs.resetOnStateSwitch) FlxG::inputs.reset();
  FlxG::sound.onStateSwitch();
  FlxG::timers.clear();
  FlxG::tweens.clear();
  // Iterates over a copy, so a listener may add or remove entries in preStateSwitch while it runs.
  auto listeners = FlxG::preStateSwitch;
  for (auto& fn : listeners)
    if (fn) fn();

  if (auto old = FlxG::state) {
    FlxG::state = nullptr;
    old->destroy();
  }
  // Anything the old screen started while it was torn down would call into
  // a destroyed object: drop it too.
  FlxG::timers.clear();
  FlxG::tweens.clear();
  FlxG::bitmap.clearUnused();

  FlxG::bitmap.beginScreen();
  // Set before create(), so code that runs while the screen is built already finds it as the
  // current one.
  FlxG::state = next;
  next->create();
  FlxG::bitmap.setAsideIdle();
}

void FlxGame::draw() {
  FlxG::cameras.beginDraw();
  if (auto st = FlxG::state) st->draw();
  FlxG::cameras.endDraw();
}
