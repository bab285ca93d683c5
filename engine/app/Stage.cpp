/*
 * Passes input and window events to their listeners and forms the top of the display tree.
 * Listeners run at once, in list order, on the thread that dispatches. Mouse button, motion and
 * resize dispatchers store the new position or size first, so a listener that reads the stage sees
 * current values.
 */
#include "app/Stage.h"

Stage::Stage(int width, int height) : stageWidth(width), stageHeight(height) {
  // The stage is its own stage; without this, addChild() on it would find no stage and never
  // attach the child.
  stage_ = this;
}

void Stage::setFrameRate(double fps) {
  frameRate_.store(fps);
}

void Stage::enterFrame(double elapsedMS) {
  DisplayObject::enterFrame(elapsedMS);
  enterFrameEvent.dispatch();
}

namespace {
// Works on a snapshot: a listener removed during the round is still called in it, and one added
// waits for the next event. Empty functions are skipped.
template <typename L, typename E>
void fire(const L& listeners, const E& e) {
  // Copy: a listener may add or remove listeners.
  auto copy = listeners;
  for (auto& fn : copy)
    if (fn) fn(e);
}
}  // namespace

void Stage::dispatchKeyDown(const KeyEvent& e) {
  fire(keyDown, e);
}
void Stage::dispatchKeyUp(const KeyEvent& e) {
  fire(keyUp, e);
}
void Stage::dispatchText(const std::string& t) {
  fire(textInput, t);
}
void Stage::dispatchMouseDown(const MouseEvent& e) {
  lastMouse.x = e.x;
  lastMouse.y = e.y;
  fire(mouseDown, e);
}
void Stage::dispatchMouseUp(const MouseEvent& e) {
  lastMouse.x = e.x;
  lastMouse.y = e.y;
  fire(mouseUp, e);
}
void Stage::dispatchMouseMove(const MouseEvent& e) {
  lastMouse.x = e.x;
  lastMouse.y = e.y;
  fire(mouseMove, e);
}
void Stage::dispatchMouseWheel(const MouseEvent& e) {
  // No position is stored here, since the pump builds wheel events from `lastMouse`.
  fire(mouseWheel, e);
}
void Stage::dispatchResize(int width, int height) {
  stageWidth = width;
  stageHeight = height;
  // Copied by hand because these listeners take no argument and fire() passes one.
  auto copy = resized;
  for (auto& fn : copy)
    if (fn) fn();
  resizeEvent.dispatch();
}
void Stage::dispatchFocus(bool focused) {
  auto copy = focusChanged;
  for (auto& fn : copy)
    if (fn) fn(focused);
}
void Stage::dispatchControllerAdded(int deviceIndex) {
  fire(controllerAdded, deviceIndex);
}
void Stage::dispatchControllerRemoved(int instanceId) {
  fire(controllerRemoved, instanceId);
}
void Stage::dispatchControllerButton(const ControllerEvent& e) {
  fire(controllerButton, e);
}
void Stage::dispatchControllerAxis(const ControllerEvent& e) {
  fire(controllerAxis, e);
}
void Stage::dispatchFullScreen(bool fullscreen) {
  fire(fullScreenChanged, fullscreen);
}
