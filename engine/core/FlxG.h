#pragma once
// The framework's facade: the game's global facilities as static members
// (FlxG::keys, FlxG::sound, FlxG::cameras, FlxG::save, FlxG::random, ...)
// and the screen switch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FlxState.h"
#include "display/FlxBitmapFrontEnd.h"
#include "display/FlxCameraFrontEnd.h"
#include "input/FlxGamepadManager.h"
#include "input/FlxInputDeviceManager.h"
#include "input/FlxKeyboard.h"
#include "input/FlxMouse.h"
#include "save/FlxSave.h"
#include "sound/FlxSoundFrontEnd.h"
#include "tween/FlxTimerManager.h"
#include "tween/FlxTweenManager.h"
#include "util/FlxPoint.h"
#include "util/FlxRandom.h"

class DisplayObject;
class FlxGame;
class Stage;

class FlxG {
 public:
  static FlxGame* game;
  // The current screen.
  static FlxStatePtr state;

  // The game area in game pixels.
  static int width;
  static int height;
  static int initialWidth;
  static int initialHeight;
  static double initialZoom;

  // Seconds covered by the current step.
  static double elapsed;
  static double timeScale;
  static double maxElapsed;
  static bool fixedTimestep;
  static bool autoPause;
  static FlxRect worldBounds;

  static FlxKeyboard keys;
  static FlxMouse mouse;
  static FlxGamepadManager gamepads;
  static FlxInputDeviceManager inputs;
  static FlxSoundFrontEnd sound;
  static FlxCameraFrontEnd cameras;
  static FlxCameraPtr camera;
  static FlxBitmapFrontEnd bitmap;
  static FlxSave save;
  static FlxRandom random;
  static FlxTimerManager timers;
  static FlxTweenManager tweens;

  // Called just before the old screen is destroyed at a switch, after the
  // timers and tweens were cleared.
  static std::vector<std::function<void()>> preStateSwitch;

  static int updateFramerate();
  static void setUpdateFramerate(int fps);
  static int drawFramerate();
  static void setDrawFramerate(int fps);

  // Requests a switch to `next` at the start of the next step; the rest of
  // this frame still belongs to the current screen. Safe from any thread.
  static void switchState(FlxStatePtr next);
  static void resetState();
  static void resetGame();

  // Runs `task` on the main thread at the start of the next frame.
  static void runOnMain(std::function<void()> task);

  static Stage* stage();

  // Puts a display object on the game object's own list, over the game's
  // drawing and under the mouse cursor (the system cursor here, so at the
  // top, moved down by `indexModifier`); nothing without a game.
  static std::shared_ptr<DisplayObject> addChildBelowMouse(std::shared_ptr<DisplayObject> child,
                                                           int indexModifier = 0);
  // Takes it off that list again (nothing when it is not there).
  static void removeChild(const std::shared_ptr<DisplayObject>& child);

  // Opens a link in the browser, putting "http://" before one that does
  // not start with http:// or https://. False when the platform refused it.
  static bool openURL(const std::string& url, const std::string& target = "_blank");
  // The window's full-screen mode (false without a window).
  static bool getFullscreen();
  static void setFullscreen(bool fullscreen);

  // Resets every facility to its start-of-game state.
  static void reset();
  // Every static above back at its value before any game ran (the running
  // game's own `game` and `state` aside): no sounds, cameras, slot, inputs,
  // tweens or timers, full volume, not muted, a fresh random seed.
  static void resetStatics();
};
