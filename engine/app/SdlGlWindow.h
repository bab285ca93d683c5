#pragma once
// The real window: SDL2 with an OpenGL 3.3 core context (depth and stencil
// buffers, no vsync) and the GL renderer drawing into it.
#include <memory>

#include "app/WindowBackend.h"
#include "render/GLRenderer.h"

struct SDL_Window;

class SdlGlWindow final : public WindowBackend {
 public:
  // Throws when SDL or the context cannot be set up.
  explicit SdlGlWindow(const WindowAttributes& attributes);
  ~SdlGlWindow() override;

  bool pumpEvents(Stage& stage) override;
  void beginFrame(Stage& stage) override;
  void endFrame(Stage& stage) override;
  bool headless() const override { return false; }

  int x() const override;
  int y() const override;
  int width() const override;
  int height() const override;
  void setPosition(int x, int y) override;
  void resize(int w, int h) override;
  std::string title() const override;
  void setTitle(const std::string& title) override;
  bool fullscreen() const override;
  void setFullscreen(bool on) override;
  int refreshRate() const override;
  DisplayArea display() const override;
  void alert(const std::string& message, const std::string& title) override;

  vexa::render::GLRenderer& renderer() { return *renderer_; }
  // The drawable size in pixels (what the renderer draws into).
  void drawableSize(int& w, int& h) const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<vexa::render::GLRenderer> renderer_;
};
