#pragma once
// FlxG::sound: the music track, the list of effects, the sound cache, the
// master volume and mute with their keys (0, + and -, also on the keypad,
// acted on when released) and the volume display. The machinery behind it
// (mixer, device, decoder thread) starts on first use.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FlxGroup.h"
#include "sound/FlxSound.h"
#include "sound/FlxSoundGroup.h"
#include "sound/FlxSoundTray.h"
#include "sound/SoundCache.h"
#include "util/Future.h"

namespace vexa::audio {
class SoundSystem;
}

class FlxSoundFrontEnd {
 public:
  FlxSoundFrontEnd();
  ~FlxSoundFrontEnd();

  // The current music (playMusic reuses this object).
  std::shared_ptr<FlxSound> music;
  // Every sound the front end made, and any the game adds to be updated.
  FlxTypedGroup<FlxSound> list;
  std::shared_ptr<FlxSoundGroup> defaultMusicGroup = std::make_shared<FlxSoundGroup>();
  std::shared_ptr<FlxSoundGroup> defaultSoundGroup = std::make_shared<FlxSoundGroup>();
  // May be set from the start-up worker.
  std::atomic<bool> muted{false};
  bool soundTrayEnabled = true;
  std::vector<int> volumeUpKeys;
  std::vector<int> volumeDownKeys;
  std::vector<int> muteKeys;
  FlxSoundTray soundTray;

  // Clamped to 0..1; safe from any thread, heard from the next update on.
  double getVolume() const { return volume_.load(); }
  void setVolume(double volume);

  // Plays an effect (recycled from the list; destroyed at its end by default).
  std::shared_ptr<FlxSound> play(const std::string& id, double volume = 1, bool looped = false,
                                 std::shared_ptr<FlxSoundGroup> group = nullptr,
                                 bool autoDestroy = true, std::function<void()> onComplete = {});
  // The same without playing; an empty id gives an empty sound in the list.
  std::shared_ptr<FlxSound> load(const std::string& id = "", double volume = 1, bool looped = false,
                                 std::shared_ptr<FlxSoundGroup> group = nullptr,
                                 bool autoDestroy = false, bool autoPlay = false,
                                 std::function<void()> onComplete = {});
  // Replaces the current music at once (no cross-fade) and plays it; the
  // music survives screen switches.
  void playMusic(const std::string& id, double volume = 1, bool looped = true,
                 std::shared_ptr<FlxSoundGroup> group = nullptr);
  // The loaded sound of an id (decoding it the first time); null, with the
  // reason logged, when it is missing or unreadable. Safe from any thread.
  std::shared_ptr<const vexa::audio::SoundAsset> cache(const std::string& id);
  bool isCached(const std::string& id) const;
  // Forgets every cached sound (sounds playing keep theirs); for a new
  // asset root, such as the next test's.
  void clearCache();
  // Loads into the cache on a worker; the sound or the error message
  // arrives on the main thread (at once when it is cached already).
  vexa::Future<std::shared_ptr<const vexa::audio::SoundAsset>> loadAsync(const std::string& id);

  void toggleMuted();
  void changeVolume(double amount);
  void showSoundTray(bool up = false);
  // Reads the volume and mute kept in FlxG::save.
  void loadSavedPrefs();

  // The frame loop's calls.
  void update(double elapsed);
  void onStateSwitch();
  // Focus lost and regained: what the game had paused itself stays paused.
  void pause();
  void resume();
  // Destroys the non-persistent sounds (all with forceDestroy).
  void destroy(bool forceDestroy = false);
  // Back to the start: every sound and the music destroyed, nothing
  // cached, full volume, not muted, the default keys and volume display,
  // and new machinery at the next use.
  void resetToDefaults();

  vexa::audio::SoundSystem& system() { return *systemPtr(); }
  std::shared_ptr<vexa::audio::SoundSystem> systemPtr();
  // Tests put in machinery of their own (a capturing or buffered device);
  // sounds loaded before keep the old one.
  void setSystem(std::shared_ptr<vexa::audio::SoundSystem> system);
  // The end of the game: the machinery, when it was started, stops its
  // device and threads (see SoundSystem::close).
  void close();

 private:
  void forEachSound(const std::function<void(const std::shared_ptr<FlxSound>&)>& fn);
  void dropDestroyed();

  std::atomic<double> volume_{1};
  // Shared with loading workers, which may outlive a frame or the game.
  std::shared_ptr<vexa::audio::SoundCache> cache_ = std::make_shared<vexa::audio::SoundCache>();
  std::shared_ptr<vexa::audio::SoundSystem> system_;
};
