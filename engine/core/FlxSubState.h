#pragma once
// An overlay opened on top of a state; it closes itself with close().
#include <functional>
#include <memory>

#include "core/FlxState.h"

class FlxSubState : public FlxState {
 public:
  explicit FlxSubState(unsigned int bgColor = 0x00000000);

  std::function<void()> openCallback;
  std::function<void()> closeCallback;

  // Asks the parent to close this overlay (processed in a later step).
  void close();
  void draw() override;
  void destroy() override;

  std::weak_ptr<FlxState> parentState() const { return parent_; }
  unsigned int bgColor() const { return bgColor_; }
  void setOverlayBgColor(unsigned int color) { bgColor_ = color; }

 private:
  friend class FlxState;
  std::weak_ptr<FlxState> parent_;
  bool created_ = false;
  unsigned int bgColor_;
};
