#pragma once
// FlxG::mouse: the pointer against FlxG::camera (recomputed every input
// step from the last window position through the letterbox), the left,
// middle and right buttons with the shared input state machine, the wheel
// (the last event's notches, for one step) and the cursor's visibility.
#include <array>

#include "input/FlxInput.h"
#include "input/FlxInputDeviceManager.h"
#include "util/FlxPoint.h"

class FlxBasic;
class FlxCamera;
class Stage;

class FlxMouse : public FlxInputManager {
 public:
  static constexpr int LEFT = 0;
  static constexpr int MIDDLE = 1;
  static constexpr int RIGHT = 2;

  bool enabled = true;

  // World position on FlxG::camera (scroll factor 1), whole pixels.
  int x = 0;
  int y = 0;
  // Position on FlxG::camera's view, whole pixels.
  int screenX = 0;
  int screenY = 0;
  // Game pixels from the game area's top-left corner.
  int globalX = 0;
  int globalY = 0;
  // Notches of the last wheel event, for one step; 0 otherwise.
  int wheel = 0;
  // The position changed since the last step.
  bool justMoved = false;

  // Platform events, window pixels.
  void onMove(double windowX, double windowY);
  void onButtonDown(int button);
  void onButtonUp(int button);
  void onWheel(int delta);

  void update() override;
  // Buttons straight to RELEASED.
  void reset() override;
  void onFocus() override { reset(); }

  bool pressed() const { return buttons_[LEFT].pressed(); }
  bool justPressed() const { return buttons_[LEFT].justPressed(); }
  bool justReleased() const { return buttons_[LEFT].justReleased(); }
  bool released() const { return buttons_[LEFT].released(); }
  bool pressedMiddle() const { return buttons_[MIDDLE].pressed(); }
  bool justPressedMiddle() const { return buttons_[MIDDLE].justPressed(); }
  bool justReleasedMiddle() const { return buttons_[MIDDLE].justReleased(); }
  bool pressedRight() const { return buttons_[RIGHT].pressed(); }
  bool justPressedRight() const { return buttons_[RIGHT].justPressed(); }
  bool justReleasedRight() const { return buttons_[RIGHT].justReleased(); }
  bool checkStatus(int button, FlxInputState state) const;

  // The same as screenX/Y and x/y, unrounded, for any camera.
  FlxPoint getScreenPosition(const FlxCamera* camera = nullptr) const;
  FlxPoint getWorldPosition(const FlxCamera* camera = nullptr) const;
  // Whether the pointer is over the object on that camera (for a group:
  // over any existing member).
  bool overlaps(const FlxBasic& object, const FlxCamera* camera = nullptr) const;

  bool getVisible() const { return visible_; }
  void setVisible(bool visible);
  bool getUseSystemCursor() const { return useSystemCursor_; }
  void setUseSystemCursor(bool use);

 private:
  FlxPoint global() const;
  void applyCursor() const;

  std::array<FlxInput, 3> buttons_{};
  double windowX_ = 0;
  double windowY_ = 0;
  bool wheelUsed_ = false;
  bool visible_ = true;
  bool useSystemCursor_ = false;
};
