#pragma once
// Where the mixer's frames go. The SDL device pulls them on its own audio
// thread; the null device takes them as the engine's clock passes (the
// harness's manual clock in tests), on the main thread, through the same
// mixer. openSoundDevice picks one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/Mixer.h"

namespace vexa {
class Clock;
}

namespace vexa::audio {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual std::string name() const = 0;
  // Lets a clock-driven device take what it has come to need; a real device
  // runs by itself and does nothing here.
  virtual void pump() {}
};

class NullSoundDevice final : public SoundDevice {
 public:
  struct Options {
    // 0: frames are taken exactly as the clock passes them, so positions are
    // exact to the frame. Otherwise buffers of this size, one queued ahead,
    // as a sound card takes them.
    int bufferFrames = 0;
    // Receives every rendered buffer (tests listen here).
    std::function<void(const float* stereo, int frames)> capture;
  };

  explicit NullSoundDevice(std::shared_ptr<Mixer> mixer);
  NullSoundDevice(std::shared_ptr<Mixer> mixer, Options options);
  std::string name() const override { return "null"; }
  void pump() override;

 private:
  void renderUpTo(std::int64_t target, bool fixedBuffers);

  std::shared_ptr<Mixer> mixer_;
  Options options_;
  const Clock* clock_ = nullptr;
  double start_ = 0;  // clock time of device frame 0
  double last_ = 0;
  std::vector<float> buffer_;
};

class SdlSoundDevice final : public SoundDevice {
 public:
  // Throws std::runtime_error when no output can be opened.
  explicit SdlSoundDevice(std::shared_ptr<Mixer> mixer);
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
  std::string name() const override { return name_; }

 private:
  static void callback(void* self, unsigned char* stream, int bytes);

  std::shared_ptr<Mixer> mixer_;
  unsigned device_ = 0;
  std::string name_;
};

// The SDL device for a game with a window; the null device under the
// harness (a headless application), without an application, or when no
// audio output can be opened (the reason is logged).
std::unique_ptr<SoundDevice> openSoundDevice(const std::shared_ptr<Mixer>& mixer);

}  // namespace vexa::audio
