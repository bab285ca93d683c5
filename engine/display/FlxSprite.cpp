/*
 * Turns a frame collection into textured quads on the cameras. Loading goes through setFrames(),
 * which resets animations, hitbox and origin, while animations switch frames through showFrame(),
 * which leaves the hitbox alone. draw() picks the cameras that can see the sprite, and drawOn()
 * maps the frame from its source box through clip, mirror, scale and rotation to the screen.
 * frame_ is a raw pointer into the collection held by frames_, so the two must change together.
 */
#include "display/FlxSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "render/FlxGraphicsShader.h"
#include "render/ShownCells.h"

namespace {
// The image shown by a sprite that was given none: a 16 x 16 badge.
FlxGraphicPtr defaultGraphic() {
  const std::string key = "flixel/images/logo/default.png";
  if (auto g = FlxG::bitmap.get(key)) return g;
  auto bmp = std::make_shared<BitmapData>(16, 16, true, 0xFF1A1A2E, key);
  bmp->fillRect(FlxRect(2, 2, 12, 12), 0xFF3FA9F5);
  bmp->fillRect(FlxRect(5, 5, 6, 6), 0xFFFFFFFF);
  auto graphic = std::make_shared<FlxGraphic>(key, bmp, true);
  FlxG::bitmap.addGraphic(graphic);
  return graphic;
}
// Cuts the drawn region (corners top-left, top-right, bottom-right,
// bottom-left in the source box, with the image point each samples) down to
// `clip`; false when nothing is left. The image point is affine over the
// region, whatever the storage rotation, so the cut corners interpolate it.
bool clipCorners(const FlxRect& clip, double (&qx)[4], double (&qy)[4], double (&tu)[4],
                 double (&tv)[4]) {
  const double left = qx[0], top = qy[0], w = qx[1] - qx[0], h = qy[3] - qy[0];
  const double l = std::max(left, clip.x), r = std::min(left + w, clip.x + clip.width);
  const double t = std::max(top, clip.y), b = std::min(top + h, clip.y + clip.height);
  // Touching edges count as nothing left, and an empty region stops here before the divisions by w
  // and h.
  if (r <= l || b <= t || w <= 0 || h <= 0) return false;
  // The loop overwrites the corner arrays, so the starting image point and both slopes are taken
  // first.
  const double u0 = tu[0], v0 = tv[0];
  const double duS = tu[1] - tu[0], dvS = tv[1] - tv[0];  // along the width
  const double duT = tu[3] - tu[0], dvT = tv[3] - tv[0];  // along the height
  const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
  for (int k = 0; k < 4; ++k) {
    // Fractions across the original region: with left 10, w 20 and a clip starting at 15, the new
    // left corners get s = 0.25.
    const double s = (xs[k] - left) / w, u = (ys[k] - top) / h;
    qx[k] = xs[k];
    qy[k] = ys[k];
    tu[k] = u0 + s * duS + u * duT;
    tv[k] = v0 + s * dvS + u * dvT;
  }
  return true;
}
}  // namespace

FlxSprite::FlxSprite(double x_, double y_, const FlxGraphicAsset& graphic)
    : FlxObject(x_, y_), animation(*this) {
  // Without an image the sprite stays frameless, with frame size 0, until ensureFrame() runs in
  // the first draw.
  bool given = isGivenGraphic(graphic);
  if (given) loadGraphic(graphic);
}

FlxSprite::~FlxSprite() = default;

void FlxSprite::setAlpha(double a) {
  alpha_ = std::clamp(a, 0.0, 1.0);
}

void FlxSprite::setColor(std::uint32_t c) {
  color_ = c & 0xFFFFFF;
}

FlxSprite& FlxSprite::loadGraphic(const FlxGraphicAsset& asset, bool animated, int w, int h,
                                  bool unique, const std::string& key) {
  FlxGraphicPtr graphic = FlxG::bitmap.add(asset, unique, key);
  // A failed load leaves the current frames and animations in place.
  if (!graphic) return *this;
  int iw = graphic->width(), ih = graphic->height();
  // Missing cell sizes default to squares: an animated 320 x 32 strip with w and h 0 gets 32 x 32
  // cells, ten in all. The height follows the width after it was limited to the image.
  if (w == 0) w = animated ? ih : iw;
  w = std::min(w, iw);
  if (h == 0) h = animated ? w : ih;
  h = std::min(h, ih);
  setFrames(animated ? graphic->tileFrames(w, h) : graphic->imageFrame());
  return *this;
}

