#pragma once
// The window's stage: its size in window pixels, the frame-rate cap of the
// application loop, and the raw events that input devices listen to.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "app/DisplayObject.h"
#include "util/FlxSignal.h"

struct KeyEvent {
  int keyCode = -1;  // the framework's key code
  int sdlKey = 0;    // the platform key symbol
  bool repeat = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A game controller's button or axis, in SDL's numbers: which pad (its
// instance id), which button or axis, and 1 or 0 for a button, the axis
// position (-32768 to 32767) for an axis.
struct ControllerEvent {
  int instanceId = -1;
  int control = 0;
  int value = 0;
};

struct MouseEvent {
  double x = 0;  // window pixels
  double y = 0;
  int button = 0;  // 0 left, 1 middle, 2 right
  int wheel = 0;
};

class Stage : public DisplayObject {
 public:
  Stage(int width, int height);

  int stageWidth;
  int stageHeight;

  // The loop's frame-rate cap; may be set from any thread.
  double frameRate() const { return frameRate_.load(); }
  void setFrameRate(double fps);

  template <typename Event>
  using Listeners = std::vector<std::function<void(const Event&)>>;
  Listeners<KeyEvent> keyDown;
  Listeners<KeyEvent> keyUp;
  Listeners<std::string> textInput;
  Listeners<MouseEvent> mouseDown;
  Listeners<MouseEvent> mouseUp;
  Listeners<MouseEvent> mouseMove;
  Listeners<MouseEvent> mouseWheel;
  std::vector<std::function<void()>> resized;
  std::vector<std::function<void(bool focused)>> focusChanged;
  // The window went full screen (true) or back to a window (false).
  std::vector<std::function<void(bool fullscreen)>> fullScreenChanged;
  // Game controllers: SDL's device index when added, its instance id when
  // removed.
  std::vector<std::function<void(int)>> controllerAdded;
  std::vector<std::function<void(int)>> controllerRemoved;
  Listeners<ControllerEvent> controllerButton;
  Listeners<ControllerEvent> controllerAxis;

  // The stage's own frame and resize events, in the manner of stage event
  // listeners: removable (also while they run). The frame event runs after
  // the display list entered the frame; the resize event after `resized`.
  FlxSignal enterFrameEvent;
  FlxSignal resizeEvent;

  MouseEvent lastMouse;

  void enterFrame(double elapsedMS) override;

  void dispatchKeyDown(const KeyEvent& e);
  void dispatchKeyUp(const KeyEvent& e);
  void dispatchText(const std::string& text);
  void dispatchMouseDown(const MouseEvent& e);
  void dispatchMouseUp(const MouseEvent& e);
  void dispatchMouseMove(const MouseEvent& e);
  void dispatchMouseWheel(const MouseEvent& e);
  void dispatchResize(int width, int height);
  void dispatchFocus(bool focused);
  void dispatchFullScreen(bool fullscreen);
  void dispatchControllerAdded(int deviceIndex);
  void dispatchControllerRemoved(int instanceId);
  void dispatchControllerButton(const ControllerEvent& e);
  void dispatchControllerAxis(const ControllerEvent& e);

 private:
  std::atomic<double> frameRate_{60.0};
};
