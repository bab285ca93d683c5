#pragma once
// A sprite that is a group of sprites. Children keep world coordinates: an
// added child is moved by the group's position, and moving the group moves
// them all. Changes to the group's alpha, colour, angle, flips, scale,
// offset, origin, scroll factor, smoothing, life flags and cameras reach
// every child.
// Position and the other plain fields are carried over at the next update
// or draw (and by setPosition/sync at once); alpha and colour go through
// their setters at once.
#include <functional>
#include <memory>

#include "core/FlxGroup.h"
#include "display/FlxSprite.h"

class FlxSpriteGroupBase : public FlxSprite {
 public:
  explicit FlxSpriteGroupBase(double x, double y);

  // Set the children's alpha to the group's instead of scaling it.
  bool directAlpha = false;

  void setAlpha(double alpha) override;
  void setColor(std::uint32_t color) override;
  void setPosition(double x = 0, double y = 0) override;
  void setCameras(std::vector<std::shared_ptr<FlxCamera>> cams) override;
  // Carries changed group fields over to the children now.
  void sync();

  bool isOnScreen(const FlxCamera& camera) const override;
  bool overlapsPoint(const FlxPoint& point, bool inScreenSpace = false,
                     const FlxCamera* camera = nullptr) const override;
  void kill() override;
  void revive() override;
  void update(double elapsed) override;
  void draw() override;
  const FieldTable& fields() const override;

 protected:
  virtual void forEachChild(const std::function<void(FlxSprite&)>& fn) const = 0;
  virtual void drawChildren() = 0;
  virtual void updateChildren(double elapsed) = 0;
  // A child joins: placed relative to the group, given its alpha, scroll
  // factor and cameras. Leaving undoes the move.
  void adopt(FlxSprite& child) const;
  void release(FlxSprite& child) const;
  void updateExtent();

 private:
  struct Synced {
    double x, y, angle;
    FlxPoint scale, offset, origin, scrollFactor;
    bool flipX, flipY, antialiasing, visible, active, exists, alive;
    std::optional<BlendMode> blend;
  };
  Synced snapshot() const;
  Synced synced_;
};

template <typename T = FlxSprite>
class FlxTypedSpriteGroup : public FlxSpriteGroupBase {
 public:
  explicit FlxTypedSpriteGroup(double x = 0, double y = 0, int maxSize = 0)
      : FlxSpriteGroupBase(x, y), group(std::make_shared<FlxTypedGroup<T>>(maxSize)) {}

  std::shared_ptr<FlxTypedGroup<T>> group;
  std::vector<std::shared_ptr<T>>& members() { return group->members; }
  int length() const { return group->length(); }

  template <typename U>
  std::shared_ptr<U> add(std::shared_ptr<U> sprite) {
    if (!sprite || group->indexOf(sprite) >= 0) return sprite;
    sync();
    adopt(*sprite);
    group->add(sprite);
    updateExtent();
    return sprite;
  }
  template <typename U>
  std::shared_ptr<U> insert(int position, std::shared_ptr<U> sprite) {
    if (!sprite || group->indexOf(sprite) >= 0) return sprite;
    sync();
    adopt(*sprite);
    group->insert(position, sprite);
    updateExtent();
    return sprite;
  }
  template <typename U>
  std::shared_ptr<U> remove(const std::shared_ptr<U>& sprite, bool splice = false) {
    if (!sprite || group->indexOf(sprite) < 0) return sprite;
    sync();
    release(*sprite);
    group->remove(sprite, splice);
    updateExtent();
    return sprite;
  }
  void clear() { group->clear(); }
  void forEach(const std::function<void(const std::shared_ptr<T>&)>& fn) { group->forEach(fn); }
  void forEachAlive(const std::function<void(const std::shared_ptr<T>&)>& fn) {
    group->forEachAlive(fn);
  }

  void destroy() override {
    group->destroy();
    FlxSpriteGroupBase::destroy();
  }

 protected:
  void forEachChild(const std::function<void(FlxSprite&)>& fn) const override {
    for (size_t i = 0; i < group->members.size(); ++i)
      if (auto m = group->members[i]) fn(*m);
  }
  void drawChildren() override { group->draw(); }
  void updateChildren(double elapsed) override { group->update(elapsed); }
};

using FlxSpriteGroup = FlxTypedSpriteGroup<FlxSprite>;
