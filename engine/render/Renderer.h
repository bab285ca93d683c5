#pragma once
// The drawing back end behind the cameras: the OpenGL renderer of the real
// window or the recording renderer of the headless one. Cameras hand it one
// batch each per frame; it draws the batch into the camera's own picture and
// lays that picture on the window where the camera sits.
#include <cstdint>
#include <memory>

#include "render/DrawBatch.h"

namespace vexa::render {

// Where and how one camera's picture is drawn this frame.
struct CameraFrame {
  const void* key = nullptr;  // identifies the camera (its picture is reused)
  int id = 0;
  // The camera in game pixels.
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double zoom = 1;
  double initialZoom = 1;
  double angle = 0;
  double alpha = 1;
  std::uint32_t color = 0xFFFFFF;  // tint of the whole picture (0xRRGGBB)
  // Shake displacement of the picture in game pixels.
  double shakeX = 0;
  double shakeY = 0;
  // Window mapping of the game area (the scale mode).
  double scaleX = 1;
  double scaleY = 1;
  double offsetX = 0;
  double offsetY = 0;

  // Size of the camera's picture in window pixels.
  int targetWidth() const;
  int targetHeight() const;
  // Camera-space point to the picture's own pixels.
  double toTargetX(double px) const {
    return scaleX * (zoom * px - 0.5 * width * (zoom - initialZoom));
  }
  double toTargetY(double py) const {
    return scaleY * (zoom * py - 0.5 * height * (zoom - initialZoom));
  }
  // Camera-space point to window pixels (rotation of the camera left out).
  double toWindowX(double px) const { return scaleX * (x + shakeX) + offsetX + toTargetX(px); }
  double toWindowY(double py) const { return scaleY * (y + shakeY) + offsetY + toTargetY(py); }
};

struct RenderStats {
  int drawCalls = 0;  // sprite runs drawn
  int quads = 0;
  int cameraPasses = 0;     // cameras drawn, either way
  int straightCameras = 0;  // of those, drawn straight into the window
  int textureUploads = 0;
  int opaqueRuns = 0;   // of the sprite runs, those drawn without blending
  int skippedRuns = 0;  // runs of clear pictures, left out as they change nothing
};

class Renderer {
 public:
  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  virtual bool headless() const = 0;
  virtual void beginFrame(int windowWidth, int windowHeight) = 0;
  virtual void drawCamera(const CameraFrame& camera, const DrawBatch& batch) = 0;
  // Quads in window pixels, drawn over everything (the frame-rate counter).
  virtual void drawOverlay(const DrawBatch& batch) = 0;
  virtual void endFrame() = 0;

  // Stats of the last finished frame.
  const RenderStats& stats() const { return lastStats_; }
  // Identifies this renderer in texture handles.
  unsigned serial() const { return serial_; }

  // Frees a GPU texture; may be called from any thread.
  virtual void releaseTexture(unsigned /*id*/) {}

 protected:
  RenderStats frameStats_;
  RenderStats lastStats_;

 private:
  unsigned serial_;
};

// The renderer of the open window (null when none is open).
Renderer* currentRenderer();
void setCurrentRenderer(Renderer* renderer);
// Texture destructors call this; it reaches the renderer that made the handle.
void releaseGpuTexture(unsigned owner, unsigned id);

}  // namespace vexa::render
