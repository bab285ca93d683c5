/*
 * Runs the game's sound frame by frame: update opens the frame on the sound system, hands it the
 * master gain, updates the music and the list, clears out destroyed sounds and then looks at the
 * volume keys. New sounds come from load or playMusic, which fetch data through the shared cache
 * and put the sound in a group. The sound system is made on first request, and a sound that loads
 * data takes its own reference to it.
 */
#include "sound/FlxSoundFrontEnd.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Workers.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "sound/SoundSystem.h"

FlxSoundFrontEnd::FlxSoundFrontEnd()
    : volumeUpKeys{FlxKey::PLUS, FlxKey::NUMPADPLUS},
      volumeDownKeys{FlxKey::MINUS, FlxKey::NUMPADMINUS},
      muteKeys{FlxKey::ZERO, FlxKey::NUMPADZERO} {}

FlxSoundFrontEnd::~FlxSoundFrontEnd() = default;

std::shared_ptr<vexa::audio::SoundSystem> FlxSoundFrontEnd::systemPtr() {
  if (!system_) system_ = std::make_shared<vexa::audio::SoundSystem>();
  return system_;
}

void FlxSoundFrontEnd::close() {
  // Tests system_ directly, as system() would start the machinery just to close it.
  if (system_) system_->close();
}

void FlxSoundFrontEnd::setSystem(std::shared_ptr<vexa::audio::SoundSystem> system) {
  system_ = std::move(system);
}

void FlxSoundFrontEnd::setVolume(double volume) {
  volume_.store(std::clamp(volume, 0.0, 1.0));
}

std::shared_ptr<const vexa::audio::SoundAsset> FlxSoundFrontEnd::cache(const std::string& id) {
  try {
    return cache_->get(id);
  } catch (const vexa::audio::SoundLoadError& e) {
    trace(e.what());
    return nullptr;
  }
}

bool FlxSoundFrontEnd::isCached(const std::string& id) const {
  return cache_->has(id);
}

void FlxSoundFrontEnd::clearCache() {
  cache_->clear();
}

vexa::Future<std::shared_ptr<const vexa::audio::SoundAsset>> FlxSoundFrontEnd::loadAsync(
    const std::string& id) {
  using AssetPtr = std::shared_ptr<const vexa::audio::SoundAsset>;
  if (auto hit = cache_->find(id)) return vexa::Future<AssetPtr>::withValue(hit);
  vexa::Promise<AssetPtr> promise;
  auto future = promise.future();
  // The worker holds the cache and the promise, not this, so it does not need the front end to be
  // alive when it finishes. A SoundLoadError is passed on as the future's error.
  vexa::startWorker([cache = cache_, id, promise] {
    try {
      promise.complete(cache->get(id));
    } catch (const vexa::audio::SoundLoadError& e) {
      promise.error(e.what());
    }
  });
  return future;
}

std::shared_ptr<FlxSound> FlxSoundFrontEnd::load(const std::string& id, double volume, bool looped,
                                                 std::shared_ptr<FlxSoundGroup> group,
                                                 bool autoDestroy, bool autoPlay,
                                                 std::function<void()> onComplete) {
  // Recycle a member that is done with, else make a new one.
  std::shared_ptr<FlxSound> sound;
  for (auto& m : list.members)
    if (m && !m->exists && !m->destroyed()) {
      sound = m;
      break;
    }
  if (!sound) sound = list.add(std::make_shared<FlxSound>());
  if (!id.empty()) sound->loadEmbedded(id, looped, autoDestroy, std::move(onComplete));
  // Comes after loading, which puts the volume back to 1.
  sound->setVolume(volume);
  (group ? group : defaultSoundGroup)->add(sound);
  if (autoPlay) sound->play();
  return sound;
}

std::shared_ptr<FlxSound> FlxSoundFrontEnd::play(const std::string& id, double volume, bool looped,
                                                 std::shared_ptr<FlxSoundGroup> group,
                                                 bool autoDestroy,
                                                 std::function<void()> onComplete) {
  return load(id, volume, looped, std::move(group), autoDestroy, true, std::move(onComplete));
}

