/*
 * Steps volume fades held in one list, at most one per sound. start() replaces the sound's fade,
 * and update() advances each by the elapsed time, sets the volume and calls back at the end.
 * Sounds are held weakly, with the raw pointer kept only as a key to compare.
 */
#include "sound/SoundFades.h"

#include <algorithm>

#include "sound/FlxSound.h"

namespace vexa::audio {

void SoundFades::start(const std::shared_ptr<FlxSound>& sound, double from, double to,
                       double duration, std::function<void()> onComplete) {
  cancel(sound.get());
  fades_.push_back({sound, sound.get(), from, to, duration, 0, std::move(onComplete)});
}

void SoundFades::cancel(const FlxSound* sound) {
  std::erase_if(fades_, [&](const Fade& f) { return f.key == sound; });
}

bool SoundFades::running(const FlxSound* sound) const {
  return std::any_of(fades_.begin(), fades_.end(), [&](const Fade& f) { return f.key == sound; });
}

void SoundFades::update(double elapsed) {
  std::erase_if(fades_, [](const Fade& f) {
    auto s = f.sound.lock();
    return !s || s->destroyed();
  });
  // Step the fades there are now; a callback may start or cancel others.
  std::vector<const FlxSound*> keys;
  // Keys are copied because a callback may change fades_ and invalidate its iterators; each fade
  // is looked up afresh, and one cancelled meanwhile is skipped.
  for (const auto& f : fades_) keys.push_back(f.key);
  for (const FlxSound* key : keys) {
    auto it =
        std::find_if(fades_.begin(), fades_.end(), [&](const Fade& f) { return f.key == key; });
    if (it == fades_.end() || it->duration <= 0) continue;
    it->elapsed += elapsed;
    bool done = it->elapsed >= it->duration;
    // From 1 to 0 over 2 s, 0.5 s gives 0.75; the last step takes the target itself, so overshoot
    // and rounding don't show.
    double value = done ? it->to : it->from + (it->to - it->from) * (it->elapsed / it->duration);
    auto sound = it->sound.lock();
    std::function<void()> callback;
    if (done) {
      // The fade leaves the list before its callback runs, so the callback can start a new fade on
      // the same sound without having it erased here.
      callback = std::move(it->onComplete);
      fades_.erase(it);
    }
    if (sound) sound->setVolume(value);
    if (callback) callback();
  }
}

}  // namespace vexa::audio
