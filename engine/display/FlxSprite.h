#pragma once
// The drawable game object: an image (or one frame of an atlas) placed at
// its position minus its offset, flipped, scaled and rotated about its
// origin, tinted, faded and scrolled with the camera by its scroll factor.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/FlxObject.h"
#include "display/FlxAnimationController.h"
#include "display/FlxBitmapFrontEnd.h"
#include "display/FlxFramesCollection.h"
#include "render/BlendMode.h"

class FlxCamera;
class FlxGraphicsShader;

class FlxSprite : public FlxObject {
 public:
  FlxSprite(double x = 0, double y = 0, const FlxGraphicAsset& graphic = std::string());
  ~FlxSprite() override;

  FlxAnimationController animation;

  FlxPoint offset;
  FlxPoint origin;
  FlxPoint scale{1, 1};
  bool flipX = false;
  bool flipY = false;
  // Linear filtering (true) or nearest (false).
  bool antialiasing = false;
  std::optional<BlendMode> blend;
  std::shared_ptr<FlxGraphicsShader> shader;
  // The part of the frame's source box that is drawn, in frame pixels
  // before flipping; none draws the whole frame.
  std::optional<FlxRect> clipRect;

  // The current frame's source size.
  int frameWidth = 0;
  int frameHeight = 0;

  double getAlpha() const { return alpha_; }
  // Clamped to 0..1.
  virtual void setAlpha(double alpha);
  // Tint, 0xRRGGBB (the alpha byte is ignored).
  virtual std::uint32_t getColor() const { return color_; }
  virtual void setColor(std::uint32_t color);

  // The whole image, or (animated) cells of w x h in reading order.
  FlxSprite& loadGraphic(const FlxGraphicAsset& graphic, bool animated = false, int frameWidth = 0,
                         int frameHeight = 0, bool unique = false, const std::string& key = {});
  // A solid rectangle, shared with every sprite of the same size and colour
  // unless `unique`.
  FlxSprite& makeGraphic(int width, int height, std::uint32_t color = 0xFFFFFFFF,
                         bool unique = false, const std::string& key = {});
  // Shows the frames and animations of another sprite's graphic.
  FlxSprite& loadGraphicFromSprite(const FlxSprite& sprite);

  const FlxFramesCollectionPtr& getFrames() const { return frames_; }
  // Drops the animations, shows frame 0, sets hitbox and origin from it.
  virtual void setFrames(FlxFramesCollectionPtr frames);
  const FlxGraphicPtr& getGraphic() const { return graphic_; }
  const FlxFrame* getFrame() const { return frame_; }
  int numFrames() const { return frames_ ? frames_->numFrames() : 0; }
  // Shows frame `index` without touching the hitbox (animations call this).
  void showFrame(int index);

  // Scales so the frame is w x h; a side <= 0 keeps the aspect ratio.
  void setGraphicSize(int width = 0, int height = 0);
  virtual void updateHitbox();
  void centerOffsets(bool adjustPosition = false);
  void centerOrigin();
  FlxPoint getGraphicMidpoint() const;
  virtual bool isOnScreen(const FlxCamera& camera) const;

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;
  const FieldTable& fields() const override;

 protected:
  // Queues the current frame on one camera.
  void drawOn(FlxCamera& camera) const;
  // A sprite without frames shows the default 16 x 16 image.
  void ensureFrame();

  FlxGraphicPtr graphic_;
  FlxFramesCollectionPtr frames_;
  const FlxFrame* frame_ = nullptr;
  double alpha_ = 1;
  std::uint32_t color_ = 0xFFFFFF;
};

using FlxSpritePtr = std::shared_ptr<FlxSprite>;
