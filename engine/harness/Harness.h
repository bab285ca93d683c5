#pragma once
// The test host: a game with no window, no GPU and a null sound device,
// stepped frame by frame with a fixed elapsed time. Tests press and
// release keys between frames and read the current screen.
//
//   Harness h;
//   h.start<MyState>();
//   h.stepUntil([&] { return h.is<OtherState>(); }, 600);
//   h.tap(FlxKey::ENTER);
//   auto& s = h.current<OtherState>();
#include <filesystem>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "core/Clock.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "render/RecordingRenderer.h"

class Harness {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    double zoom = 1;
    int framerate = 120;
    // Seconds each step() advances the clock by.
    double frameSeconds = 1.0 / 120.0;
    // The variable time step the game itself selects at start-up.
    bool fixedTimestep = false;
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
  // Steps for the given seconds of game time.
  void stepSeconds(double seconds);

  void press(int keyCode);
  void release(int keyCode);
  // Press, one frame, release.
  void tap(int keyCode);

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

  // What the cameras drew in the last frame (the headless renderer keeps it).
  const vexa::render::RecordedFrame& lastFrame() const;
  vexa::render::RecordingRenderer& renderer() const;

  Application& app() { return *app_; }
  FlxGame& game() { return *game_; }
  vexa::ManualClock& clock() { return *clock_; }
  const Options& options() const { return options_; }
  long long framesRun() const { return framesRun_; }

 private:
  Options options_;
  std::shared_ptr<vexa::ManualClock> clock_;
  std::unique_ptr<Application> app_;
  std::shared_ptr<FlxGame> game_;
  long long framesRun_ = 0;
};
