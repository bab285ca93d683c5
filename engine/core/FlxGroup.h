/*
 * Keeps shared pointers to members in drawing order and passes updates, draws and life-cycle calls
 * on to them. Being an FlxBasic itself, a group can be a member of another group. Walks go by
 * index and skip empty slots, and those that update, draw or call back through a Ptr hold a copy
 * of it, so a member can leave the group during its own call. Lookup is linear and by pointer
 * identity.
 */
#pragma once
// Ordered collections of game objects. Slots may be empty: remove() without
// splice leaves a hole that the next add() fills, so indices stay stable.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/Log.h"
#include "core/FlxBasic.h"
#include "display/FlxCamera.h"

namespace FlxSort {
constexpr int ASCENDING = -1;
constexpr int DESCENDING = 1;
// Negative means a goes first: with ASCENDING, y values 10 and 20 give -1, and with DESCENDING
// they give 1. Equal values give 0, which leaves the order to the stable sort.
template <typename A, typename B>
int byY(int order, const A& a, const B& b) {
  if (a->y < b->y) return order;
  if (a->y > b->y) return -order;
  return 0;
}
}  // namespace FlxSort

template <typename T>
class FlxTypedGroup : public FlxBasic {
 public:
  using Ptr = std::shared_ptr<T>;

  explicit FlxTypedGroup(int maxSize = 0) : maxSize(maxSize) {}

  std::vector<Ptr> members;
  // Zero means no limit. The limit applies to slots, counting empty ones.
  int maxSize = 0;

  int length() const { return static_cast<int>(members.size()); }

  // Fills the first empty slot, or appends unless the group is full.
  template <typename U>
  std::shared_ptr<U> add(std::shared_ptr<U> object) {
    if (!object) {
      trace("Cannot add a null object to a group.");
      return object;
    }
    Ptr basic = object;
    // Adding a member twice changes nothing. The object is returned in every case, so the return
    // value does not tell whether it went in.
    if (indexOf(basic) >= 0) return object;
    // Holes are tried before the size check, so a full group with an empty slot still accepts: [A,
    // null, C] becomes [A, D, C].
    auto hole = std::find(members.begin(), members.end(), nullptr);
    if (hole != members.end()) {
      *hole = basic;
      return object;
    }
    if (maxSize > 0 && length() >= maxSize) return object;
    members.push_back(basic);
    return object;
  }

  template <typename U>
  std::shared_ptr<U> insert(int position, std::shared_ptr<U> object) {
    if (!object) return object;
    Ptr basic = object;
    if (indexOf(basic) >= 0) return object;
    // An empty slot at the position is filled without shifting anything. Otherwise later members
    // move up by one, and a position out of range appends.
    if (position >= 0 && position < length() && members[position] == nullptr) {
      members[position] = basic;
      return object;
    }
    if (maxSize > 0 && length() >= maxSize) return object;
    if (position < 0 || position >= length())
      members.push_back(basic);
    else
      members.insert(members.begin() + position, basic);
    return object;
  }

  // Empties the object's slot, or removes the slot itself with splice.
  // Never kills or destroys the object.
  template <typename U>
  std::shared_ptr<U> remove(const std::shared_ptr<U>& object, bool splice = false) {
    int i = indexOf(object);
    if (i < 0) return object;
    if (splice)
      members.erase(members.begin() + i);
    else
      members[i] = nullptr;
    return object;
  }

  // The old object is only dropped from its slot, not killed or destroyed. Null is returned when
  // it was not a member or the new one is null.
  template <typename U, typename V>
  std::shared_ptr<V> replace(const std::shared_ptr<U>& oldObject, std::shared_ptr<V> newObject) {
    int i = indexOf(oldObject);
    if (i < 0 || !newObject) return nullptr;
    members[i] = newObject;
    return newObject;
  }

  // A null object matches the first empty slot.
  template <typename U>
  int indexOf(const std::shared_ptr<U>& object) const {
    for (int i = 0; i < length(); ++i)
      if (members[i] == object) return i;
    return -1;
  }

  void clear() { members.clear(); }

