/*
 * Ties one asset to one mixer voice and keeps the play, pause and position state around them.
 * Loading resets the sound and creates the voice, which startSound hands to the mixer with its
 * gain and loop range. From then on update reads back the heard position and fires onComplete.
 * Only startSound sets playing_, and it gives up without a voice, so a sound that failed to load
 * stays idle.
 */
#include "sound/FlxSound.h"

#include <algorithm>

#include "base/Log.h"
#include "core/FlxG.h"
#include "sound/FlxSoundGroup.h"
#include "sound/SoundAsset.h"
#include "sound/SoundStream.h"
#include "sound/SoundSystem.h"

using vexa::audio::SoundLoadError;

FlxSound::FlxSound() {
  // Nothing to play until something is loaded.
  exists = false;
  active = false;
  visible = false;
}

FlxSound::~FlxSound() {
  if (voice_ && system_) system_->mixer().stop(voice_, 0);
}

const FieldTable& FlxSound::fields() const {
  static const FieldTable table(
      &FlxBasic::fields(), {VEXA_FIELD_WITH(FlxSound, "volume", o.getVolume(), o.setVolume(v))});
  return table;
}

double FlxSound::toFrames(double ms) const {
  return asset_ ? ms * asset_->sampleRate() / 1000.0 : 0;
}

double FlxSound::toMs(double frames) const {
  return asset_ && asset_->sampleRate() > 0 ? frames * 1000.0 / asset_->sampleRate() : 0;
}

// Stops the old voice while system_ still names the system it was made on, as loadAsset may switch
// to another right after. The group, persist and a running fade are left as they were.
void FlxSound::resetLoad() {
  if (voice_ && system_) system_->mixer().stop(voice_, system_->reference());
  voice_.reset();
  asset_.reset();
  time_ = 0;
  length_ = 0;
  paused_ = false;
  playing_ = false;
  active = false;
  volume_ = 1;
  pan_ = 0;
  looped = false;
  loopTime = 0;
  endTime = 0.0;
  autoDestroy = false;
}

// Runs after the voice is made: the length comes from the asset, and the new voice needs the gain
// that resetLoad has put back to full. exists turns true even when loading failed.
void FlxSound::init(bool loop, bool destroyAtEnd, std::function<void()> complete) {
  looped = loop;
  autoDestroy = destroyAtEnd;
  onComplete = std::move(complete);
  exists = true;
  length_ = asset_ ? asset_->lengthMs() : 0;
  endTime = length_;
  updateTransform();
}

FlxSound& FlxSound::loadEmbedded(const std::string& idOrPath, bool loop, bool destroyAtEnd,
                                 std::function<void()> complete) {
  return loadAsset(FlxG::sound.cache(idOrPath), loop, destroyAtEnd, std::move(complete));
}

FlxSound& FlxSound::loadAsset(std::shared_ptr<const vexa::audio::SoundAsset> asset, bool loop,
                              bool destroyAtEnd, std::function<void()> complete) {
  if (destroyed_) return *this;
  resetLoad();
  if (asset) {
    try {
      system_ = FlxG::sound.systemPtr();
      voice_ = system_->createVoice(*asset);
      // Set only once createVoice has succeeded, so voice_ and asset_ are both there or both null;
      // applyLoop relies on that when it checks just the voice.
      asset_ = std::move(asset);
    } catch (const SoundLoadError& e) {
      trace(e.what());
      voice_.reset();
    }
  }
  init(loop, destroyAtEnd, std::move(complete));
  return *this;
}

std::string FlxSound::assetId() const {
  return asset_ ? asset_->id() : std::string();
}

void FlxSound::applyLoop() {
  if (!voice_) return;
  // The test is for presence, not value: an endTime of 0 gives end frame 0, while none means the
  // full length of the data.
  double end = endTime ? toFrames(*endTime) : static_cast<double>(asset_->frames());
  system_->mixer().setLoop(*voice_, looped, toFrames(loopTime), end);
}

void FlxSound::updateTransform() {
  if (!voice_) return;
  auto gain = static_cast<float>(getActualVolume());
  // Pan only lowers the far side: 0.5 gives left 0.5 and right 1, and -0.25 gives left 1 and right
  // 0.75.
  auto left = static_cast<float>(1.0 - std::max(pan_, 0.0));
  auto right = static_cast<float>(1.0 + std::min(pan_, 0.0));
  system_->mixer().setGain(*voice_, gain * left, gain * right);
}

double FlxSound::getActualVolume() const {
  auto group = group_.lock();
  return volume_ * (group ? group->getVolume() : 1.0);
}

void FlxSound::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  updateTransform();
}

void FlxSound::setPan(double pan) {
  pan_ = std::clamp(pan, -1.0, 1.0);
  updateTransform();
}

