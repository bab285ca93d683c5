#include "display/FlxCameraFrontEnd.h"

#include <algorithm>

#include "core/FlxG.h"

FlxCameraPtr FlxCameraFrontEnd::add(FlxCameraPtr camera, bool defaultDrawTarget) {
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
  defaults.erase(std::remove(defaults.begin(), defaults.end(), camera), defaults.end());
  if (destroy) camera->destroy();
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
  unsigned int bg = FlxG::camera ? FlxG::camera->bgColor : 0xFF000000;
  for (auto& c : list) c->destroy();
  list.clear();
  FlxCamera::defaultCameras.clear();
  if (!newCamera) newCamera = std::make_shared<FlxCamera>(0, 0, FlxG::width, FlxG::height);
  newCamera->bgColor = bg;
  FlxG::camera = add(newCamera);
}

unsigned int FlxCameraFrontEnd::getBgColor() const {
  return FlxG::camera ? FlxG::camera->bgColor : 0xFF000000;
}

void FlxCameraFrontEnd::setBgColor(unsigned int color) {
  for (auto& c : list) c->bgColor = color;
}

void FlxCameraFrontEnd::update(double elapsed) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto c = list[i];
    if (c && c->exists && c->active) c->update(elapsed);
  }
}

void FlxCameraFrontEnd::beginDraw() {}
void FlxCameraFrontEnd::endDraw() {}
