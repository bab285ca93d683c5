#pragma once
// The platform's bitmap display object: shows a replaceable BitmapData in
// stage pixels at (x, y), scaled by (scaleX, scaleY), over whatever was
// drawn before it (the game's cameras when it is a child of the game).
// Setting the width or height sets the scale from the bitmap data's size.
#include <memory>

#include "app/DisplayObject.h"
#include "display/BitmapData.h"
#include "render/DrawBatch.h"

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr bitmapData = nullptr, bool smoothing = false);

  BitmapDataPtr bitmapData;
  bool smoothing = false;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;

  // The displayed size in stage pixels (0 without bitmap data).
  virtual double getWidth() const;
  virtual double getHeight() const;
  // Without bitmap data (or an empty one) the scale is left as it is.
  virtual double setWidth(double value);
  virtual double setHeight(double value);

  void render() override;

 private:
  vexa::render::DrawBatch batch_;
};
