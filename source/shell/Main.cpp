/*
 * Builds the game object and the frame-rate counter once this display object reaches a stage,
 * sizing the game to fill that stage. Later calls for the frame rate go to the stage for the cap
 * and to the counter for the measured value.
 */
#include "shell/Main.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Application.h"
#include "app/Stage.h"
#include "shell/Init.h"

bool Main::watermarks = false;

void Main::resetStatics() {
  watermarks = false;
}

Main::GameArea Main::fitToStage(int stageWidth, int stageHeight, int gameWidth, int gameHeight) {
  // A 1920x1200 stage with a 1280x720 game has ratios 1.5 and 1.67; the smaller gives zoom 1.5 and
  // an area of 1280x800. Rounding up avoids an uncovered strip at the edge.
  const double ratioX = static_cast<double>(stageWidth) / gameWidth;
  const double ratioY = static_cast<double>(stageHeight) / gameHeight;
  const double zoom = std::min(ratioX, ratioY);
  return {zoom, static_cast<int>(std::ceil(stageWidth / zoom)),
          static_cast<int>(std::ceil(stageHeight / zoom))};
}

Main::Main() : initialState([] { return std::make_shared<Init>(); }) {}

void Main::main() {
  auto root = Lib::current();
  if (!root) throw std::logic_error("Main needs the application's display root");
  root->addChild(std::make_shared<Main>());
}

std::shared_ptr<Main> Main::current() {
  auto root = Lib::current();
  if (!root || root->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<Main>(root->getChildAt(0));
}

void Main::onAddedToStage() {
  init();
}

void Main::init() {
  // Being put on a stage again must not build a second game and counter.
  if (initialized_) return;
  initialized_ = true;
  setupGame();
}

void Main::setupGame() {
  Stage* s = targetStage();
  // A zoom set beforehand skips the fitting and keeps the game size as given. An empty stage is
  // skipped too, since it would lead to a division by zero.
  if (s && zoom == -1 && s->stageWidth > 0 && s->stageHeight > 0) {
    const GameArea area = fitToStage(s->stageWidth, s->stageHeight, gameWidth, gameHeight);
    zoom = area.zoom;
    gameWidth = area.width;
    gameHeight = area.height;
  }
  if (zoom <= 0) zoom = 1;
  game = std::make_shared<FlxGame>(gameWidth, gameHeight, initialState, zoom, framerate, framerate,
                                   skipSplash, startFullscreen);
  // On the stage, the game object starts: Init is built before the counter.
  addChild(game);
  fpsCounter = std::make_shared<FPS>(10, 3, 0xFFFFFF);
  addChild(fpsCounter);
}

Stage* Main::targetStage() const {
  if (Stage* s = stage()) return s;
  return Application::current ? &Application::current->stage() : nullptr;
}

void Main::setFPSCap(double cap) {
  // A cap of 0 (an absent save key) or less would mean an unpaced loop.
  if (!(cap > 0) || !std::isfinite(cap)) return;
  if (Stage* s = targetStage()) s->setFrameRate(cap);
}

double Main::getFPSCap() const {
  Stage* s = targetStage();
  return s ? s->frameRate() : 0;
}

double Main::getFPS() const {
  return fpsCounter ? fpsCounter->currentFPS() : 0;
}

void Main::changeFPSColor(std::uint32_t color) {
  if (fpsCounter) fpsCounter->setTextColor(color);
}
