/*
 * Moves, bounds and decorates one view, and queues what is drawn on it. An update follows the
 * target, clamps the scroll and then advances flash, fade and shake. In a frame, clearDrawStack
 * empties the batch and lays the background, objects add their quads, drawFX puts the overlays on
 * top, and frameDescription reports how the picture is to be placed. With a deadzone, following
 * steers scrollTarget_, and scroll catches up with it by followLerp.
 */
#include "display/FlxCamera.h"

#include <algorithm>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "display/FlxSprite.h"

std::vector<std::shared_ptr<FlxCamera>> FlxCamera::defaultCameras;
double FlxCamera::defaultZoom = 1;

void FlxCamera::resetStatics() {
  defaultCameras.clear();
  defaultZoom = 1;
}

namespace {
double maxLerp() {
  // The followLerp that counts as immediate: 1 at 60 updates a second, 0.5 at 120.
  return 60.0 / std::max(1, FlxG::updateFramerate());
}

}  // namespace

FlxCamera::FlxCamera(double x_, double y_, int w, int h, double zoom)
    : x(x_), y(y_), width(w > 0 ? w : FlxG::width), height(h > 0 ? h : FlxG::height) {
  setZoom(zoom);
  // Taken from zoom_ and not from the argument, because setZoom has replaced a 0 by defaultZoom.
  initialZoom = zoom_;
  bgColor = FlxG::cameras.getBgColor();
  followLerp = maxLerp();
}

void FlxCamera::setZoom(double zoom) {
  zoom_ = zoom == 0 ? defaultZoom : zoom;
}

void FlxCamera::setPosition(double nx, double ny) {
  x = nx;
  y = ny;
}

void FlxCamera::setSize(int w, int h) {
  // A deadzone made by follow keeps the size it was computed from until follow is called again.
  width = w;
  height = h;
}

void FlxCamera::follow(const std::shared_ptr<FlxObject>& t, FlxCameraFollowStyle s, double lerp) {
  style = s;
  target = t;
  // A negative lerp asks for the immediate follow. The limit comes from the update rate at the
  // time of this call.
  followLerp = std::clamp(lerp < 0 ? maxLerp() : lerp, 0.0, maxLerp());
  hasLastTargetPosition_ = false;
  double W = width, H = height;
  switch (s) {
    case FlxCameraFollowStyle::LOCKON: {
      double tw = t ? t->width : 0, th = t ? t->height : 0;
      // The zone is as large as the target, so any movement scrolls. In a 1280x720 view a 100x200
      // target gets a zone at (590, 210), a quarter of its height above centre.
      deadzone = FlxRect((W - tw) / 2, (H - th) / 2 - th * 0.25, tw, th);
      break;
    }
    case FlxCameraFollowStyle::PLATFORMER: {
      double w = W / 8, h = H / 3;
      deadzone = FlxRect((W - w) / 2, (H - h) / 2 - h * 0.25, w, h);
      break;
    }
    case FlxCameraFollowStyle::TOPDOWN:
    case FlxCameraFollowStyle::TOPDOWN_TIGHT: {
      // In a 1280x720 view the side is 320 for TOPDOWN and 160 for TOPDOWN_TIGHT.
      double side = std::max(W, H) / (s == FlxCameraFollowStyle::TOPDOWN ? 4 : 8);
      deadzone = FlxRect((W - side) / 2, (H - side) / 2, side, side);
      break;
    }
    case FlxCameraFollowStyle::SCREEN_BY_SCREEN:
      // updateFollow does not use this rectangle's numbers for the style, but it must be set:
      // without a deadzone the camera would centre on the target before the style is looked at.
      deadzone = FlxRect(0, 0, W, H);
      break;
    case FlxCameraFollowStyle::NO_DEAD_ZONE:
      deadzone.reset();
      break;
  }
}

void FlxCamera::snapToTarget() {
  updateFollow();
  scroll = scrollTarget_;
}

void FlxCamera::focusOn(const FlxPoint& p) {
  // In a 1280x720 view the point (1000, 500) gives a scroll of (360, 140). Scroll bounds are
  // applied at the next update.
  scroll.set(p.x - width * 0.5, p.y - height * 0.5);
}

