#pragma once
// FlxG::cameras: the list of cameras (later ones draw on top) and the
// default draw targets. Around the screen's draw it clears every visible
// camera to its background colour and, afterwards, adds each camera's flash
// and fade and hands its quads to the renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/FlxCamera.h"

class FlxCameraFrontEnd {
 public:
  std::vector<FlxCameraPtr> list;

  FlxCameraPtr add(FlxCameraPtr camera, bool defaultDrawTarget = true);
  void remove(const FlxCameraPtr& camera, bool destroy = true);
  void setDefaultDrawTarget(const FlxCameraPtr& camera, bool value);
  // Drops every camera and makes a fresh one of the game size the only one.
  void reset(FlxCameraPtr newCamera = nullptr);
  // Drops every camera and makes none (as before any game started).
  void resetToDefaults();

  std::uint32_t getBgColor() const;
  void setBgColor(std::uint32_t color);

  // The effects on every camera.
  void flash(std::uint32_t color = 0xFFFFFFFF, double duration = 1,
             std::function<void()> onComplete = nullptr, bool force = false);
  void fade(std::uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
            std::function<void()> onComplete = nullptr, bool force = false);
  void shake(double intensity = 0.05, double duration = 0.5,
             std::function<void()> onComplete = nullptr, bool force = true);

  void update(double elapsed);
  void beginDraw();
  void endDraw();
};
