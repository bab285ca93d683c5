#pragma once
// One sound: an effect or a music track loaded by asset id (or file path),
// played, paused, moved and faded. Times are in milliseconds. `time` is the
// position the device has actually taken, read once per frame in the sound
// update (FlxG::sound.update) for the music and the sounds in FlxG::sound.list;
// hand-made sounds must be added to that list to be updated. A sound whose
// data is missing or broken logs why and stays silent: it never plays and
// never completes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/FlxBasic.h"
#include "tween/FlxTween.h"

namespace vexa::audio {
class SoundAsset;
class SoundSystem;
class Voice;
}  // namespace vexa::audio

class FlxSoundGroup;

class FlxSound : public FlxBasic {
 public:
  FlxSound();
  ~FlxSound() override;

  std::string name;
  bool looped = false;
  // Where a looped sound starts again (ms).
  double loopTime = 0;
  // Where playback ends (ms); none: the end of the data.
  std::optional<double> endTime;
  bool autoDestroy = false;
  // Survives screen switches.
  bool persist = false;
  // Runs at the end, and at every turn of a looped sound.
  std::function<void()> onComplete;
  // The running fade, if any (a global tween: a screen switch ends it).
  FlxTweenPtr fadeTween;

  FlxSound& loadEmbedded(const std::string& idOrPath, bool looped = false, bool autoDestroy = false,
                         std::function<void()> onComplete = {});
  // Loads data already at hand (the framework's own sounds).
  FlxSound& loadAsset(std::shared_ptr<const vexa::audio::SoundAsset> asset, bool looped = false,
                      bool autoDestroy = false, std::function<void()> onComplete = {});

  // A paused sound resumes; a playing one is left alone unless forced to
  // restart from the beginning.
  FlxSound& play(bool forceRestart = false, double startTime = 0,
                 std::optional<double> endTime = std::nullopt);
  FlxSound& pause();
  FlxSound& resume();
  // Stops and rewinds (and destroys an autoDestroy sound).
  FlxSound& stop();

  // The id or path of the data loaded; empty when none could be loaded.
  std::string assetId() const;

  double getTime() const { return time_; }
  // While playing the sound jumps there; otherwise the time is stored (a
  // paused sound resumes from it).
  void setTime(double ms);
  double getLength() const { return length_; }
  bool getPlaying() const { return playing_; }
  double getVolume() const { return volume_; }
  void setVolume(double volume);
  // -1 left, 0 centre, 1 right.
  double getPan() const { return pan_; }
  void setPan(double pan);
  // volume × the group's volume (the master volume comes on top).
  double getActualVolume() const;
  std::shared_ptr<FlxSoundGroup> getGroup() const { return group_.lock(); }

  // Plays the sound if it is not playing and fades its volume in; a fade
  // already running is cancelled first.
  FlxSound& fadeIn(double duration = 1, double from = 0, double to = 1,
                   TweenCallback onComplete = {});
  // Fades from the current volume; the sound keeps playing.
  FlxSound& fadeOut(double duration = 1, double to = 0, TweenCallback onComplete = {});

  // Focus handling: a sound the game had paused itself stays paused.
  void onFocusLost();
  void onFocus();

  void update(double elapsed) override;
  void destroy() override;
  const FieldTable& fields() const override;

 private:
  friend class FlxSoundGroup;
  void resetLoad();
  void init(bool looped, bool autoDestroy, std::function<void()> onComplete);
  void cleanup(bool destroySound, bool resetPosition = true);
  void startSound(double startMs, bool continuing);
  void stopped();
  void updateTransform();
  void applyLoop();
  double toFrames(double ms) const;
  double toMs(double frames) const;
  void reportStreamFailure();
  void startFade(double from, double to, double duration, TweenCallback onComplete);

  std::shared_ptr<vexa::audio::SoundSystem> system_;
  std::shared_ptr<const vexa::audio::SoundAsset> asset_;
  std::shared_ptr<vexa::audio::Voice> voice_;
  std::weak_ptr<FlxSoundGroup> group_;
  double time_ = 0;
  double length_ = 0;
  double volume_ = 1;
  double pan_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool alreadyPaused_ = false;
};

using FlxSoundPtr = std::shared_ptr<FlxSound>;
