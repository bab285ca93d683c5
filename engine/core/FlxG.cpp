/*
 * Holds the storage of the global facilities and forwards requests to the running game, its stage
 * or the window. The FlxGame constructor sets `game` and its destructor clears it, so outside that
 * span the forwarding calls do nothing or return a default. Screen switches and resets are only
 * recorded through here; FlxGame carries them out in a later step.
 */
#include "core/FlxG.h"

#include "app/Application.h"
#include "app/Stage.h"
#include "base/MainThread.h"
#include "core/FlxGame.h"
#include "util/FlxRegex.h"

FlxGame* FlxG::game = nullptr;
// Statics are destroyed in reverse order, so a screen still held here at exit would outlive the
// managers defined below; FlxGame::endState() empties it before that.
FlxStatePtr FlxG::state;
int FlxG::width = 1280;
int FlxG::height = 720;
int FlxG::initialWidth = 1280;
int FlxG::initialHeight = 720;
double FlxG::initialZoom = 1;
double FlxG::elapsed = 0;
double FlxG::timeScale = 1;
double FlxG::maxElapsed = 0.1;
bool FlxG::fixedTimestep = true;
bool FlxG::autoPause = true;
FlxRect FlxG::worldBounds;

FlxKeyboard FlxG::keys;
FlxMouse FlxG::mouse;
FlxGamepadManager FlxG::gamepads;
FlxInputDeviceManager FlxG::inputs;
FlxSoundFrontEnd FlxG::sound;
FlxCameraFrontEnd FlxG::cameras;
FlxCameraPtr FlxG::camera;
FlxBitmapFrontEnd FlxG::bitmap;
FlxSave FlxG::save;
FlxRandom FlxG::random;
FlxTimerManager FlxG::timers;
FlxTweenManager FlxG::tweens;
std::vector<std::function<void()>> FlxG::preStateSwitch;

int FlxG::updateFramerate() {
  return game ? game->updateFramerate : 60;
}

void FlxG::setUpdateFramerate(int fps) {
  if (game && fps > 0) game->updateFramerate = fps;
}

int FlxG::drawFramerate() {
  return game ? game->drawFramerate : 60;
}

// The stage has its own copy of the rate, so it must be told as well as the game.
void FlxG::setDrawFramerate(int fps) {
  if (!game || fps <= 0) return;
  game->drawFramerate = fps;
  if (Stage* s = stage()) s->setFrameRate(fps);
}

void FlxG::switchState(FlxStatePtr next) {
  if (!game || !next) return;
  game->requestState(std::move(next));
}

void FlxG::resetState() {
  if (game) game->requestResetState();
}

void FlxG::resetGame() {
  if (game) game->requestResetGame();
}

void FlxG::runOnMain(std::function<void()> task) {
  vexa::mainThreadQueue().post(std::move(task));
}

Stage* FlxG::stage() {
  return game ? game->stage() : nullptr;
}

// The index counts from the top: with 3 children, a modifier of 0 appends at 3 and -1 inserts at
// 2, under the topmost child. The child is returned even when nothing was added.
std::shared_ptr<DisplayObject> FlxG::addChildBelowMouse(std::shared_ptr<DisplayObject> child,
                                                        int indexModifier) {
  if (game && child) game->addChildAt(child, game->numChildren() + indexModifier);
  return child;
}

void FlxG::removeChild(const std::shared_ptr<DisplayObject>& child) {
  if (game && child && child->parent() == game) game->removeChild(child);
}

bool FlxG::openURL(const std::string& url, const std::string& target) {
  static const FlxRegex scheme("^https?://");
  return Lib::getURL(scheme.match(url) ? url : "http://" + url, target);
}

bool FlxG::getFullscreen() {
  auto* app = Application::current;
  return app && app->hasWindow() && app->window().fullscreen();
}

void FlxG::setFullscreen(bool fullscreen) {
  auto* app = Application::current;
  if (app && app->hasWindow()) app->window().setFullscreen(fullscreen);
}

void FlxG::resetStatics() {
  width = 1280;
  height = 720;
  initialWidth = 1280;
  initialHeight = 720;
  initialZoom = 1;
  elapsed = 0;
  timeScale = 1;
  maxElapsed = 0.1;
  fixedTimestep = true;
  autoPause = true;
  worldBounds = FlxRect();
  timers.clear();
  tweens.clear();
  preStateSwitch.clear();
  keys = FlxKeyboard();
  mouse = FlxMouse();
  gamepads.resetToDefaults();
  inputs = FlxInputDeviceManager();
  sound.resetToDefaults();
  cameras.resetToDefaults();
  camera = nullptr;
  bitmap.reset();
  save.destroy();
  save.name.clear();
  save.path.clear();
  random = FlxRandom();
}

// Narrower than resetStatics(): the game size, save slot, cameras, timers and tweens are left
// alone. When a game restarts, the screen switch that follows clears the timers and tweens.
void FlxG::reset() {
  random.resetInitialSeed();
  bitmap.reset();
  inputs.reset();
  sound.destroy(true);
  autoPause = true;
  fixedTimestep = true;
  timeScale = 1;
  elapsed = 0;
  maxElapsed = 0.1;
  // A margin of 10 pixels on each side: a 1280x720 game gets x and y of -10 and a size of
  // 1300x740.
  worldBounds.set(-10, -10, width + 20, height + 20);
}