void FlxCamera::setScrollBounds(std::optional<double> minX, std::optional<double> maxX,
                                std::optional<double> minY, std::optional<double> maxY) {
  minScrollX = minX;
  maxScrollX = maxX;
  minScrollY = minY;
  maxScrollY = maxY;
  updateScrollBounds();
}

void FlxCamera::setScrollBoundsRect(double bx, double by, double bw, double bh) {
  setScrollBounds(bx, bx + bw, by, by + bh);
}

void FlxCamera::updateFollow() {
  auto t = target.lock();
  if (!t) return;
  if (!deadzone) {
    FlxPoint mid = t->getMidpoint();
    focusOn(FlxPoint(mid.x + targetOffset.x, mid.y + targetOffset.y));
    return;
  }
  double tx = t->x + targetOffset.x;
  double ty = t->y + targetOffset.y;
  if (style == FlxCameraFollowStyle::SCREEN_BY_SCREEN) {
    // Turns by at most one screen per axis in an update: with a 1280 wide view at scroll 0, a
    // target at 1300 moves scrollTarget_.x by 1280.
    if (tx >= scroll.x + width)
      scrollTarget_.x += width;
    else if (tx < scroll.x)
      scrollTarget_.x -= width;
    if (ty >= scroll.y + height)
      scrollTarget_.y += height;
    else if (ty < scroll.y)
      scrollTarget_.y -= height;
  } else {
    const FlxRect& dz = *deadzone;
    // The two lines per axis keep the target inside the zone. With a zone at x 560, 160 wide, and
    // a 100 wide target at 700, scrollTarget_.x is held between 80 and 140: 100 stays, 0 becomes
    // 80. For a target wider than the zone the second line wins, which aligns the right edges.
    scrollTarget_.x = std::min(scrollTarget_.x, tx - dz.x);
    scrollTarget_.x = std::max(scrollTarget_.x, tx + t->width - dz.x - dz.width);
    scrollTarget_.y = std::min(scrollTarget_.y, ty - dz.y);
    scrollTarget_.y = std::max(scrollTarget_.y, ty + t->height - dz.y - dz.height);
  }
  if (dynamic_cast<FlxSprite*>(t.get())) {
    // On the first update after follow there is no earlier position, so the current one is stored
    // and the lead adds nothing instead of making the view jump.
    if (!hasLastTargetPosition_) {
      lastTargetPosition_.set(t->x, t->y);
      hasLastTargetPosition_ = true;
    }
    scrollTarget_.x += (t->x - lastTargetPosition_.x) * followLead.x;
    scrollTarget_.y += (t->y - lastTargetPosition_.y) * followLead.y;
    lastTargetPosition_.set(t->x, t->y);
  }
  if (followLerp >= maxLerp()) {
    scroll = scrollTarget_;
  } else {
    // Moves a share of the remaining gap: at 60 updates a second a followLerp of 0.04 closes 4 of
    // 100 pixels. Below maxLerp() the share stays under 1, so scroll does not overshoot.
    double k = followLerp * FlxG::updateFramerate() / 60.0;
    scroll.x += (scrollTarget_.x - scroll.x) * k;
    scroll.y += (scrollTarget_.y - scroll.y) * k;
  }
}

void FlxCamera::updateScrollBounds() {
  double zr = zoom_ / (FlxG::initialZoom != 0 ? FlxG::initialZoom : 1);
  // Zooming in hides a margin on each side, and the scroll may pass the bounds by that much. At
  // twice the initial zoom a 1280 wide view hides 320 on each side, so bounds of 0 to 2000 allow a
  // scroll from -320 to 1040, which shows exactly 0 to 2000. Where the bounds are narrower than
  // the view, the maximum is applied last and wins.
  double padX = (zr - 1) * width / (2 * zr);
  double padY = (zr - 1) * height / (2 * zr);
  if (minScrollX) scroll.x = std::max(scroll.x, *minScrollX - padX);
  if (maxScrollX) scroll.x = std::min(scroll.x, *maxScrollX + padX - width);
  if (minScrollY) scroll.y = std::max(scroll.y, *minScrollY - padY);
  if (maxScrollY) scroll.y = std::min(scroll.y, *maxScrollY + padY - height);
}

