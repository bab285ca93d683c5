#include "harness/Harness.h"

#include <stdexcept>

#include "app/Fatal.h"
#include "app/HeadlessWindow.h"
#include "core/MainThread.h"

namespace {
void throwInstead(const std::string&) {}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options)
    : options_(options), clock_(std::make_shared<vexa::ManualClock>()) {
  vexa::setClock(clock_);
  vexa::setFatalHandler(&throwInstead);
  vexa::mainThreadQueue().clear();
  app_ = std::make_unique<Application>(true);
  WindowAttributes attributes;
  attributes.width = options_.width;
  attributes.height = options_.height;
  app_->createWindow(attributes);
}

Harness::~Harness() {
  if (game_) {
    app_->root()->removeChild(game_);
    game_.reset();
  }
  vexa::mainThreadQueue().clear();
  app_.reset();
  vexa::setFatalHandler(nullptr);
  vexa::setClock(nullptr);
}

void Harness::startWith(FlxGame::StateFactory factory) {
  game_ =
      std::make_shared<FlxGame>(options_.width, options_.height, std::move(factory), options_.zoom,
                                options_.framerate, options_.framerate, true, false);
  app_->root()->addChild(game_);
  FlxG::fixedTimestep = options_.fixedTimestep;
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->advance(options_.frameSeconds);
    app_->frame(options_.frameSeconds * 1000.0);
    ++framesRun_;
  }
}

bool Harness::stepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

void Harness::stepSeconds(double seconds) {
  int frames = static_cast<int>(seconds / options_.frameSeconds + 0.5);
  step(frames);
}

void Harness::press(int keyCode) {
  KeyEvent e;
  e.keyCode = keyCode;
  app_->stage().dispatchKeyDown(e);
}

void Harness::release(int keyCode) {
  KeyEvent e;
  e.keyCode = keyCode;
  app_->stage().dispatchKeyUp(e);
}

void Harness::tap(int keyCode) {
  press(keyCode);
  step();
  release(keyCode);
}

vexa::render::RecordingRenderer& Harness::renderer() const {
  return static_cast<HeadlessWindow&>(app_->window()).renderer();
}

const vexa::render::RecordedFrame& Harness::lastFrame() const {
  return renderer().lastFrame();
}
