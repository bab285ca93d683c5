/*
 * Turns raw window positions into game, camera and world positions, and ages the buttons and the
 * wheel once per step. Event handlers store the latest input; update() derives the public fields
 * from it. Positions pass through a chain: global() undoes the window scaling, getScreenPosition()
 * the camera's place and zoom, and getWorldPosition() adds the scroll.
 */
#include "input/FlxMouse.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "app/ScaleMode.h"
#include "app/Stage.h"
#include "core/FlxBasic.h"
#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "display/FlxCamera.h"

void FlxMouse::onMove(double wx, double wy) {
  windowX_ = wx;
  windowY_ = wy;
}

void FlxMouse::onButtonDown(int button) {
  if (enabled && button >= 0 && button < 3) buttons_[button].press();
}

void FlxMouse::onButtonUp(int button) {
  if (enabled && button >= 0 && button < 3) buttons_[button].release();
}

void FlxMouse::onWheel(int delta) {
  if (!enabled) return;
  // A second event in the same step replaces the first; notches are not added up.
  wheel = delta;
  wheelUsed_ = true;
}

FlxPoint FlxMouse::global() const {
  int w = 0, h = 0;
  if (Stage* s = FlxG::stage()) {
    w = s->stageWidth;
    h = s->stageHeight;
  }
  ScaleModeResult m = ratioScaleMode(w, h, FlxG::width, FlxG::height, FlxG::initialZoom);
  // Without a stage or a usable scale the raw window position is returned, which also avoids
  // dividing by zero.
  if (m.scaleX <= 0 || m.scaleY <= 0 || w <= 0 || h <= 0) return {windowX_, windowY_};
  // With an offset of 160 and a scale of 1.5, window x 460 becomes (460 - 160) / 1.5 = 200.
  return {std::trunc((windowX_ - m.offsetX) / m.scaleX),
          std::trunc((windowY_ - m.offsetY) / m.scaleY)};
}

FlxPoint FlxMouse::getScreenPosition(const FlxCamera* camera) const {
  if (!camera) camera = FlxG::camera.get();
  FlxPoint g = global();
  if (!camera) return g;
  double zoom = camera->getZoom();
  // Inverts the zoom about the centre that GLRenderer::drawCamera applies, so both formulas must
  // change together. For width 1280, zoom 2, initialZoom 1 and a camera at 0, x 640 gives (640 +
  // 640) / 2 = 640, while x 0 gives 320.
  return {(g.x - camera->x + 0.5 * camera->width * (zoom - camera->initialZoom)) / zoom,
          (g.y - camera->y + 0.5 * camera->height * (zoom - camera->initialZoom)) / zoom};
}

FlxPoint FlxMouse::getWorldPosition(const FlxCamera* camera) const {
  if (!camera) camera = FlxG::camera.get();
  FlxPoint p = getScreenPosition(camera);
  if (camera) {
    p.x += camera->scroll.x;
    p.y += camera->scroll.y;
  }
  return p;
}

void FlxMouse::update() {
  // The old values must be saved before the fields are overwritten, as justMoved compares against
  // them. A scrolling camera changes x and y, so it counts as movement even with the pointer
  // still.
  int oldX = x, oldY = y, oldScreenX = screenX, oldScreenY = screenY;
  FlxPoint g = global();
  globalX = static_cast<int>(g.x);
  globalY = static_cast<int>(g.y);
  FlxPoint screen = getScreenPosition();
  FlxPoint world = getWorldPosition();
  screenX = static_cast<int>(screen.x);
  screenY = static_cast<int>(screen.y);
  x = static_cast<int>(world.x);
  y = static_cast<int>(world.y);
  justMoved = x != oldX || y != oldY || screenX != oldScreenX || screenY != oldScreenY;
  for (FlxInput& b : buttons_) b.update();
  // The flag lets a wheel event survive the first update() after it; the next one finds the flag
  // down and zeroes the wheel.
  if (!wheelUsed_) wheel = 0;
  wheelUsed_ = false;
}

void FlxMouse::reset() {
  for (FlxInput& b : buttons_) b.reset();
  wheel = 0;
  wheelUsed_ = false;
}

bool FlxMouse::checkStatus(int button, FlxInputState state) const {
  return button >= 0 && button < 3 && buttons_[button].hasState(state);
}

bool FlxMouse::overlaps(const FlxBasic& object, const FlxCamera* camera) const {
  if (!camera) camera = FlxG::camera.get();
  if (const auto* obj = dynamic_cast<const FlxObject*>(&object))
    return obj->overlapsPoint(getWorldPosition(camera), true, camera);
  // Anything that is not an FlxObject is walked as a group, nested groups included. The walk can't
  // stop early, so hit makes the remaining members cheap to pass.
  bool hit = false;
  object.forEachMember([&](const FlxBasic& member) {
    if (!hit && member.exists && overlaps(member, camera)) hit = true;
  });
  return hit;
}

void FlxMouse::setVisible(bool visible) {
  visible_ = visible;
  applyCursor();
}

void FlxMouse::setUseSystemCursor(bool use) {
  useSystemCursor_ = use;
  applyCursor();
}

// Before SDL's video is up this does nothing, but visible_ still keeps the choice.
void FlxMouse::applyCursor() const {
  // There is no cursor bitmap of our own: the system cursor shows whenever
  // the mouse is visible.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
}
