/*
 * Records a target's recent poses and replays them on a row of fading copies. increaseLength()
 * builds the copies hidden, and update() takes a new record every few calls and hands record i to
 * copy i. The target is held weakly, so once it is gone recording stops and the copies stay where
 * they were.
 */
#include "display/FlxTrail.h"

FlxTrail::FlxTrail(const std::shared_ptr<FlxSprite>& target, const FlxGraphicAsset& graphic,
                   int length, int delay_, double alpha, double diff)
    : delay(delay_), target_(target), graphic_(graphic), nextAlpha_(alpha), diff_(diff) {
  ownGraphic_ = isGivenGraphic(graphic);
  if (target) targetOrigin_ = target->origin;
  // Must come before increaseLength(), which gives this flag to each copy.
  solid = false;
  increaseLength(length);
}

void FlxTrail::increaseLength(int amount) {
  auto t = target();
  for (int i = 0; i < amount; ++i) {
    auto copy = std::make_shared<FlxSprite>();
    if (ownGraphic_)
      copy->loadGraphic(graphic_);
    else if (t)
      copy->loadGraphicFromSprite(*t);
    copy->exists = false;
    copy->active = false;
    add(copy);
    // Set after add(), which multiplies the copy's alpha by the group's. nextAlpha_ persists, so a
    // later call goes on fading: 0.4, 0.35, 0.3 and so on.
    copy->setAlpha(nextAlpha_);
    nextAlpha_ -= diff_;
    copy->solid = solid;
    if (copy->getAlpha() <= 0) copy->kill();
    ++trailLength_;
  }
}

void FlxTrail::resetTrail() {
  // With no records left, the copies come back one per recording, nearest first.
  records_.clear();
  for (auto& m : members())
    if (m) m->exists = false;
}

void FlxTrail::update(double elapsed) {
  auto t = target();
  ++counter_;
  if (t && counter_ >= delay && trailLength_ >= 1) {
    counter_ = 0;
    Record r;
    r.position.set(t->x - t->offset.x, t->y - t->offset.y);
    r.angle = t->angle;
    r.scale = t->scale;
    r.frameIndex = t->animation.getFrameIndex();
    r.flipX = t->flipX;
    r.flipY = t->flipY;
    records_.push_front(r);
    // One pop is enough: each pass adds one record and trailLength_ never shrinks.
    if (static_cast<int>(records_.size()) > trailLength_) records_.pop_back();
    for (size_t i = 0; i < records_.size() && i < members().size(); ++i) {
      auto& copy = members()[i];
      if (!copy) continue;
      const Record& rec = records_[i];
      copy->x = rec.position.x;
      copy->y = rec.position.y;
      if (rotationsEnabled) {
        copy->angle = rec.angle;
        copy->origin = targetOrigin_;
      }
      if (scalesEnabled) copy->scale = rec.scale;
      if (framesEnabled && !ownGraphic_) {
        if (copy->getFrames() != t->getFrames()) copy->loadGraphicFromSprite(*t);
        if (rec.frameIndex >= 0) copy->showFrame(rec.frameIndex);
        copy->flipX = rec.flipX;
        copy->flipY = rec.flipY;
      }
      // Copies that have faded to nothing stay hidden.
      if (copy->getAlpha() > 0) copy->exists = true;
    }
  }
  FlxSpriteGroup::update(elapsed);
}