FlxSprite& FlxSprite::makeGraphic(int w, int h, std::uint32_t color, bool unique,
                                  const std::string& key) {
  FlxGraphicPtr graphic = FlxG::bitmap.create(w, h, color, unique, key);
  if (graphic) setFrames(graphic->imageFrame());
  return *this;
}

FlxSprite& FlxSprite::loadGraphicFromSprite(const FlxSprite& sprite) {
  setFrames(sprite.frames_);
  antialiasing = sprite.antialiasing;
  return *this;
}

void FlxSprite::setFrames(FlxFramesCollectionPtr frames) {
  animation.destroyAnimations();
  frames_ = std::move(frames);
  graphic_ = frames_ ? frames_->parent() : nullptr;
  // Replacing frames_ may have freed the old collection, so the old frame pointer must not
  // survive, even when the new collection is empty.
  frame_ = nullptr;
  if (!frames_ || frames_->frames.empty()) {
    frameWidth = frameHeight = 0;
    return;
  }
  showFrame(0);
  // The hitbox takes the unscaled frame size; after changing scale, updateHitbox() has to be
  // called to match it.
  width = frameWidth;
  height = frameHeight;
  centerOrigin();
}

void FlxSprite::showFrame(int index) {
  // A bad index keeps the frame already shown.
  if (!frames_ || index < 0 || index >= frames_->numFrames()) return;
  frame_ = &frames_->frames[index];
  frameWidth = static_cast<int>(frame_->sourceSize.x);
  frameHeight = static_cast<int>(frame_->sourceSize.y);
}

void FlxSprite::ensureFrame() {
  if (frame_) return;
  // Going through setFrames() also sets the hitbox to 16 x 16 and recentres the origin.
  setFrames(defaultGraphic()->imageFrame());
}

void FlxSprite::setGraphicSize(int w, int h) {
  if (w <= 0 && h <= 0) return;
  double sx = frameWidth ? static_cast<double>(w) / frameWidth : 0;
  double sy = frameHeight ? static_cast<double>(h) / frameHeight : 0;
  // A side of 0 or less borrows the other side's factor: a 200 x 100 frame with w 50 and h 0
  // scales by 0.25 both ways.
  scale.set(w <= 0 ? sy : sx, h <= 0 ? sx : sy);
}

void FlxSprite::updateHitbox() {
  width = std::abs(scale.x) * frameWidth;
  height = std::abs(scale.y) * frameHeight;
  // Lines the hitbox up with an image scaled about its centre: a frame 100 wide at scale 0.5
  // covers 25..75, the width becomes 50 and the offset 25, so the image starts at x.
  offset.set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
  centerOrigin();
}

void FlxSprite::centerOffsets(bool adjustPosition) {
  offset.set((frameWidth - width) * 0.5, (frameHeight - height) * 0.5);
  if (adjustPosition) {
    // Drawing subtracts the offset, so adding it to the position leaves the image where a zero
    // offset would have put it.
    x += offset.x;
    y += offset.y;
  }
}

void FlxSprite::centerOrigin() {
  origin.set(frameWidth * 0.5, frameHeight * 0.5);
}

FlxPoint FlxSprite::getGraphicMidpoint() const {
  return {x + frameWidth * 0.5, y + frameHeight * 0.5};
}

bool FlxSprite::isOnScreen(const FlxCamera& cam) const {
  double minX = x - offset.x - cam.scroll.x * scrollFactor.x;
  double minY = y - offset.y - cam.scroll.y * scrollFactor.y;
  if (angle == 0 && scale.x == 1 && scale.y == 1)
    return cam.containsRect(minX, minY, frameWidth, frameHeight);
  // The farthest reach from the origin on each axis, since the origin need not be the centre.
  double rx = std::max(std::abs(origin.x), std::abs(frameWidth - origin.x)) * std::abs(scale.x);
  double ry = std::max(std::abs(origin.y), std::abs(frameHeight - origin.y)) * std::abs(scale.y);
  // The larger reach times the square root of 2 bounds the corner distance at any angle. For a
  // centred 100 x 50 frame that is about 70.7 against a true 55.9, so the test may keep a hidden
  // sprite but not drop a visible one through rotation.
  double radius = std::max(rx, ry) * std::numbers::sqrt2;
  return cam.containsRect(minX + origin.x - radius, minY + origin.y - radius, 2 * radius,
                          2 * radius);
}

void FlxSprite::update(double elapsed) {
  FlxObject::update(elapsed);
  animation.update(elapsed);
}

