#pragma once
// The display list under the window: a root container whose children are
// entered every frame and rendered in order (later children on top). The
// game object and the frame-rate counter live here.
#include <memory>
#include <vector>

class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;

  void addChild(std::shared_ptr<DisplayObject> child);
  // At `index` among the children, clamped to the list (0 is drawn first).
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  void removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether `child` is this object or one of its descendants.
  bool contains(const DisplayObject* child) const;
  DisplayObject* parent() const { return parent_; }
  Stage* stage() const;

  // Once per frame, with the elapsed milliseconds since the last frame.
  virtual void enterFrame(double elapsedMS);
  // Draws this object and then its children.
  virtual void render();
  // The object has just been put under the stage.
  virtual void onAddedToStage() {}

 protected:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  DisplayObject* parent_ = nullptr;
  Stage* stage_ = nullptr;

 private:
  void attach(Stage* stage);
};