  void update(double elapsed) override {
    // The size is read again on each pass, so a member appended during the loop is updated in the
    // same step.
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m && m->exists && m->active) m->update(elapsed);
    }
  }

  void draw() override {
    // Members without cameras of their own inherit the group's while it draws.
    auto saved = FlxCamera::defaultCameras;
    if (cameras_) FlxCamera::defaultCameras = *cameras_;
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m && m->exists && m->visible) m->draw();
    }
    FlxCamera::defaultCameras = std::move(saved);
  }

  void destroy() override {
    // The list is moved out first, so a member that calls back into the group while being
    // destroyed finds it empty.
    auto old = std::move(members);
    members.clear();
    for (auto& m : old)
      if (m) m->destroy();
    FlxBasic::destroy();
  }

  void kill() override {
    for (auto& m : members)
      if (m && m->exists) m->kill();
    FlxBasic::kill();
  }

  // Revives each member that does not exist, including those killed on their own before the group
  // was.
  void revive() override {
    for (auto& m : members)
      if (m && !m->exists) m->revive();
    FlxBasic::revive();
  }

  void forEachMember(const std::function<void(const FlxBasic&)>& fn) const override {
    for (size_t i = 0; i < members.size(); ++i)
      if (members[i]) fn(*members[i]);
  }

  void forEach(const std::function<void(const Ptr&)>& fn) {
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m) fn(m);
    }
  }
  void forEachAlive(const std::function<void(const Ptr&)>& fn) {
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m && m->exists && m->alive) fn(m);
    }
  }
  void forEachExists(const std::function<void(const Ptr&)>& fn) {
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m && m->exists) fn(m);
    }
  }
  void forEachDead(const std::function<void(const Ptr&)>& fn) {
    for (size_t i = 0; i < members.size(); ++i) {
      Ptr m = members[i];
      if (m && !m->alive) fn(m);
    }
  }

  // Returns -1 when there are no members apart from empty slots, and 0 when there are some but
  // none living: [null] gives -1, [dead, null] gives 0.
  int countLiving() const {
    int count = -1;
    for (const auto& m : members) {
      if (!m) continue;
      if (count < 0) count = 0;
      if (m->exists && m->alive) ++count;
    }
    return count;
  }
  int countDead() const {
    int count = -1;
    for (const auto& m : members) {
      if (!m) continue;
      if (count < 0) count = 0;
      if (!m->alive) ++count;
    }
    return count;
  }

  // Tests `exists`, not `alive`, so the result can differ from getFirstDead().
  Ptr getFirstAvailable() const {
    for (const auto& m : members)
      if (m && !m->exists) return m;
    return nullptr;
  }
  int getFirstNull() const {
    for (int i = 0; i < length(); ++i)
      if (!members[i]) return i;
    return -1;
  }
  Ptr getFirstExisting() const {
    for (const auto& m : members)
      if (m && m->exists) return m;
    return nullptr;
  }
  Ptr getFirstAlive() const {
    for (const auto& m : members)
      if (m && m->exists && m->alive) return m;
    return nullptr;
  }
  Ptr getFirstDead() const {
    for (const auto& m : members)
      if (m && !m->alive) return m;
    return nullptr;
  }

  // Hands out a dead member (revived, not reset) or makes a new one.
  Ptr recycle(const std::function<Ptr()>& factory, bool revive = true) {
    // A limited group first grows to maxSize, even if it has dead members, and then hands out its
    // slots in rotation: with 3 slots, 0, 1, 2, 0. The member handed out may still be in use, and
    // the result is null if that slot is empty.
    if (maxSize > 0) {
      if (length() < maxSize) return add(factory());
      Ptr m = members[marker_ % members.size()];
      marker_ = (marker_ + 1) % members.size();
      if (m && revive) m->revive();
      return m;
    }
    if (Ptr m = getFirstAvailable()) {
      if (revive) m->revive();
      return m;
    }
    return add(factory());
  }

  // Stable sort with the framework's comparator convention.
  template <typename Fn>
  void sort(Fn fn, int order = FlxSort::ASCENDING) {
    // The comparator also receives empty slots, so one that dereferences both arguments, as byY
    // does, needs a group without holes.
    std::stable_sort(members.begin(), members.end(),
                     [&](const Ptr& a, const Ptr& b) { return fn(order, a, b) < 0; });
  }

 private:
  size_t marker_ = 0;
};

using FlxGroup = FlxTypedGroup<FlxBasic>;
