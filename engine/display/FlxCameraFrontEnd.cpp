/*
 * Holds the cameras of the running screen and takes them through each frame: update, then
 * beginDraw, then the objects' own drawing, then endDraw, which passes the finished batches to the
 * renderer in list order. A listed camera's ID is its index. FlxG::camera and
 * FlxCamera::defaultCameras refer to the same cameras, so adding, removing and resetting have to
 * keep them in step with the list.
 */
#include "display/FlxCameraFrontEnd.h"

#include <algorithm>

#include "app/ScaleMode.h"
#include "app/Stage.h"
#include "core/FlxG.h"
#include "render/Renderer.h"

FlxCameraPtr FlxCameraFrontEnd::add(FlxCameraPtr camera, bool defaultDrawTarget) {
  if (!camera) return camera;
  // A camera already listed keeps its place and ID, and defaultDrawTarget is ignored for it.
  if (std::find(list.begin(), list.end(), camera) != list.end()) return camera;
  camera->ID = static_cast<int>(list.size());
  list.push_back(camera);
  if (defaultDrawTarget) FlxCamera::defaultCameras.push_back(camera);
  return camera;
}

void FlxCameraFrontEnd::remove(const FlxCameraPtr& camera, bool destroy) {
  auto it = std::find(list.begin(), list.end(), camera);
  if (it == list.end()) return;
  list.erase(it);
  auto& defaults = FlxCamera::defaultCameras;
  // Objects without cameras of their own draw on the defaults, so a removed camera must leave them
  // as well.
  defaults.erase(std::remove(defaults.begin(), defaults.end(), camera), defaults.end());
  if (destroy) camera->destroy();
  // Later cameras have moved down by one, so their IDs are renumbered to match their index.
  for (size_t i = 0; i < list.size(); ++i) list[i]->ID = static_cast<int>(i);
  if (FlxG::camera == camera) FlxG::camera = list.empty() ? nullptr : list.front();
}

void FlxCameraFrontEnd::setDefaultDrawTarget(const FlxCameraPtr& camera, bool value) {
  auto& defaults = FlxCamera::defaultCameras;
  auto it = std::find(defaults.begin(), defaults.end(), camera);
  if (value && it == defaults.end()) defaults.push_back(camera);
  if (!value && it != defaults.end()) defaults.erase(it);
}

void FlxCameraFrontEnd::reset(FlxCameraPtr newCamera) {
  // Read before anything is replaced, because it comes from the outgoing FlxG::camera and is
  // carried over to the new one.
  std::uint32_t bg = getBgColor();
  auto old = std::move(list);
  list.clear();
  FlxCamera::defaultCameras.clear();
  // All listed cameras are destroyed before newCamera is added, so newCamera must not be one of
  // them.
  for (auto& c : old) c->destroy();
  if (!newCamera) newCamera = std::make_shared<FlxCamera>(0, 0, FlxG::width, FlxG::height);
  newCamera->bgColor = bg;
  FlxG::camera = add(newCamera);
}

void FlxCameraFrontEnd::resetToDefaults() {
  // Only empties the list: no new camera is made, and FlxG::camera is not changed here.
  auto old = std::move(list);
  list.clear();
  for (auto& c : old)
    if (c) c->destroy();
}

std::uint32_t FlxCameraFrontEnd::getBgColor() const {
  return FlxG::camera ? FlxG::camera->bgColor : 0xFF000000;
}

void FlxCameraFrontEnd::setBgColor(std::uint32_t color) {
  for (auto& c : list) c->bgColor = color;
}

void FlxCameraFrontEnd::flash(std::uint32_t color, double duration,
                              std::function<void()> onComplete, bool force) {
  // Each camera gets its own copy of onComplete, so with two cameras that both start the effect it
  // runs twice.
  for (auto& c : list) c->flash(color, duration, onComplete, force);
}

void FlxCameraFrontEnd::fade(std::uint32_t color, double duration, bool fadeIn,
                             std::function<void()> onComplete, bool force) {
  for (auto& c : list) c->fade(color, duration, fadeIn, onComplete, force);
}

void FlxCameraFrontEnd::shake(double intensity, double duration, std::function<void()> onComplete,
                              bool force) {
  for (auto& c : list) c->shake(intensity, duration, onComplete, force);
}

void FlxCameraFrontEnd::update(double elapsed) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Effect callbacks run inside update and may add or remove cameras. The index survives a
    // reallocated list, and the copied pointer keeps the camera alive until its update returns.
    auto c = list[i];
    if (c && c->exists && c->active) c->update(elapsed);
  }
}

void FlxCameraFrontEnd::beginDraw() {
  for (auto& c : list)
    if (c && c->exists && c->visible) c->clearDrawStack();
}

void FlxCameraFrontEnd::endDraw() {
  auto* renderer = vexa::render::currentRenderer();
  ScaleModeResult scale;
  // Worked out once, since all cameras share the stage. Without a stage the default
  // ScaleModeResult is used.
  if (Stage* s = FlxG::stage())
    scale =
        ratioScaleMode(s->stageWidth, s->stageHeight, FlxG::width, FlxG::height, FlxG::initialZoom);
  for (size_t i = 0; i < list.size(); ++i) {
    auto c = list[i];
    if (!c || !c->exists || !c->visible) continue;
    // Has to come before batch() is handed over, so that flash and fade lie above the objects. It
    // is queued even when there is no renderer.
    c->drawFX();
    if (!renderer) continue;
    auto frame = c->frameDescription();
    frame.scaleX = scale.scaleX;
    frame.scaleY = scale.scaleY;
    frame.offsetX = scale.offsetX;
    frame.offsetY = scale.offsetY;
    renderer->drawCamera(frame, c->batch());
  }
}
