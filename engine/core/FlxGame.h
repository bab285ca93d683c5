#pragma once
// The game object: owns the screen loop. Each frame it runs zero or more
// update steps (inputs, sound, timers, tweens, the screen, the cameras)
// and then draws the screen.
#include <functional>
#include <memory>
#include <mutex>

#include "app/DisplayObject.h"
#include "core/FlxState.h"

class FlxGame : public DisplayObject {
 public:
  using StateFactory = std::function<FlxStatePtr()>;

  FlxGame(int gameWidth, int gameHeight, StateFactory initialState, double zoom = 1,
          int updateFramerate = 60, int drawFramerate = 60, bool skipSplash = false,
          bool startFullscreen = false);
  ~FlxGame() override;

  int updateFramerate;
  int drawFramerate;

  // Milliseconds since the game started, as the frames measured them.
  int ticks() const { return static_cast<int>(totalMS_); }
  // Frames entered so far (the per-frame cache key of input actions).
  long long frameCount() const { return frameCount_; }
  bool focused() const { return focused_; }

  void onAddedToStage() override;
  void enterFrame(double elapsedMS) override;
  void render() override;

  // Thread-safe: the last request before the next step wins.
  void requestState(FlxStatePtr next);
  void requestResetState();
  void requestResetGame();
  FlxStatePtr requestedState() const;
  // Destroys the current screen, which joins any worker it started; there
  // is no screen after it (the end of the game).
  static void endState();

  void setFocus(bool focused);

 private:
  void step();
  void switchToRequested();
  void updateElapsed();
  void draw();

  StateFactory initialState_;
  bool startFullscreen_ = false;
  bool started_ = false;
  double totalMS_ = 0;
  double elapsedMS_ = 0;
  double accumulator_ = 0;
  long long frameCount_ = 0;
  bool focused_ = true;
  // The frame cap was lowered for the lost focus and is owed a restore.
  bool capLowered_ = false;

  mutable std::mutex requestMutex_;
  FlxStatePtr requested_;
  bool resetStateRequested_ = false;
  bool resetGameRequested_ = false;
};
