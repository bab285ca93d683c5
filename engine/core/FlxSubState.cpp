/*
 * Lets an overlay ask its parent to close it, and paints its background before its own members.
 */
#include "core/FlxSubState.h"

#include "core/FlxG.h"
#include "display/FlxCamera.h"

FlxSubState::FlxSubState(unsigned int bgColor) : bgColor_(bgColor) {}

void FlxSubState::close() {
  if (auto parent = parent_.lock()) {
    // An overlay that has already been replaced must not close its successor.
    if (parent->subState.get() == this) parent->closeSubState();
  }
}

void FlxSubState::draw() {
  // The overlay's own background goes over whatever the parent drew.
  if ((bgColor_ >> 24) != 0) {
    // For example, 0x80000000 fills with colour 0 at 128 / 255, about half opacity.
    for (const auto& cam : getCameras())
      if (cam) cam->fill(bgColor_ & 0xFFFFFF, true, (bgColor_ >> 24) / 255.0);
  }
  FlxState::draw();
}

void FlxSubState::destroy() {
  parent_.reset();
  openCallback = nullptr;
  closeCallback = nullptr;
  FlxState::destroy();
}
