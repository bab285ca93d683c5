#pragma once
// The OpenGL 3.3 core back end. Each camera's quads go into the camera's
// own render target in runs (one draw call per run); the target is then laid
// on the window with the camera's position, angle, alpha and tint. Textures
// are uploaded at first use and re-uploaded when marked dirty. Must be made,
// used and destroyed on the thread that owns the GL context.
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "render/Renderer.h"

class FlxGraphicsShader;

namespace vexa::render {

class GLRenderer final : public Renderer {
 public:
  GLRenderer();
  ~GLRenderer() override;

  bool headless() const override { return false; }
  void beginFrame(int windowWidth, int windowHeight) override;
  void drawCamera(const CameraFrame& camera, const DrawBatch& batch) override;
  void drawOverlay(const DrawBatch& batch) override;
  void endFrame() override;
  void releaseTexture(unsigned id) override;

  // Reads the window's back buffer (top row first, premultiplied RGBA).
  std::vector<Rgba> readPixels(int& width, int& height) const;
  // Keeps a copy of each finished frame, read before it is shown (tests and
  // screenshots).
  bool captureFrames = false;
  const std::vector<Rgba>& capturedFrame(int& width, int& height) const {
    width = capturedWidth_;
    height = capturedHeight_;
    return captured_;
  }

  // Frames a camera's own picture is kept while the camera draws straight.
  static constexpr int kKeptTargetFrames = 120;
  // Cameras' own pictures held now.
  size_t cameraPictures() const { return targets_.size(); }

  // Compiles a shader now (drawing does it at first use); false and a log
  // in shader.compileLog when it does not compile.
  bool prepareShader(FlxGraphicsShader& shader);

  // A linked GL program and its uniform locations.
  struct Program;

 private:
  struct Target;
  Program* programFor(const std::shared_ptr<FlxGraphicsShader>& shader);
  void bindTexture(Texture& texture);
  void drawRuns(const DrawBatch& batch, const float* matrix, double texelWidth, bool flipV);
  // Draws a camera's quads into the window, clipped to the camera's place.
  void drawStraight(const CameraFrame& cam, const DrawBatch& batch, int tw, int th);
  void uploadVertices(const DrawBatch& batch);
  void ensureIndices(size_t quads);

  int windowWidth_ = 0;
  int windowHeight_ = 0;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  size_t indexQuads_ = 0;
  unsigned samplers_[2] = {0, 0};
  std::unique_ptr<Program> defaultProgram_;
  std::unordered_map<const FlxGraphicsShader*, std::unique_ptr<Program>>
      programs_;  // checked against the owner
  std::unordered_map<const void*, std::unique_ptr<Target>> targets_;
  std::mutex releaseMutex_;
  std::vector<unsigned> toRelease_;
  DrawBatch compositeBatch_;
  std::vector<Rgba> captured_;
  size_t freedPixelBytes_ = 0;  // CPU copies of uploaded pictures, since memory was handed back
  int capturedWidth_ = 0;
  int capturedHeight_ = 0;
};

}  // namespace vexa::render
