/*
 * Draws bitmap data as a single quad on the renderer's overlay. Only the scale is stored, so
 * swapping bitmapData for one of another size changes the displayed size.
 */
#include "display/Bitmap.h"

#include <cmath>

#include "render/Renderer.h"

Bitmap::Bitmap(BitmapDataPtr data, bool smooth) : bitmapData(std::move(data)), smoothing(smooth) {}

double Bitmap::getWidth() const {
  // A negative scale mirrors the picture, but its size stays positive: 100 pixels at -2 measure
  // 200.
  return bitmapData ? bitmapData->width() * std::abs(scaleX) : 0;
}

double Bitmap::getHeight() const {
  return bitmapData ? bitmapData->height() * std::abs(scaleY) : 0;
}

double Bitmap::setWidth(double value) {
  // The scale takes the sign of the value, so a positive width also undoes mirroring. The size
  // test prevents a division by zero.
  if (bitmapData && bitmapData->width() > 0) scaleX = value / bitmapData->width();
  return value;
}

double Bitmap::setHeight(double value) {
  if (bitmapData && bitmapData->height() > 0) scaleY = value / bitmapData->height();
  return value;
}

void Bitmap::render() {
  auto* renderer = vexa::render::currentRenderer();
  if (visible && alpha > 0 && renderer && bitmapData && bitmapData->width() > 0 &&
      bitmapData->height() > 0) {
    batch_.clear();
    vexa::render::QuadState state;
    // This is the address of the bitmap's own texture pointer, so bitmapData must stay in place
    // until drawOverlay() returns.
    state.texture = &bitmapData->texture();
    state.smooth = smoothing;
    batch_.addRect(state, x, y, bitmapData->width() * scaleX, bitmapData->height() * scaleY,
                   0xFFFFFFFFu, static_cast<float>(alpha));
    renderer->drawOverlay(batch_);
  }
  DisplayObject::render();
}
