/*
 * Keeps a tree in which parents own their children and children point back with plain pointers.
 * Adding to a parent that has a stage passes the stage pointer down the new subtree, and frames
 * and drawing walk the children in list order.
 */
#include "app/DisplayObject.h"

#include <algorithm>

#include "app/Stage.h"

void DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
  addChildAt(std::move(child), numChildren());
}

void DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child) return;
  // Leaving the old parent first keeps the object in one list. If that parent is this object, the
  // list gets shorter, so the index is clamped afterwards: moving one of three children to index 3
  // inserts at 2.
  if (child->parent_) child->parent_->removeChild(child);
  child->parent_ = this;
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  if (Stage* s = stage()) child->attach(s);
}

void DisplayObject::removeChild(const std::shared_ptr<DisplayObject>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  (*it)->stage_ = nullptr;
  children_.erase(it);
}

std::shared_ptr<DisplayObject> DisplayObject::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

bool DisplayObject::contains(const DisplayObject* child) const {
  for (const DisplayObject* o = child; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Stage* DisplayObject::stage() const {
  return stage_;
}

void DisplayObject::attach(Stage* s) {
  stage_ = s;
  onAddedToStage();
  for (size_t i = 0; i < children_.size(); ++i) {
    // The added-to-stage hook may change the list, so the loop uses an index and holds its own
    // reference. Children added inside the hook are already attached, and the stage check below
    // keeps their hook from running twice.
    auto child = children_[i];
    if (child->stage_ != s) child->attach(s);
  }
}

void DisplayObject::enterFrame(double elapsedMS) {
  for (size_t i = 0; i < children_.size(); ++i) {
    // The local reference keeps the child alive even if it removes itself during its own update.
    auto child = children_[i];
    child->enterFrame(elapsedMS);
  }
}

void DisplayObject::render() {
  for (size_t i = 0; i < children_.size(); ++i) {
    auto child = children_[i];
    child->render();
  }
}
