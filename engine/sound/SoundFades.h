#pragma once
// Volume fades of sounds, stepped like one-shot linear tweens: the first
// step already includes its elapsed time, the last lands exactly on the
// target, a zero duration never runs, a new fade of a sound replaces its
// old one, and a screen switch drops them all without callbacks.
#include <functional>
#include <memory>
#include <vector>

class FlxSound;

namespace vexa::audio {

class SoundFades {
 public:
  void start(const std::shared_ptr<FlxSound>& sound, double from, double to, double duration,
             std::function<void()> onComplete);
  void cancel(const FlxSound* sound);
  bool running(const FlxSound* sound) const;
  void update(double elapsed);
  void clear() { fades_.clear(); }

 private:
  struct Fade {
    std::weak_ptr<FlxSound> sound;
    const FlxSound* key;
    double from, to, duration, elapsed;
    std::function<void()> onComplete;
  };
  std::vector<Fade> fades_;
};

}  // namespace vexa::audio
