/*
 * Shows the title art while the assets of the next song load, then switches to the target screen.
 * The first load is the songs library; whether it succeeds or fails, the per-song and library
 * loads follow, each adding a pending entry to one shared countdown next to an entry for the
 * minimum display time. The last entry to fire leaves the screen, unless the timeout started in
 * create gets there first. Both exits pass through one flag, so only the first of them switches.
 */
#include "shell/LoadingState.h"

#include <algorithm>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "tween/FlxTimer.h"

// --- MultiCallback ---------------------------------------------------------

std::shared_ptr<MultiCallback> MultiCallback::create(std::function<void()> callback,
                                                     std::optional<std::string> logId) {
  return std::make_shared<MultiCallback>(Key{}, std::move(callback), std::move(logId));
}

MultiCallback::MultiCallback(Key, std::function<void()> callback, std::optional<std::string> logId)
    : callback(std::move(callback)), logId(std::move(logId)) {}

std::function<void()> MultiCallback::add(const std::string& id) {
  // The running number keeps equal ids apart: adding "song:a" twice gives "0:song:a" and
  // "1:song:a", and each fires on its own.
  const std::string numberedId = std::to_string(length) + ":" + id;
  ++length;
  ++numRemaining;
  unfired.push_back(numberedId);
  // The returned function shares ownership of this object, which is why instances must be held by
  // a shared_ptr, as create makes them.
  return [self = shared_from_this(), numberedId] { self->fire(numberedId); };
}

void MultiCallback::fire(const std::string& numberedId) {
  // The id leaves the pending list on the first call, so a second call returns before the count is
  // touched and cannot end the wait early.
  auto it = std::find(unfired.begin(), unfired.end(), numberedId);
  if (it == unfired.end()) {
    log("already fired " + numberedId);
    return;
  }
  unfired.erase(it);
  fired.push_back(numberedId);
  --numRemaining;
  log("fired " + numberedId + ", " + std::to_string(numRemaining) + " remaining");
  // The final callback runs whenever the count drops to zero, so an add after that point starts a
  // new round that ends in another run.
  if (numRemaining == 0) {
    log("all callbacks fired");
    if (callback) callback();
  }
}

void MultiCallback::log(const std::string& msg) const {
  if (logId) trace(*logId + ": " + msg);
}

// --- LoadingState ----------------------------------------------------------

namespace {
std::string weekLibrary() {
  // Week 3 gives "week3"; week 0 or below gives "tutorial".
  return PlayState::storyWeek > 0 ? "week" + std::to_string(PlayState::storyWeek) : "tutorial";
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}
}  // namespace

LoadingState::LoadingState(FlxStatePtr target, bool stopMusic)
    : target(std::move(target)), stopMusic(stopMusic) {}

FlxStatePtr LoadingState::getNextState(FlxStatePtr target, bool stopMusic) {
  // The level is named before the target is handed back, so ids looked up afterwards search that
  // week's library first.
  Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
  if (stopMusic && FlxG::sound.music) FlxG::sound.music->stop();
  return target;
}

void LoadingState::loadAndSwitchState(FlxStatePtr target, bool stopMusic) {
  FlxG::switchState(getNextState(std::move(target), stopMusic));
}

std::string LoadingState::getSongPath() {
  return Paths::inst(PlayState::SONG.song());
}

std::string LoadingState::getVocalPath() {
  return Paths::voices(PlayState::SONG.song());
}

vexa::Future<Assets::LibraryPtr> LoadingState::initSongsManifest() {
  return Assets::loadLibrary("songs");
}

void LoadingState::create() {
  logo = std::make_shared<FlxSprite>(-150, -100);
  logo->setFrames(Paths::getSparrowAtlas("logoBumpin"));
  logo->antialiasing = true;
  logo->animation.addByPrefix("bump", "logo bumpin", 24);
  logo->animation.play("bump");
  logo->updateHitbox();

  gfDance = std::make_shared<FlxSprite>(FlxG::width * 0.4, FlxG::height * 0.07);
  gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
  // The left move is frame 30 followed by 0 to 14, the right one 15 to 29. Neither loops; beatHit
  // starts them again.
  std::vector<int> left = {30};
  for (int i = 0; i <= 14; ++i) left.push_back(i);
  std::vector<int> right;
  for (int i = 15; i <= 29; ++i) right.push_back(i);
  gfDance->animation.addByIndices("danceLeft", "gfDance", left, "", 24, false);
  gfDance->animation.addByIndices("danceRight", "gfDance", right, "", 24, false);
  gfDance->antialiasing = true;
  add(gfDance);
  add(logo);

  // The load and the timer can outlast the screen, so they hold it weakly; a call that comes after
  // it is gone finds null and does nothing.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  auto alive = [self] { return std::static_pointer_cast<LoadingState>(self.lock()); };
  initSongsManifest()
      .onComplete([alive](const Assets::LibraryPtr&) {
        if (auto screen = alive()) screen->startLoading();
      })
      .onError([alive](const std::string& message) {
        trace("could not load the library songs: ", message);
        if (auto screen = alive()) screen->startLoading();
      });
  // The clock starts here and not in startLoading, so the limit also covers a songs library that
  // never answers.
  FlxTimer::create()->start(LOAD_TIMEOUT, [alive](FlxTimer&) {
    if (auto screen = alive()) screen->giveUp();
  });
  // Unlike every other screen, this one skips the base create: the saved
  // frame-rate cap is not applied here and no transition is traced.
}

