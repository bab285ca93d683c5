#pragma once
// The test host: a game with no window, no GPU and a null sound device,
// stepped frame by frame with a fixed elapsed time. Tests press and
// release keys and mouse buttons between frames and read the current
// screen. The save slots live in a temporary folder of the harness's own,
// assets come from the built game folder (or Options::assetRoot), and
// trace lines are captured instead of printed. Every static of the engine
// and of the game is back at its start value when a harness is made and
// when it goes (core/StaticResets.h); a test sets the statics it needs
// after making its harness.
//
//   Harness h;
//   h.loadLibraries({"shared"});
//   h.start<MyState>();
//   h.stepUntil([&] { return h.is<OtherState>(); }, 600);
//   h.tap(FlxKey::ENTER);
//   auto& s = h.current<OtherState>();
//   EXPECT_TRUE(h.traced("starting caching.."));
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "app/HeadlessWindow.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "render/RecordingRenderer.h"

class Harness {
 public:
  struct Options {
    // The window, in pixels.
    int width = 1280;
    int height = 720;
    // The game area; 0 means the window's size.
    int gameWidth = 0;
    int gameHeight = 0;
    double zoom = 1;
    int framerate = 120;
    // Seconds each step() advances the clock by.
    double frameSeconds = 1.0 / 120.0;
    // The variable time step the game itself selects at start-up.
    bool fixedTimestep = false;
    // Where assets and manifests are read; none: the built game folder.
    std::optional<std::filesystem::path> assetRoot;
    // Where save slots go; none: a fresh temporary folder, removed after.
    std::optional<std::filesystem::path> saveRoot;
    // Seeds FlxG::random once the game started, for repeatable runs.
    std::optional<int> randomSeed;
    // Also print captured trace lines (handy while writing a test).
    bool echoTraces = false;
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Starts a game whose first screen comes from `factory`.
  void startWith(FlxGame::StateFactory factory);
  template <typename S, typename... Args>
  void start(Args... args) {
    startWith([=] { return std::make_shared<S>(args...); });
  }

  // Advances the clock by one frame time and runs a frame, `frames` times.
  void step(int frames = 1);
  // Steps until `done` holds (checked before each frame); false when
  // `maxFrames` ran out first.
  bool stepUntil(const std::function<bool()>& done, int maxFrames);
  // The same, pausing a moment of real time before each frame so that
  // worker threads (asset loads, a start-up worker) get on while the
  // harness clock stands still.
  bool settle(const std::function<bool()>& done, int maxFrames,
              std::chrono::microseconds pause = std::chrono::milliseconds(1));
  // Steps for the given seconds of game time.
  void stepSeconds(double seconds);

  // Registers "manifest/<name>.json" for each library that has no manifest
  // path yet and loads it at once (throws AssetError).
  void loadLibraries(std::initializer_list<std::string> names);

  // Keys by FlxKey code; the events reach the game at its next step.
  void press(int keyCode);
  void release(int keyCode);
  // Press, one frame, release.
  void tap(int keyCode);
  // Press, `frames` frames, release.
  void hold(int keyCode, int frames);
  // Text from the platform's text input (what a focused field types); the
  // keys themselves are not pressed.
  void typeText(const std::string& utf8);

  // The mouse, in window pixels; buttons 0 left, 1 middle, 2 right.
  void moveMouse(double x, double y);
  void mouseDown(int button = 0);
  void mouseUp(int button = 0);
  // Move there, press, one frame, release.
  void click(double x, double y, int button = 0);
  // Wheel notches (positive: away from the user).
  void wheel(int delta);

  // A virtual pad in the next free slot; drive it with setButton/setAxis
  // between steps.
  FlxGamepad* connectGamepad();

  // Trace lines written since the harness started (or the last clear).
  // Workers may trace too: read the list once they are done, or use traced().
  const std::vector<std::string>& traces() const { return traces_->lines; }
  bool traced(std::string_view text) const;
  void clearTraces();

  template <typename S>
  bool is() const {
    return dynamic_cast<S*>(FlxG::state.get()) != nullptr;
  }
  template <typename S>
  S& current() const {
    auto* s = dynamic_cast<S*>(FlxG::state.get());
    if (!s) throw std::runtime_error("the current screen is not of the asked type");
    return *s;
  }

  // The alerts the game asked the window to show, oldest first.
  const std::vector<HeadlessWindow::Alert>& alerts() const;

  // What the cameras drew in the last frame (the headless renderer keeps it).
  const vexa::render::RecordedFrame& lastFrame() const;
  vexa::render::RecordingRenderer& renderer() const;

  Application& app() { return *app_; }
  FlxGame& game() { return *game_; }
  vexa::ManualClock& clock() { return *clock_; }
  const std::filesystem::path& saveRoot() const { return saveRoot_; }
  const Options& options() const { return options_; }
  long long framesRun() const { return framesRun_; }

 private:
  Options options_;
  std::shared_ptr<vexa::ManualClock> clock_;
  std::unique_ptr<Application> app_;
  std::shared_ptr<FlxGame> game_;
  long long framesRun_ = 0;
  std::filesystem::path saveRoot_;
  bool ownsSaveRoot_ = false;
  struct TraceLog {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<TraceLog> traces_;
  vexa::log::Sink previousSink_;
  MouseEvent mouse_;
};