void FlxSound::startSound(double startMs, bool continuing) {
  if (!voice_) return;
  time_ = startMs;
  paused_ = false;
  updateTransform();
  applyLoop();
  auto& mixer = system_->mixer();
  if (continuing)
    mixer.continueFrom(voice_, toFrames(startMs), system_->reference());
  else
    mixer.start(voice_, toFrames(startMs));
  playing_ = true;
  active = true;
}

// A paused sound goes on from its stored time and ignores startTime, unless forceRestart has
// cleared the pause first. The end given here replaces endTime, also when it is none.
FlxSound& FlxSound::play(bool forceRestart, double startTime, std::optional<double> end) {
  if (!exists) return *this;
  if (forceRestart)
    cleanup(false, true);
  else if (playing_)
    return *this;
  endTime = end;
  if (paused_)
    resume();
  else
    startSound(startTime, false);
  return *this;
}

FlxSound& FlxSound::pause() {
  if (!playing_) return *this;
  // The mixer returns where the voice stopped, and resume starts from there. cleanup must keep
  // both that time and the pause flag, hence its second false.
  time_ = toMs(system_->mixer().stop(voice_, system_->reference()));
  paused_ = true;
  cleanup(false, false);
  return *this;
}

FlxSound& FlxSound::resume() {
  if (paused_) startSound(time_, true);
  return *this;
}

FlxSound& FlxSound::stop() {
  cleanup(autoDestroy, true);
  return *this;
}

void FlxSound::cleanup(bool destroySound, bool resetPosition) {
  if (destroySound) {
    destroy();
    return;
  }
  if (voice_ && playing_) system_->mixer().stop(voice_, system_->reference());
  playing_ = false;
  active = false;
  if (resetPosition) {
    time_ = 0;
    paused_ = false;
  }
}

void FlxSound::setTime(double ms) {
  if (playing_) {
    cleanup(false, true);
    startSound(ms, true);
  }
  time_ = ms;
}

void FlxSound::startFade(double from, double to, double duration, TweenCallback complete) {
  if (fadeTween) fadeTween->cancel();
  TweenOptions options;
  options.onComplete = std::move(complete);
  // The tween holds the sound weakly: the sound owns the tween, and a strong reference back would
  // keep both alive.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  fadeTween = FlxTween::num(from, to, duration, std::move(options), [self](double v) {
    auto sound = std::static_pointer_cast<FlxSound>(self.lock());
    if (sound && !sound->destroyed()) sound->setVolume(v);
  });
}

FlxSound& FlxSound::fadeIn(double duration, double from, double to, TweenCallback complete) {
  // Start quiet: the fade's first step comes only with the next update.
  setVolume(from);
  if (!playing_) play();
  startFade(from, to, duration, std::move(complete));
  return *this;
}

FlxSound& FlxSound::fadeOut(double duration, double to, TweenCallback complete) {
  startFade(volume_, to, duration, std::move(complete));
  return *this;
}

void FlxSound::onFocusLost() {
  // Noted before pause() sets paused_, or onFocus could not tell the game's own pause from this
  // one.
  alreadyPaused_ = paused_;
  pause();
}

void FlxSound::onFocus() {
  if (!alreadyPaused_) resume();
}

void FlxSound::reportStreamFailure() {
  auto stream = std::dynamic_pointer_cast<vexa::audio::SoundStream>(voice_->source());
  if (!stream) return;
  std::string failure = stream->takeFailure();
  if (!failure.empty()) trace(failure, "; the rest of it stays silent");
}

void FlxSound::update(double) {
  if (!playing_ || !voice_) return;
  auto heard = system_->mixer().read(*voice_, system_->reference());
  time_ = toMs(heard.source);
  reportStreamFailure();
  updateTransform();
  // stopped() calls onComplete itself, so a loop turn is only looked at when the sound has not
  // ended. Several turns within one update, say loops = 3, still give one call.
  if (heard.ended) {
    stopped();
  } else if (heard.loops > 0 && onComplete) {
    // A copy runs, since the callback may load or destroy this sound, which replaces or clears
    // onComplete while it is executing.
    auto callback = onComplete;
    callback();
  }
}

void FlxSound::stopped() {
  if (onComplete) {
    auto callback = onComplete;
    callback();
  }
  // The callback may have destroyed the sound, and then it must not be restarted.
  if (destroyed_ || !exists) return;
  if (looped) {
    cleanup(false);
    play(false, loopTime, endTime);
  } else {
    cleanup(autoDestroy);
  }
}

void FlxSound::destroy() {
  if (destroyed_) return;
  if (voice_ && system_) system_->mixer().stop(voice_, 0);
  voice_.reset();
  asset_.reset();
  onComplete = nullptr;
  playing_ = false;
  paused_ = false;
  active = false;
  if (fadeTween) {
    fadeTween->cancel();
    fadeTween.reset();
  }
  // The voice is gone by now, so the updateTransform that remove triggers returns at once.
  if (auto group = group_.lock())
    if (auto self = std::static_pointer_cast<FlxSound>(weak_from_this().lock()))
      group->remove(self);
  FlxBasic::destroy();
}