void LoadingState::startLoading() {
  // A songs library that arrives after the timeout has already switched must not start more loads,
  // and a second call must not replace a running countdown.
  if (callbacks || switched_) return;
  // The pending loads keep the callbacks alive past this screen; the
  // screen itself may be gone by the time the last one fires.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  callbacks = MultiCallback::create([self] {
    if (auto screen = std::static_pointer_cast<LoadingState>(self.lock())) screen->onLoad();
  });
  // Added before the loads and fired only by the timer started at the end, this entry keeps the
  // count above zero while loads are still being registered, even if one of them completes at
  // once.
  auto introComplete = callbacks->add("introComplete");
  checkLoadSong(getSongPath());
  if (PlayState::SONG.needsVoices()) checkLoadSong(getVocalPath());
  checkLibrary("shared");
  checkLibrary(weekLibrary());

  FlxG::camera->fade(FlxG::camera->bgColor, FADE_TIME, true);
  // With a fade of 0.5 s and a minimum of 1 s, the screen stays for at least 1.5 s from here,
  // unless the timeout cuts in.
  FlxTimer::create()->start(FADE_TIME + MIN_TIME, [introComplete](FlxTimer&) { introComplete(); });
}

std::function<void(const std::string&)> LoadingState::failureHandler(const std::string& what,
                                                                     std::function<void()> done) {
  // A failed load is reported and counts as done: the target screen meets
  // the missing asset itself and says so.
  return [what, done](const std::string& message) {
    trace("could not load ", what, ": ", message);
    done();
  };
}

void LoadingState::checkLoadSong(const std::string& path) {
  // A cached track adds no entry, so the countdown does not wait for it.
  if (FlxG::sound.isCached(path)) return;
  auto done = callbacks->add("song:" + path);
  FlxG::sound.loadAsync(path)
      .onComplete([done](const auto&) { done(); })
      .onError(failureHandler(path, done));
}

void LoadingState::checkLibrary(const std::string& library) {
  trace(Assets::hasLibrary(library) ? "true" : "false");
  if (Assets::getLibrary(library)) return;
  if (!Assets::libraryPath(library)) throw AssetError("Missing library: " + library);
  auto done = callbacks->add("library:" + library);
  Assets::loadLibrary(library)
      .onComplete([done](const Assets::LibraryPtr&) { done(); })
      .onError(failureHandler("library " + library, done));
}

void LoadingState::giveUp() {
  // The timer is not cancelled by a normal switch, so it can still fire here afterwards.
  if (switched_) return;
  trace("still waiting after ", LOAD_TIMEOUT,
        " s, going on without: ", callbacks ? joined(callbacks->getUnfired()) : "songs");
  onLoad();
}

void LoadingState::onLoad() {
  // After a timeout, late loads still fire their entries and can reach this point; the flag keeps
  // them from switching a second time.
  if (switched_) return;
  switched_ = true;
  if (stopMusic && FlxG::sound.music) FlxG::sound.music->stop();
  FlxG::switchState(target);
}

void LoadingState::update(double elapsed) {
  MusicBeatState::update(elapsed);
}

void LoadingState::beatHit() {
  MusicBeatState::beatHit();
  logo->animation.play("bump");
  // The flag flips before it is read: it starts false, so the first beat plays "danceRight" and
  // the next "danceLeft".
  danceLeft = !danceLeft;
  gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");
}

void LoadingState::destroy() {
  MusicBeatState::destroy();
  // Only this screen's share is dropped; loads still running keep the countdown alive through
  // their own functions.
  callbacks = nullptr;
}
