/*
 * Counts the frames of the last 1000 ms and shows the figure as text on the overlay. enterFrame()
 * updates the count, setText() lays the text out and marks it dirty, and render() redraws the
 * pixels only then, so unchanged text costs just one quad.
 */
#include "display/FPS.h"

#include <cmath>

#include "render/Renderer.h"

FPS::FPS(double x_, double y_, std::uint32_t color) : x(x_), y(y_) {
  style_.font = vexa::FontRegistry::instance().get("_sans");
  style_.size = 12;
  // Forces full alpha, so a plain 0xRRGGBB colour is visible.
  style_.color = 0xFF000000u | color;
  setText("FPS: ");
}

void FPS::setTextColor(std::uint32_t color) {
  style_.color = 0xFF000000u | color;
  dirty_ = true;
}

void FPS::setText(const std::string& text) {
  text_ = text;
  layout_ = layoutText(style_, text_, layout_.textHeight);
  dirty_ = true;
}

void FPS::enterFrame(double elapsedMS) {
  // Time is the sum of the elapsed values passed in, not a clock reading.
  now_ += elapsedMS;
  times_.push_back(now_);
  while (!times_.empty() && times_.front() < now_ - 1000) times_.pop_front();
  int count = static_cast<int>(times_.size());
  // Averages this count with the previous frame's to steady the figure: 60 after 57 gives 58.5,
  // shown as 59.
  currentFPS_ = static_cast<int>(std::round((count + cacheCount_) / 2.0));
  if (count != cacheCount_) setText("FPS: " + std::to_string(currentFPS_));
  cacheCount_ = count;
  DisplayObject::enterFrame(elapsedMS);
}

void FPS::render() {
  auto* renderer = vexa::render::currentRenderer();
  if (visible && renderer) {
    if (dirty_ || !texture_) {
      auto pixels = renderText(style_, layout_);
      if (!texture_) {
        texture_ = std::make_shared<vexa::render::Texture>(
            layout_.bitmapWidth, layout_.bitmapHeight, std::move(pixels), "FPS");
        texture_->keepPixels = true;
      } else {
        // The bitmap size may change with the text, so the existing texture is given new
        // dimensions along with its pixels.
        texture_->reset(layout_.bitmapWidth, layout_.bitmapHeight, std::move(pixels));
      }
      dirty_ = false;
    }
    batch_.clear();
    vexa::render::QuadState state;
    state.texture = &texture_;
    batch_.addRect(state, x, y, texture_->width(), texture_->height());
    renderer->drawOverlay(batch_);
  }
  DisplayObject::render();
}
