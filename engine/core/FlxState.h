#pragma once
// A screen: a group that the game updates and draws, with at most one
// overlay (sub-state) open on top of it.
#include <functional>
#include <memory>

#include "core/FlxGroup.h"

class FlxSubState;

class FlxState : public FlxGroup {
 public:
  FlxState();
  ~FlxState() override;

  // Update the state while a sub-state is open.
  bool persistentUpdate = false;
  // Draw the state while a sub-state is open.
  bool persistentDraw = true;
  // Destroy a sub-state when it closes.
  bool destroySubStates = true;

  std::shared_ptr<FlxSubState> subState;

  // Builds the screen; runs once, on the main thread, at the switch.
  virtual void create();
  // Asked before the game switches to `next`; false refuses the switch.
  virtual bool switchTo(const std::shared_ptr<FlxState>& next);
  // A fresh screen of the same kind, for FlxG::resetState(); screens that
  // can be restarted override it.
  virtual std::shared_ptr<FlxState> newInstance() const { return nullptr; }
  virtual void onFocus() {}
  virtual void onFocusLost() {}
  // Called when the window is resized (stage size in window pixels).
  virtual void onResize(int /*width*/, int /*height*/) {}

  // Screens override these to pause and resume what they run.
  virtual void openSubState(std::shared_ptr<FlxSubState> sub);
  virtual void closeSubState();
  // Processes a pending open or close request.
  void resetSubState();

  void tryUpdate(double elapsed);
  void draw() override;
  void destroy() override;

  unsigned int getBgColor() const;
  void setBgColor(unsigned int color);

 private:
  std::shared_ptr<FlxSubState> requestedSubState_;
  bool requestSubStateReset_ = false;
};

using FlxStatePtr = std::shared_ptr<FlxState>;