void FlxSoundFrontEnd::playMusic(const std::string& id, double volume, bool looped,
                                 std::shared_ptr<FlxSoundGroup> group) {
  if (!music)
    music = std::make_shared<FlxSound>();
  else if (music->active)
    music->stop();
  music->loadEmbedded(id, looped);
  music->setVolume(volume);
  // Loading leaves persist alone, but a new object starts without it, and the destroy(false) of a
  // screen switch would then take the music.
  music->persist = true;
  (group ? group : defaultMusicGroup)->add(music);
  music->play();
}

void FlxSoundFrontEnd::toggleMuted() {
  // volume_ is untouched, so unmuting brings back the old level.
  muted = !muted.load();
  showSoundTray(true);
}

void FlxSoundFrontEnd::changeVolume(double amount) {
  // Either volume key ends the mute, also when turning down. At 0.95 a step of 0.1 is clamped to
  // 1.
  muted = false;
  setVolume(getVolume() + amount);
  showSoundTray(amount > 0);
}

void FlxSoundFrontEnd::showSoundTray(bool up) {
  if (soundTrayEnabled) soundTray.show(up);
}

void FlxSoundFrontEnd::loadSavedPrefs() {
  const auto& data = FlxG::save.data;
  if (!data.is_object()) return;
  // The volume display writes these same keys. A missing value, or one of another type, leaves the
  // current setting.
  if (auto it = data.find("volume"); it != data.end() && it->is_number())
    setVolume(it->get<double>());
  if (auto it = data.find("mute"); it != data.end() && it->is_boolean()) muted = it->get<bool>();
}

void FlxSoundFrontEnd::forEachSound(
    const std::function<void(const std::shared_ptr<FlxSound>&)>& fn) {
  if (music) fn(music);
  // A copy, since fn may lead to sounds being added or removed; it also keeps each sound alive
  // until the loop is over.
  auto members = list.members;
  for (auto& s : members)
    if (s) fn(s);
}

void FlxSoundFrontEnd::dropDestroyed() {
  std::erase_if(list.members, [](const auto& s) { return s && s->destroyed(); });
  if (music && music->destroyed()) music = nullptr;
}

void FlxSoundFrontEnd::update(double elapsed) {
  auto& sys = system();
  sys.beginFrame();
  // The keys are read further down, so a change made there reaches the mixer in the next update.
  sys.mixer().setMasterGain(muted ? 0.0f : static_cast<float>(getVolume()));
  if (music && music->active) music->update(elapsed);
  if (list.active) list.update(elapsed);
  dropDestroyed();

  if (FlxG::keys.enabled) {
    // At most one key action per update: mute goes before up, and up before down.
    if (FlxG::keys.anyJustReleased(muteKeys))
      toggleMuted();
    else if (FlxG::keys.anyJustReleased(volumeUpKeys))
      changeVolume(0.1);
    else if (FlxG::keys.anyJustReleased(volumeDownKeys))
      changeVolume(-0.1);
  }
}

void FlxSoundFrontEnd::onStateSwitch() {
  destroy(false);
}

void FlxSoundFrontEnd::pause() {
  forEachSound([](const auto& s) {
    if (s->exists) s->onFocusLost();
  });
}

void FlxSoundFrontEnd::resume() {
  forEachSound([](const auto& s) {
    if (s->exists) s->onFocus();
  });
}

void FlxSoundFrontEnd::resetToDefaults() {
  destroy(true);
  music = nullptr;
  list.clear();
  list.active = true;
  defaultMusicGroup = std::make_shared<FlxSoundGroup>();
  defaultSoundGroup = std::make_shared<FlxSoundGroup>();
  muted = false;
  setVolume(1);
  soundTrayEnabled = true;
  // The constructor is the one place that lists the default keys, so a throwaway front end
  // supplies them. It starts no machinery, as that waits for systemPtr().
  const FlxSoundFrontEnd fresh;
  volumeUpKeys = fresh.volumeUpKeys;
  volumeDownKeys = fresh.volumeDownKeys;
  muteKeys = fresh.muteKeys;
  soundTray = FlxSoundTray();
  clearCache();
  // A sound still held elsewhere may keep the old system alive through its own pointer; the next
  // systemPtr() makes a new one.
  system_ = nullptr;
}

void FlxSoundFrontEnd::destroy(bool forceDestroy) {
  forEachSound([&](const auto& s) {
    if (forceDestroy || !s->persist) s->destroy();
  });
  dropDestroyed();
}
