#pragma once
// A window with no platform behind it: it keeps a size, installs the
// recording renderer, which keeps each frame's draw list for tests, and
// keeps the alerts it was asked to show instead of showing them. It stands
// at (0, 0) of a 1920 x 1080 display until moved; the display's refresh
// rate is unknown (0) unless a test sets one.
#include <string>
#include <vector>

#include "app/WindowBackend.h"
#include "render/RecordingRenderer.h"

class HeadlessWindow final : public WindowBackend {
 public:
  explicit HeadlessWindow(const WindowAttributes& attributes)
      : width_(attributes.width),
        height_(attributes.height),
        title_(attributes.title),
        fullscreen_(attributes.fullscreen) {
    vexa::render::setCurrentRenderer(&renderer_);
  }
  ~HeadlessWindow() override {
    if (vexa::render::currentRenderer() == &renderer_) vexa::render::setCurrentRenderer(nullptr);
  }

  bool pumpEvents(Stage&) override { return true; }
  void beginFrame(Stage&) override { renderer_.beginFrame(width_, height_); }
  void endFrame(Stage&) override { renderer_.endFrame(); }
  bool headless() const override { return true; }
  int x() const override { return x_; }
  int y() const override { return y_; }
  void setPosition(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void resize(int w, int h) override {
    width_ = w;
    height_ = h;
  }
  std::string title() const override { return title_; }
  void setTitle(const std::string& t) override { title_ = t; }
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool f) override { fullscreen_ = f; }
  int refreshRate() const override { return refreshRate_; }
  void setRefreshRate(int hz) { refreshRate_ = hz; }
  DisplayArea display() const override { return display_; }
  void setDisplay(const DisplayArea& area) { display_ = area; }
  struct Alert {
    std::string title;
    std::string message;
  };
  void alert(const std::string& message, const std::string& title) override {
    alerts_.push_back({title, message});
  }
  const std::vector<Alert>& alerts() const { return alerts_; }

  vexa::render::RecordingRenderer& renderer() { return renderer_; }

 private:
  int x_ = 0;
  int y_ = 0;
  int width_;
  int height_;
  std::string title_;
  bool fullscreen_;
  int refreshRate_ = 0;
  DisplayArea display_{0, 0, 1920, 1080};
  vexa::render::RecordingRenderer renderer_;
  std::vector<Alert> alerts_;
};
