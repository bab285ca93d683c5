#pragma once
// The platform's frame-rate counter: a text "FPS: N" in stage pixels, drawn
// over the game and untouched by cameras and the scale mode. N is the mean
// of the frames counted in the last second and the count before it.
#include <cstdint>
#include <deque>
#include <string>

#include "app/DisplayObject.h"
#include "display/TextLayout.h"
#include "render/DrawBatch.h"

class FPS : public DisplayObject {
 public:
  FPS(double x = 10, double y = 10, std::uint32_t color = 0x000000);

  double x;
  double y;
  bool visible = true;

  int currentFPS() const { return currentFPS_; }
  const std::string& text() const { return text_; }
  std::uint32_t textColor() const { return style_.color & 0xFFFFFF; }
  void setTextColor(std::uint32_t color);

  void enterFrame(double elapsedMS) override;
  void render() override;

 private:
  void setText(const std::string& text);

  std::deque<double> times_;
  double now_ = 0;
  int cacheCount_ = 0;
  int currentFPS_ = 0;
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  vexa::render::TexturePtr texture_;
  bool dirty_ = true;
  vexa::render::DrawBatch batch_;
};