void FlxSprite::draw() {
  ensureFrame();
  if (alpha_ == 0 || !frame_ || frame_->empty()) return;
  for (const auto& cam : getCameras()) {
    if (!cam || !cam->visible || !cam->exists || !isOnScreen(*cam)) continue;
    drawOn(*cam);
  }
}

namespace {
// Layers at least this large (in frame pixels, scaled) are worth cutting to
// the parts that show.
constexpr double kCutArea = 256.0 * 256.0;

// Where texel (u, v) of the frame's region lies in its source box.
void boxPointOf(const FlxFrame& f, double u, double v, double& bx, double& by) {
  if (f.angle == FlxFrameAngle::ANGLE_0) {
    bx = f.offset.x + (u - f.frame.x);
    by = f.offset.y + (v - f.frame.y);
  } else {
    // Undoes the 90° storage turn: the region's right edge becomes the top of the box, matching
    // the corner arrays in drawOn().
    bx = f.offset.x + (v - f.frame.y);
    by = f.offset.y + (f.frame.x + f.frame.width - u);
  }
}
}  // namespace

void FlxSprite::drawOn(FlxCamera& cam) const {
  const FlxFrame& f = *frame_;
  const auto& texture = frames_->texture();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  double rw = f.frame.width, rh = f.frame.height;
  double ox = f.offset.x, oy = f.offset.y;
  double fx = f.frame.x, fy = f.frame.y;
  // Corners of the drawn region in the frame's source box, with the image
  // point each one samples.
  double qx[4], qy[4], tu[4], tv[4];
  if (f.angle == FlxFrameAngle::ANGLE_0) {
    double bx[4] = {ox, ox + rw, ox + rw, ox}, by[4] = {oy, oy, oy + rh, oy + rh};
    double su[4] = {fx, fx + rw, fx + rw, fx}, sv[4] = {fy, fy, fy + rh, fy + rh};
    std::copy(bx, bx + 4, qx);
    std::copy(by, by + 4, qy);
    std::copy(su, su + 4, tu);
    std::copy(sv, sv + 4, tv);
  } else {
    // Stored turned 90° clockwise: region point (u, v) shows at (v, rw - u).
    double bx[4] = {ox, ox + rh, ox + rh, ox}, by[4] = {oy, oy, oy + rw, oy + rw};
    // The shown width is rh and the height rw: a region stored 30 x 50 appears 50 x 30. The
    // top-left corner therefore samples the region's top-right texel.
    double su[4] = {fx + rw, fx + rw, fx, fx}, sv[4] = {fy, fy + rh, fy + rh, fy};
    std::copy(bx, bx + 4, qx);
    std::copy(by, by + 4, qy);
    std::copy(su, su + 4, tu);
    std::copy(sv, sv + 4, tv);
  }
  if (clipRect && !clipCorners(*clipRect, qx, qy, tu, tv)) return;
  const auto& anim = animation.curAnim;
  // The inequalities act as exclusive or, so two flips cancel: a flipped sprite playing a flipped
  // animation shows unflipped.
  bool mirrorX = (flipX != f.flipX) != (anim && anim->flipX);
  bool mirrorY = (flipY != f.flipY) != (anim && anim->flipY);
  double boxW = f.sourceSize.x, boxH = f.sourceSize.y;
  double px = x - cam.scroll.x * scrollFactor.x - offset.x;
  double py = y - cam.scroll.y * scrollFactor.y - offset.y;
  // These values are the identity rotation, so an upright sprite needs no trigonometry and keeps
  // exact coordinates.
  double c = 1, s = 0;
  if (angle != 0) {
    double rad = angle * std::numbers::pi / 180.0;
    c = std::cos(rad);
    s = std::sin(rad);
  }
  std::uint32_t packed = vexa::render::packColor(color_);
  float a = static_cast<float>(alpha_);
  double iw = 1.0 / texture->width(), ih = 1.0 / texture->height();
  vexa::render::QuadState state;
  // The state stores addresses of the collection's texture and this sprite's shader pointer, not
  // copies of them.
  state.texture = &texture;
  state.shader = shader ? &shader : nullptr;
  state.blend = blend.value_or(BlendMode::NORMAL);
  state.smooth = antialiasing;
  auto emit = [&](const double(&bxs)[4], const double(&bys)[4], const double(&us)[4],
                  const double(&vs)[4]) {
    vexa::render::Vertex v[4];
    for (int k = 0; k < 4; ++k) {
      // Mirrors within the whole source box, so trimmed frames keep their place: in a box 100
      // wide, a region at 10..30 moves to 70..90.
      double bx = mirrorX ? boxW - bxs[k] : bxs[k];
      double by = mirrorY ? boxH - bys[k] : bys[k];
      double dx = (bx - origin.x) * scale.x;
      double dy = (by - origin.y) * scale.y;
      // Scale and rotation act about the origin, which is added back before the screen position.
      // Rotating before scaling would skew unevenly scaled sprites.
      v[k].x = static_cast<float>(dx * c - dy * s + origin.x + px);
      v[k].y = static_cast<float>(dx * s + dy * c + origin.y + py);
      v[k].u = static_cast<float>(us[k] * iw);
      v[k].v = static_cast<float>(vs[k] * ih);
      v[k].color = packed;
      v[k].alpha = a;
    }
    cam.drawQuad(state, v);
  };
  // A large upright layer with wide clear areas is drawn as the parts that
  // show: the clear rest would change no pixel but still cost a fill. The
  // parts share their edges exactly, so no pixel is drawn twice or missed.
  if (!clipRect && !shader && angle == 0 && rw * rh * std::abs(scale.x * scale.y) >= kCutArea) {
    // When no cells or no parts are available, control falls through to the single whole quad
    // below. An empty list of parts draws nothing.
    if (auto cells = texture->shownCells()) {
      if (auto parts = cells->partsOf({fx, fy, fx + rw, fy + rh})) {
        for (const auto& part : *parts) {
          double pu[4], pv[4], pbx[4], pby[4];
          for (int k = 0; k < 4; ++k) {
            // The exact comparison works because, without a clip, tu and tv still hold the
            // untouched region edges. It tells which side each corner is on, for either storage
            // angle.
            pu[k] = tu[k] == fx ? part.x0 : part.x1;
            pv[k] = tv[k] == fy ? part.y0 : part.y1;
            boxPointOf(f, pu[k], pv[k], pbx[k], pby[k]);
          }
          emit(pbx, pby, pu, pv);
        }
        return;
      }
    }
  }
  emit(qx, qy, tu, tv);
}