void FlxCamera::shake(double intensity, double duration, std::function<void()> onComplete,
                      bool force, FlxShakeAxes axes) {
  // Without force a running shake goes on and the new request is dropped, its onComplete included.
  // With force the old onComplete is replaced without being run.
  if (!force && shakeDuration_ > 0) return;
  shakeIntensity_ = intensity;
  shakeDuration_ = duration;
  shakeComplete_ = std::move(onComplete);
  shakeAxes_ = axes;
}

void FlxCamera::flash(std::uint32_t c, double duration, std::function<void()> onComplete,
                      bool force) {
  if (!force && flashAlpha_ > 0) return;
  flashColor_ = c;
  // updateFlash divides by this, so a duration of 0 becomes a tiny one that is over almost at once
  // and still reports completion.
  flashDuration_ = duration <= 0 ? 1e-6 : duration;
  flashComplete_ = std::move(onComplete);
  flashAlpha_ = 1;
}

void FlxCamera::fade(std::uint32_t c, double duration, bool fadeIn,
                     std::function<void()> onComplete, bool force) {
  if (!force && fadeDuration_ > 0) return;
  fadeColor_ = c;
  // A fadeDuration_ of 0 means that no fade is running, so an immediate fade needs a value above
  // it to reach its end and its callback.
  fadeDuration_ = duration <= 0 ? 1e-6 : duration;
  fadeIn_ = fadeIn;
  fadeComplete_ = std::move(onComplete);
  fadeAlpha_ = fadeIn ? 0.999999 : 0.000001;
}

void FlxCamera::stopFX() {
  // The callbacks of the stopped effects are not run.
  flashAlpha_ = 0;
  fadeAlpha_ = 0;
  fadeDuration_ = 0;
  shakeDuration_ = 0;
  shakeOffset_.set(0, 0);
}

void FlxCamera::updateFlash(double elapsed) {
  if (flashAlpha_ <= 0) return;
  flashAlpha_ -= elapsed / flashDuration_;
  if (flashAlpha_ <= 0) {
    // The callback runs from a copy because it may start another flash, which overwrites
    // flashComplete_. flashAlpha_ is already used up here, so that flash needs no force.
    auto done = flashComplete_;
    if (done) done();
  }
}

void FlxCamera::updateFade(double elapsed) {
  if (fadeDuration_ == 0) return;
  bool done = false;
  if (fadeIn_) {
    fadeAlpha_ -= elapsed / fadeDuration_;
    if (fadeAlpha_ <= 0) {
      fadeAlpha_ = 0;
      done = true;
    }
  } else {
    fadeAlpha_ += elapsed / fadeDuration_;
    if (fadeAlpha_ >= 1) {
      // A finished fade-out stays at 1 and goes on covering the picture until another fade or
      // stopFX.
      fadeAlpha_ = 1;
      done = true;
    }
  }
  if (done) {
    // Cleared before the callback, so that a fade started from it is not refused as already
    // running.
    fadeDuration_ = 0;
    auto cb = fadeComplete_;
    if (cb) cb();
  }
}

void FlxCamera::updateShake(double elapsed) {
  // Reset first, so the picture is back in place on the update that ends the shake.
  shakeOffset_.set(0, 0);
  if (shakeDuration_ <= 0) return;
  shakeDuration_ -= elapsed;
  if (shakeDuration_ <= 0) {
    auto done = shakeComplete_;
    if (done) done();
    return;
  }
  // The intensity is a share of the view's size: 0.05 on a 1280 wide view moves it up to 64 pixels
  // either way, times the zoom.
  if (shakeAxes_ != FlxShakeAxes::Y)
    shakeOffset_.x = FlxG::random.float_(-shakeIntensity_ * width, shakeIntensity_ * width) * zoom_;
  if (shakeAxes_ != FlxShakeAxes::X)
    shakeOffset_.y =
        FlxG::random.float_(-shakeIntensity_ * height, shakeIntensity_ * height) * zoom_;
}

