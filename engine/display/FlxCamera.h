#pragma once
// A view of the game world with its own picture: objects queue their quads
// on it while the screen draws, and the picture is then laid on the game
// view at (x, y), turned by `angle`, faded by `alpha`. The camera scrolls
// (directly or by following a target), zooms about its centre, and runs the
// shake, flash and fade effects.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/FlxBasic.h"
#include "render/DrawBatch.h"
#include "render/Renderer.h"
#include "util/FlxPoint.h"

class FlxObject;

enum class FlxCameraFollowStyle {
  LOCKON,
  PLATFORMER,
  TOPDOWN,
  TOPDOWN_TIGHT,
  SCREEN_BY_SCREEN,
  NO_DEAD_ZONE
};

enum class FlxShakeAxes { X, Y, XY };

class FlxCamera : public FlxBasic {
 public:
  // Width or height <= 0 means the game size; zoom 0 means defaultZoom.
  FlxCamera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

  // Where the picture sits in the game view, in game pixels.
  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
  double initialZoom = 1;
  FlxPoint scroll;
  // 0xAARRGGBB; an alpha of 0 leaves the picture transparent.
  std::uint32_t bgColor = 0xFF000000;
  double angle = 0;
  double alpha = 1;
  // Tint of the whole picture (0xRRGGBB).
  std::uint32_t color = 0xFFFFFF;

  // Following.
  std::weak_ptr<FlxObject> target;
  FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON;
  std::optional<FlxRect> deadzone;
  FlxPoint targetOffset;
  FlxPoint followLead;
  double followLerp = 1;
  std::optional<double> minScrollX, maxScrollX, minScrollY, maxScrollY;

  double getZoom() const { return zoom_; }
  void setZoom(double zoom);

  void follow(const std::shared_ptr<FlxObject>& target,
              FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON, double lerp = -1);
  void snapToTarget();
  void focusOn(const FlxPoint& point);
  void setScrollBounds(std::optional<double> minX, std::optional<double> maxX,
                       std::optional<double> minY, std::optional<double> maxY);
  void setScrollBoundsRect(double x, double y, double width, double height);
  void setPosition(double x, double y);
  void setSize(int width, int height);

  void shake(double intensity = 0.05, double duration = 0.5,
             std::function<void()> onComplete = nullptr, bool force = true,
             FlxShakeAxes axes = FlxShakeAxes::XY);
  void flash(std::uint32_t color = 0xFFFFFFFF, double duration = 1,
             std::function<void()> onComplete = nullptr, bool force = false);
  void fade(std::uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
            std::function<void()> onComplete = nullptr, bool force = false);
  void stopFX();

  // Effect state, for tests and the frame's overlay.
  double flashAlpha() const { return flashAlpha_; }
  double fadeAlpha() const { return fadeAlpha_; }
  bool shaking() const { return shakeDuration_ > 0; }
  // The picture's displacement by the running shake (game pixels).
  FlxPoint shakeOffset() const { return shakeOffset_; }

  // The visible part of camera space (scroll not applied), for culling.
  double viewOffsetX() const { return 0.5 * width * (zoom_ - initialZoom) / zoom_; }
  double viewOffsetY() const { return 0.5 * height * (zoom_ - initialZoom) / zoom_; }
  double viewWidth() const { return width - 2 * viewOffsetX(); }
  double viewHeight() const { return height - 2 * viewOffsetY(); }
  bool containsRect(double px, double py, double w, double h) const;

  // Fills the whole view with a colour (queued in submission order).
  void fill(std::uint32_t color, bool blendAlpha = true, double alpha = 1);
  void drawQuad(const vexa::render::QuadState& state, const vexa::render::Vertex (&v)[4]) {
    batch_.addQuad(state, v);
  }
  // The quads queued this frame.
  const vexa::render::DrawBatch& batch() const { return batch_; }

  // Frame hooks of the camera front end.
  void clearDrawStack();
  void drawFX();
  vexa::render::CameraFrame frameDescription() const;

  // Maps a camera-space point to the game view (zoom about the centre; the
  // camera's angle left out).
  FlxPoint toGameView(const FlxPoint& p) const;

  void update(double elapsed) override;
  void destroy() override;
  const FieldTable& fields() const override;

  // The cameras that objects without a camera list of their own draw on.
  static std::vector<std::shared_ptr<FlxCamera>> defaultCameras;
  static double defaultZoom;
  static void resetStatics();

 private:
  void updateFollow();
  void updateScrollBounds();
  void updateFlash(double elapsed);
  void updateFade(double elapsed);
  void updateShake(double elapsed);

  double zoom_ = 1;
  vexa::render::DrawBatch batch_;
  FlxPoint scrollTarget_;
  FlxPoint lastTargetPosition_;
  bool hasLastTargetPosition_ = false;

  std::uint32_t flashColor_ = 0;
  double flashDuration_ = 0;
  double flashAlpha_ = 0;
  std::function<void()> flashComplete_;

  std::uint32_t fadeColor_ = 0;
  double fadeDuration_ = 0;
  double fadeAlpha_ = 0;
  bool fadeIn_ = false;
  std::function<void()> fadeComplete_;

  double shakeIntensity_ = 0;
  double shakeDuration_ = 0;
  FlxShakeAxes shakeAxes_ = FlxShakeAxes::XY;
  std::function<void()> shakeComplete_;
  FlxPoint shakeOffset_;
};

using FlxCameraPtr = std::shared_ptr<FlxCamera>;