void FlxSprite::destroy() {
  animation.destroyAnimations();
  // Callbacks can capture objects and keep them alive, so they are released along with the shared
  // graphic and shader.
  animation.callback = nullptr;
  animation.finishCallback = nullptr;
  frames_ = nullptr;
  graphic_ = nullptr;
  frame_ = nullptr;
  shader = nullptr;
  clipRect.reset();
  FlxObject::destroy();
}

const FieldTable& FlxSprite::fields() const {
  // Built once, on the first call, and chained to the base class table. Alpha and colour go
  // through their setters, so clamping and overrides apply. Colour passes through long long so
  // that negatives wrap: -1 becomes 0xFFFFFFFF, which setColor() masks to 0xFFFFFF. Writes to
  // frameWidth and frameHeight are ignored because they follow the shown frame.
  static const FieldTable table(&FlxObject::fields(), {
    VEXA_FIELD_WITH(FlxSprite, "alpha", o.getAlpha(), o.setAlpha(v)),
        VEXA_FIELD_WITH(FlxSprite, "color", o.getColor(),
                        o.setColor(static_cast<std::uint32_t>(static_cast<long long>(v)))),
        VEXA_FIELD(FlxSprite, "scale.x", scale.x), VEXA_FIELD(FlxSprite, "scale.y", scale.y),
        VEXA_FIELD(FlxSprite, "offset.x", offset.x), VEXA_FIELD(FlxSprite, "offset.y", offset.y),
        VEXA_FIELD(FlxSprite, "origin.x", origin.x), VEXA_FIELD(FlxSprite, "origin.y", origin.y),
        VEXA_FIELD_WITH(FlxSprite, "antialiasing", o.antialiasing ? 1 : 0, o.antialiasing = v != 0),
        VEXA_FIELD_WITH(FlxSprite, "flipX", o.flipX ? 1 : 0, o.flipX = v != 0),
        VEXA_FIELD_WITH(FlxSprite, "flipY", o.flipY ? 1 : 0, o.flipY = v != 0),
        VEXA_FIELD_WITH(FlxSprite, "frameWidth", o.frameWidth, (void)o; (void)v),
        VEXA_FIELD_WITH(FlxSprite, "frameHeight", o.frameHeight, (void)o; (void)v),
        VEXA_FIELD_WITH(FlxSprite, "animation.frameIndex", o.animation.getFrameIndex(),
                        o.animation.setFrameIndex(static_cast<int>(v))),
  });
  return table;
}
