#pragma once
// The running sound machinery behind FlxG::sound: the mixer, the device
// that takes its frames, the decoder thread of the streams, and the frame
// reference. Within one game frame every position is read, and every jump
// is made, at the device position taken when the frame's sound update began,
// so sounds read or moved in the same frame agree with each other.
#include <functional>
#include <memory>

#include "sound/Mixer.h"
#include "sound/SoundAsset.h"
#include "sound/SoundDevice.h"
#include "sound/StreamPrefetcher.h"

namespace vexa::audio {

class SoundSystem {
 public:
  using DeviceFactory = std::function<std::unique_ptr<SoundDevice>(const std::shared_ptr<Mixer>&)>;

  // With the device openSoundDevice picks.
  SoundSystem();
  explicit SoundSystem(const DeviceFactory& openDevice);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  Mixer& mixer() { return *mixer_; }
  SoundDevice& device() { return *device_; }

  // Start of a frame's sound update: the device takes its due, and the
  // frame's reference position is fixed.
  void beginFrame();
  // The device frame that positions are read and set at this frame.
  double reference();
  // A voice of the asset's data (a new stream for music); throws SoundLoadError.
  std::shared_ptr<Voice> createVoice(const SoundAsset& asset);
  // For the end of the game: the device and the decoder thread stop and
  // are waited for; a silent device takes their place, so sounds still
  // about play on to nothing.
  void close();

 private:
  std::shared_ptr<Mixer> mixer_;
  StreamPrefetcher prefetcher_;
  std::unique_ptr<SoundDevice> device_;  // last member: closed first
  double reference_ = 0;
  bool hasReference_ = false;
};

}  // namespace vexa::audio
