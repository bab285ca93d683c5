/*
 * Passes a sprite group's state on to children that hold world coordinates. sync() compares the
 * plain fields with a snapshot of the values last carried over; it runs at the start of update and
 * draw, and again after the group's own motion. Alpha, colour and cameras skip the snapshot and
 * are written to the children by their setters. A child must be adopted after a sync, or a pending
 * move would reach it twice.
 */
#include "display/FlxSpriteGroup.h"

#include <algorithm>
#include <limits>

FlxSpriteGroupBase::FlxSpriteGroupBase(double x_, double y_) : FlxSprite(x_, y_) {
  // Starts level with the initial position, so the first sync does not shift children that adopt()
  // has already placed.
  synced_ = snapshot();
}

FlxSpriteGroupBase::Synced FlxSpriteGroupBase::snapshot() const {
  return {x,       y,      angle,  scale, offset, origin, scrollFactor, flipX, flipY, antialiasing,
          visible, active, exists, alive, blend};
}

void FlxSpriteGroupBase::sync() {
  Synced now = snapshot();
  const Synced& was = synced_;
  // Position and angle travel as differences, so each child keeps its own placing: a group going
  // from x 100 to 130 takes a child from 110 to 140. The fields below are overwritten, but only
  // after a change, so a child's own value lasts until then.
  double dx = now.x - was.x, dy = now.y - was.y, da = now.angle - was.angle;
  forEachChild([&](FlxSprite& c) {
    c.x += dx;
    c.y += dy;
    c.angle += da;
    if (now.scale != was.scale) c.scale = now.scale;
    if (now.offset != was.offset) c.offset = now.offset;
    if (now.origin != was.origin) c.origin = now.origin;
    if (now.scrollFactor != was.scrollFactor) c.scrollFactor = now.scrollFactor;
    if (now.flipX != was.flipX) c.flipX = now.flipX;
    if (now.flipY != was.flipY) c.flipY = now.flipY;
    if (now.antialiasing != was.antialiasing) c.antialiasing = now.antialiasing;
    if (now.visible != was.visible) c.visible = now.visible;
    if (now.active != was.active) c.active = now.active;
    if (now.exists != was.exists) c.exists = now.exists;
    if (now.alive != was.alive) c.alive = now.alive;
    if (now.blend != was.blend) c.blend = now.blend;
  });
  synced_ = now;
  updateExtent();
}

void FlxSpriteGroupBase::adopt(FlxSprite& child) const {
  child.x += x;
  child.y += y;
  // Multiplied, not replaced: a child at 0.8 joining a group at 0.5 shows at 0.4. release() does
  // not reverse this.
  child.setAlpha(child.getAlpha() * getAlpha());
  child.scrollFactor = scrollFactor;
  if (hasOwnCameras())
    child.setCameras(getCameras());
  else
    child.clearCameras();
}

void FlxSpriteGroupBase::release(FlxSprite& child) const {
  child.x -= x;
  child.y -= y;
  child.clearCameras();
}

void FlxSpriteGroupBase::updateExtent() {
  // Inverted infinities let the first child set all four bounds. Children at x 10 and 50, widths
  // 20 and 30, give a width of 70.
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
  double minY = minX, maxY = -minX;
  bool any = false;
  forEachChild([&](FlxSprite& c) {
    any = true;
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x + c.width);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y + c.height);
  });
  width = any ? maxX - minX : 0;
  height = any ? maxY - minY : 0;
}

void FlxSpriteGroupBase::setAlpha(double a) {
  a = std::clamp(a, 0.0, 1.0);
  double old = getAlpha();
  forEachChild([&](FlxSprite& c) {
    // Scaling keeps the children's ratios: a group going from 0.5 to 1 takes a child from 0.4 to
    // 0.8. From 0 there is no ratio, so the children take the new value itself.
    if (directAlpha || old == 0)
      c.setAlpha(a);
    else
      c.setAlpha(c.getAlpha() * (a / old));
  });
  FlxSprite::setAlpha(a);
}

void FlxSpriteGroupBase::setColor(std::uint32_t c) {
  forEachChild([&](FlxSprite& child) { child.setColor(c); });
  FlxSprite::setColor(c);
}

void FlxSpriteGroupBase::setPosition(double nx, double ny) {
  x = nx;
  y = ny;
  sync();
}

void FlxSpriteGroupBase::setCameras(std::vector<std::shared_ptr<FlxCamera>> cams) {
  forEachChild([&](FlxSprite& c) { c.setCameras(cams); });
  FlxSprite::setCameras(std::move(cams));
}

bool FlxSpriteGroupBase::isOnScreen(const FlxCamera& camera) const {
  bool any = false;
  forEachChild([&](FlxSprite& c) { any = any || (c.exists && c.visible && c.isOnScreen(camera)); });
  return any;
}

bool FlxSpriteGroupBase::overlapsPoint(const FlxPoint& p, bool inScreenSpace,
                                       const FlxCamera* camera) const {
  bool any = false;
  forEachChild([&](FlxSprite& c) {
    any = any || (c.exists && c.visible && c.overlapsPoint(p, inScreenSpace, camera));
  });
  return any;
}

void FlxSpriteGroupBase::kill() {
  forEachChild([](FlxSprite& c) {
    if (c.exists) c.kill();
  });
  FlxSprite::kill();
  synced_ = snapshot();
}

void FlxSpriteGroupBase::revive() {
  forEachChild([](FlxSprite& c) {
    // Also brings back children that were killed before the group was.
    if (!c.exists) c.revive();
  });
  FlxSprite::revive();
  // Without a new snapshot the next sync would see exists turn true and write it to a child killed
  // in the meantime.
  synced_ = snapshot();
}

void FlxSpriteGroupBase::update(double elapsed) {
  sync();
  updateChildren(elapsed);
  // The group's own motion moves the children by the same amount.
  FlxObject::update(elapsed);
  sync();
}

void FlxSpriteGroupBase::draw() {
  sync();
  drawChildren();
}

const FieldTable& FlxSpriteGroupBase::fields() const {
  // Position changes reach the children at once when set by name.
  static const FieldTable table(&FlxSprite::fields(), {
    VEXA_FIELD_WITH(FlxSpriteGroupBase, "x", o.x, o.setPosition(v, o.y)),
        VEXA_FIELD_WITH(FlxSpriteGroupBase, "y", o.y, o.setPosition(o.x, v)),
        VEXA_FIELD_WITH(FlxSpriteGroupBase, "angle", o.angle, o.angle = v; o.sync()),
  });
  return table;
}
