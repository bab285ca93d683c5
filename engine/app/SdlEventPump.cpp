/*
 * Turns SDL events into the stage's own events. The pump empties the queue and gives each event to
 * dispatchSdlEvent(), which fills a key, mouse or controller record and calls the matching stage
 * dispatcher, so listeners run inside the pump. A false result means quit or close and travels
 * through the window's pumpEvents() to the application's frame, which then quits.
 */
#include "app/SdlEventPump.h"

#include <SDL2/SDL.h>

#include "app/Stage.h"
#include "input/FlxKey.h"

namespace {
KeyEvent keyEvent(const SDL_KeyboardEvent& k) {
  KeyEvent e;
  // `sym` follows the keyboard layout; it does not name a physical key position.
  e.keyCode = flxKeyFromSdl(k.keysym.sym);
  e.sdlKey = k.keysym.sym;
  e.repeat = k.repeat != 0;
  e.shift = (k.keysym.mod & KMOD_SHIFT) != 0;
  e.ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
  e.alt = (k.keysym.mod & KMOD_ALT) != 0;
  return e;
}

// SDL numbers buttons 1 left, 2 middle, 3 right; ours are 0, 1, 2.
int buttonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_MIDDLE:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    default:
      // Marks buttons without a number here, such as side buttons; the dispatcher drops them.
      return -1;
  }
}

// The static makes this run on the first call only. A failure is not retried, and the pump carries
// on with the other events.
void ensureControllers() {
  // Opening the subsystem also reports the pads already plugged in.
  static bool started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  (void)started;
}
}  // namespace

bool dispatchSdlEvent(Stage& stage, const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      stage.dispatchKeyDown(keyEvent(ev.key));
      break;
    case SDL_KEYUP:
      stage.dispatchKeyUp(keyEvent(ev.key));
      break;
    case SDL_TEXTINPUT:
      stage.dispatchText(ev.text.text);
      break;
    case SDL_MOUSEMOTION: {
      MouseEvent m;
      m.x = ev.motion.x;
      m.y = ev.motion.y;
      stage.dispatchMouseMove(m);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseEvent m;
      m.x = ev.button.x;
      m.y = ev.button.y;
      m.button = buttonOf(ev.button.button);
      if (m.button < 0) break;
      if (ev.type == SDL_MOUSEBUTTONDOWN)
        stage.dispatchMouseDown(m);
      else
        stage.dispatchMouseUp(m);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Starts from the last pointer position the stage recorded, so wheel listeners also learn
      // where the pointer is.
      MouseEvent m = stage.lastMouse;
      int delta = ev.wheel.y;
      // Flipped scrolling arrives with its sign reversed; a flipped -1 becomes 1, so listeners see
      // one convention.
      if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      // A purely horizontal scroll has y = 0 and is not reported.
      if (delta == 0) break;
      m.wheel = delta;
      stage.dispatchMouseWheel(m);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      stage.dispatchControllerAdded(ev.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      stage.dispatchControllerRemoved(ev.cdevice.which);
      break;
    // The pads are polled every step as well; the events catch what is
    // pressed and let go again between two polls.
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      stage.dispatchControllerButton(
          {ev.cbutton.which, ev.cbutton.button, ev.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0});
      break;
    case SDL_CONTROLLERAXISMOTION:
      stage.dispatchControllerAxis({ev.caxis.which, ev.caxis.axis, ev.caxis.value});
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        // SDL sends this for resizes by the user and by the program alike, so the stage size
        // follows both.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          stage.dispatchResize(ev.window.data1, ev.window.data2);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          stage.dispatchFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          stage.dispatchFocus(false);
          break;
        // Closing the window ends the pump with the same result as a quit request.
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

bool pumpSdlEvents(Stage& stage) {
  // Must come before polling, as SDL reports no controller events until the subsystem is started.
  ensureControllers();
  SDL_Event ev;
  bool open = true;
  while (SDL_PollEvent(&ev))
    if (!dispatchSdlEvent(stage, ev)) open = false;
  return open;
}
