/*
 * Runs a game under test control: the constructor resets the engine's statics, installs a manual
 * clock, a trace sink and storage folders, and opens the window. startWith then adds the game, and
 * step moves clock and application on together. Input calls only dispatch events to the stage, so
 * a step has to follow before the game acts on them. The destructor undoes the setup in an order
 * that matters, from worker threads to the log sink.
 */
#include "harness/Harness.h"

#include <stdlib.h>

#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/Fatal.h"
#include "app/HeadlessWindow.h"
#include "assets/Assets.h"
#include "base/MainThread.h"
#include "base/Workers.h"
#include "core/StaticResets.h"

namespace {
void throwInstead(const std::string&) {}

std::filesystem::path makeTempFolder() {
  // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
  // holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa-harness-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("could not create a temporary folder");
  return pattern;
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options)
    : options_(options),
      clock_(std::make_shared<vexa::ManualClock>()),
      traces_(std::make_shared<TraceLog>()) {
  // A test may fill FlxG::save.data before the game starts; the slot itself
  // is unbound so nothing reaches a real save folder.
  auto prefilled = std::move(FlxG::save.data);
  vexa::resetAllStatics();
  // Put back only now, as the reset returns the statics to their start values. The clock and
  // handler are installed after it for the same reason.
  FlxG::save.data = std::move(prefilled);
  vexa::setClock(clock_);
  vexa::setFatalHandler(&throwInstead);
  // Lines also reach a sink that was there before (a test's own capture).
  auto previous = std::make_shared<vexa::log::Sink>();
  *previous = vexa::log::setSink(
      [log = traces_, echo = options_.echoTraces, previous](const std::string& line) {
        {
          // The lock covers only the append, so an earlier sink that calls traced() does not block
          // on this mutex.
          std::lock_guard lock(log->mutex);
          log->lines.push_back(line);
        }
        // The old sink is known only once setSink returns, so it sits in a shared box that is
        // filled afterwards and may be empty until then.
        if (*previous) (*previous)(line);
        if (echo) std::cout << line << std::endl;
      });
  previousSink_ = *previous;
  if (options_.saveRoot) {
    saveRoot_ = *options_.saveRoot;
  } else {
    saveRoot_ = makeTempFolder();
    // Marks the folder for deletion in the destructor; a folder passed in the options is left
    // alone.
    ownsSaveRoot_ = true;
  }
  FlxSave::setStorageRoot(saveRoot_);
  Assets::setRoot(options_.assetRoot);
  app_ = std::make_unique<Application>(true);
  WindowAttributes attributes;
  attributes.width = options_.width;
  attributes.height = options_.height;
  app_->createWindow(attributes);
}

Harness::~Harness() {
  // A load still running would post into the next test's queue.
  vexa::waitForWorkers();
  // There is no game if startWith was never called.
  if (game_) {
    app_->root()->removeChild(game_);
    game_.reset();
  }
  // Cleared after the workers have finished, so none of them can add to it again.
  vexa::mainThreadQueue().clear();
  app_.reset();
  vexa::resetAllStatics();
  if (ownsSaveRoot_) {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(saveRoot_, ec);
  }
  vexa::log::setSink(std::move(previousSink_));
}

void Harness::startWith(FlxGame::StateFactory factory) {
  int gameWidth = options_.gameWidth > 0 ? options_.gameWidth : options_.width;
  int gameHeight = options_.gameHeight > 0 ? options_.gameHeight : options_.height;
  game_ = std::make_shared<FlxGame>(gameWidth, gameHeight, std::move(factory), options_.zoom,
                                    options_.framerate, options_.framerate, true, false);
  app_->root()->addChild(game_);
  // Set after the game is added, so that the option wins over the time step the game selects at
  // start-up.
  FlxG::fixedTimestep = options_.fixedTimestep;
  if (options_.randomSeed) FlxG::random.setInitialSeed(*options_.randomSeed);
}

void Harness::loadLibraries(std::initializer_list<std::string> names) {
  for (const auto& name : names) {
    // A path that is already registered is kept; otherwise "shared" maps to
    // "manifest/shared.json".
    if (!Assets::libraryPath(name)) Assets::setLibraryPath(name, "manifest/" + name + ".json");
    Assets::loadLibraryNow(name);
  }
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first so the frame sees the new time. It counts in seconds while frame takes
    // milliseconds: 1/120 s is passed as about 8.33.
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
  // One more check after the last frame, so a condition met by that frame still counts.
  return done();
}

bool Harness::settle(const std::function<bool()>& done, int maxFrames,
                     std::chrono::microseconds pause) {
  return stepUntil(
      [&] {
        std::this_thread::sleep_for(pause);
        return done();
      },
      maxFrames);
}

void Harness::stepSeconds(double seconds) {
  // Rounds to the nearest frame: at 1/120 s, 0.5 s gives 60 frames, and 0.004 s gives none.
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
  hold(keyCode, 1);
}

void Harness::hold(int keyCode, int frames) {
  press(keyCode);
  step(frames);
  release(keyCode);
}

void Harness::typeText(const std::string& utf8) {
  app_->stage().dispatchText(utf8);
}

vexa::render::RecordingRenderer& Harness::renderer() const {
  // The cast is unchecked and relies on the application's window being a HeadlessWindow.
  return static_cast<HeadlessWindow&>(app_->window()).renderer();
}

const std::vector<HeadlessWindow::Alert>& Harness::alerts() const {
  return static_cast<HeadlessWindow&>(app_->window()).alerts();
}

const vexa::render::RecordedFrame& Harness::lastFrame() const {
  return renderer().lastFrame();
}

// The position is remembered, so later button and wheel events happen where the mouse was last
// moved.
void Harness::moveMouse(double x, double y) {
  mouse_.x = x;
  mouse_.y = y;
  mouse_.wheel = 0;
  app_->stage().dispatchMouseMove(mouse_);
}

void Harness::mouseDown(int button) {
  mouse_.button = button;
  app_->stage().dispatchMouseDown(mouse_);
}

void Harness::mouseUp(int button) {
  mouse_.button = button;
  app_->stage().dispatchMouseUp(mouse_);
}

void Harness::click(double x, double y, int button) {
  moveMouse(x, y);
  mouseDown(button);
  step();
  // The release is dispatched after the frame, so the game reacts to it at the caller's next step.
  mouseUp(button);
}

void Harness::wheel(int delta) {
  // Works on a copy so the delta does not stay in the remembered mouse state.
  MouseEvent e = mouse_;
  e.wheel = delta;
  app_->stage().dispatchMouseWheel(e);
}

FlxGamepad* Harness::connectGamepad() {
  return FlxG::gamepads.connectVirtual();
}

bool Harness::traced(std::string_view text) const {
  std::lock_guard lock(traces_->mutex);
  for (const auto& line : traces_->lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void Harness::clearTraces() {
  std::lock_guard lock(traces_->mutex);
  traces_->lines.clear();
}
