/*
 * Runs a screen and the single overlay above it. openSubState() and closeSubState() only record a
 * request, and tryUpdate() carries it out after the state's own update, so the overlay is not
 * swapped in the middle of it. An overlay is itself a state, so updating and drawing pass down
 * through nested overlays.
 */
#include "core/FlxState.h"

#include "core/FlxG.h"
#include "core/FlxSubState.h"

FlxState::FlxState() = default;
FlxState::~FlxState() = default;

void FlxState::create() {}

bool FlxState::switchTo(const std::shared_ptr<FlxState>&) {
  return true;
}

void FlxState::openSubState(std::shared_ptr<FlxSubState> sub) {
  requestSubStateReset_ = true;
  requestedSubState_ = std::move(sub);
}

void FlxState::closeSubState() {
  requestSubStateReset_ = true;
  requestedSubState_ = nullptr;
}

void FlxState::resetSubState() {
  if (subState) {
    // The local pointer keeps the overlay alive once subState is cleared. Its callback has to run
    // before destroy(), which empties it.
    auto closing = subState;
    subState = nullptr;
    if (closing->closeCallback) closing->closeCallback();
    if (destroySubStates) closing->destroy();
  }
  subState = requestedSubState_;
  requestedSubState_ = nullptr;
  if (subState) {
    if (!persistentUpdate) FlxG::inputs.reset();
    subState->parent_ = std::static_pointer_cast<FlxState>(shared_from_this());
    // An overlay kept by destroySubStates = false can be opened again without a second create().
    if (!subState->created_) {
      subState->created_ = true;
      subState->create();
    }
    if (subState->openCallback) subState->openCallback();
  }
}

void FlxState::tryUpdate(double elapsed) {
  if (persistentUpdate || !subState) update(elapsed);
  if (requestSubStateReset_) {
    // Cleared before the call, so a request made from create() or openCallback stays pending for
    // the next tryUpdate().
    requestSubStateReset_ = false;
    resetSubState();
  }
  if (subState) {
    auto sub = subState;  // it may close itself while updating
    sub->tryUpdate(elapsed);
  }
}

void FlxState::draw() {
  if (persistentDraw || !subState) FlxGroup::draw();
  if (subState) {
    auto sub = subState;
    sub->draw();
  }
}

void FlxState::destroy() {
  if (subState) {
    auto sub = subState;
    subState = nullptr;
    sub->destroy();
  }
  requestedSubState_ = nullptr;
  FlxGroup::destroy();
}

unsigned int FlxState::getBgColor() const {
  return FlxG::cameras.getBgColor();
}
void FlxState::setBgColor(unsigned int color) {
  FlxG::cameras.setBgColor(color);
}
