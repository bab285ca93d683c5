#pragma once
// The hand-over of every screen switch into play, menus, cutscenes and the
// editor (getNextState: names the week's asset level, stops the music when
// asked, returns the target), and a loading screen that makes sure the
// current song's tracks and the shared and week libraries are loaded, stays
// up at least its intro time, and then switches to its target. Every load
// has an error path and the screen gives up waiting after LOAD_TIMEOUT, so
// it always switches in the end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "beat/MusicBeatState.h"
#include "util/Future.h"

class FlxSprite;

// Gathers one-shot completion callbacks and runs a final callback each time
// the last pending one fires. The fire-once functions it hands out keep it
// alive, so the final callback still runs after its owner has let go.
class MultiCallback : public std::enable_shared_from_this<MultiCallback> {
 public:
  static std::shared_ptr<MultiCallback> create(std::function<void()> callback,
                                               std::optional<std::string> logId = std::nullopt);

  std::function<void()> callback;
  // Prefix of every log line; none: no logging.
  std::optional<std::string> logId;
  // Callbacks added so far (numbers the ids); never decreases.
  int length = 0;
  int numRemaining = 0;
  // Pending numbered ids ("<n>:<id>") in the order they were added.
  std::vector<std::string> unfired;
  std::vector<std::string> fired;

  // Registers a pending callback and returns its fire-once function.
  std::function<void()> add(const std::string& id = "untitled");
  std::vector<std::string> getFired() const { return fired; }
  std::vector<std::string> getUnfired() const { return unfired; }
  void log(const std::string& msg) const;

 private:
  struct Key {};

 public:
  MultiCallback(Key, std::function<void()> callback, std::optional<std::string> logId);

 private:
  void fire(const std::string& numberedId);
};

class LoadingState : public MusicBeatState {
 public:
  // Least time the screen stays up after its fade-in, in seconds.
  static constexpr double MIN_TIME = 1.0;
  static constexpr double FADE_TIME = 0.5;
  // Loads still pending this long after the start are given up on.
  static constexpr double LOAD_TIMEOUT = 20.0;

  LoadingState(FlxStatePtr target, bool stopMusic);

  FlxStatePtr target;
  bool stopMusic = false;
  std::shared_ptr<MultiCallback> callbacks;
  std::shared_ptr<FlxSprite> logo;
  std::shared_ptr<FlxSprite> gfDance;
  bool danceLeft = false;

  static FlxStatePtr getNextState(FlxStatePtr target, bool stopMusic = false);
  static void loadAndSwitchState(FlxStatePtr target, bool stopMusic = false);
  static std::string getSongPath();
  static std::string getVocalPath();
  static vexa::Future<Assets::LibraryPtr> initSongsManifest();

  void create() override;
  void update(double elapsed) override;
  void beatHit() override;
  void destroy() override;

  void checkLoadSong(const std::string& path);
  void checkLibrary(const std::string& library);
  void onLoad();

 private:
  void startLoading();
  // The fire-once function of `id`, also run (after a trace) when the load fails.
  std::function<void(const std::string&)> failureHandler(const std::string& what,
                                                         std::function<void()> done);
  void giveUp();
  bool switched_ = false;
};