void FlxCamera::update(double elapsed) {
  if (!target.expired()) updateFollow();
  // Comes after following, so that a target outside the bounds cannot pull the view past them. It
  // also limits a scroll set by hand.
  updateScrollBounds();
  updateFlash(elapsed);
  updateFade(elapsed);
  updateShake(elapsed);
}

bool FlxCamera::containsRect(double px, double py, double w, double h) const {
  double vx = viewOffsetX(), vy = viewOffsetY();
  // At twice the initial zoom a 1280 wide view shows 320 to 960. A rectangle that only touches an
  // edge counts as outside.
  return px + w > vx && px < width - vx && py + h > vy && py < height - vy;
}

void FlxCamera::fill(std::uint32_t c, bool, double a) {
  if (a <= 0) return;
  vexa::render::QuadState state;
  state.texture = &vexa::render::Texture::white();
  batch_.addRect(state, viewOffsetX(), viewOffsetY(), viewWidth(), viewHeight(),
                 vexa::render::packColor(c & 0xFFFFFF), static_cast<float>(std::min(1.0, a)));
}

void FlxCamera::clearDrawStack() {
  batch_.clear();
  // Queued right after the clear, so the background lies under everything drawn this frame.
  if ((bgColor >> 24) != 0) fill(bgColor & 0xFFFFFF, true, (bgColor >> 24) / 255.0);
}

void FlxCamera::drawFX() {
  auto overlay = [&](std::uint32_t c, double amount) {
    // A colour without an alpha byte counts as opaque, so 0xFFFFFF works like 0xFFFFFFFF.
    // 0x80FF0000 at half strength is drawn at about 0.25.
    double a = (c >> 24) == 0 ? 255 : (c >> 24);
    fill(c & 0xFFFFFF, true, a * amount / 255.0);
  };
  if (flashAlpha_ > 0) overlay(flashColor_, flashAlpha_);
  if (fadeAlpha_ > 0) overlay(fadeColor_, fadeAlpha_);
}

vexa::render::CameraFrame FlxCamera::frameDescription() const {
  vexa::render::CameraFrame f;
  f.key = this;
  f.id = ID;
  f.x = x;
  f.y = y;
  f.width = width;
  f.height = height;
  f.zoom = zoom_;
  f.initialZoom = initialZoom;
  f.angle = angle;
  f.alpha = alpha;
  f.color = color;
  f.shakeX = shakeOffset_.x;
  f.shakeY = shakeOffset_.y;
  return f;
}

FlxPoint FlxCamera::toGameView(const FlxPoint& p) const {
  // Keeps the centre fixed: at twice the initial zoom and a width of 1280, 640 maps to x + 640 and
  // 320 to x. The shake is left out.
  return {x + zoom_ * p.x - 0.5 * width * (zoom_ - initialZoom),
          y + zoom_ * p.y - 0.5 * height * (zoom_ - initialZoom)};
}

void FlxCamera::destroy() {
  batch_.clear();
  target.reset();
  // Callbacks may hold objects of the screen, so they are released here and not kept until the
  // camera is freed.
  flashComplete_ = nullptr;
  fadeComplete_ = nullptr;
  shakeComplete_ = nullptr;
  FlxBasic::destroy();
}

const FieldTable& FlxCamera::fields() const {
  static const FieldTable table(&FlxBasic::fields(),
                                {
                                    VEXA_FIELD_WITH(FlxCamera, "zoom", o.getZoom(), o.setZoom(v)),
                                    VEXA_FIELD(FlxCamera, "angle", angle),
                                    VEXA_FIELD(FlxCamera, "alpha", alpha),
                                    VEXA_FIELD(FlxCamera, "x", x),
                                    VEXA_FIELD(FlxCamera, "y", y),
                                    VEXA_FIELD(FlxCamera, "scroll.x", scroll.x),
                                    VEXA_FIELD(FlxCamera, "scroll.y", scroll.y),
                                });
  return table;
}
