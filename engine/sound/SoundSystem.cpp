/*
 * Ties the mixer to an output device and to the thread that decodes streams ahead. beginFrame()
 * fixes one device position per game frame, which reference() hands out until the next one. Voices
 * come from createVoice(), which also registers streams for prefetching.
 */
#include "sound/SoundSystem.h"

#include "base/Clock.h"
#include "sound/SoundStream.h"

namespace vexa::audio {

SoundSystem::SoundSystem() : SoundSystem(&openSoundDevice) {}

SoundSystem::SoundSystem(const DeviceFactory& openDevice)
    : mixer_(std::make_shared<Mixer>()), device_(openDevice(mixer_)) {}

SoundSystem::~SoundSystem() {
  // The device goes first, while the mixer it pulls from and the prefetcher still exist.
  device_.reset();
}

void SoundSystem::close() {
  device_.reset();
  prefetcher_.stop();
  // device_ must not stay null, since beginFrame() and device() dereference it.
  device_ = std::make_unique<NullSoundDevice>(mixer_);
}

void SoundSystem::beginFrame() {
  device_->pump();
  reference_ = mixer_->devicePosition(vexa::clock().nowSeconds());
  hasReference_ = true;
}

double SoundSystem::reference() {
  // Before the first beginFrame() the position is measured anew on each call and not stored.
  if (!hasReference_) {
    device_->pump();
    return mixer_->devicePosition(vexa::clock().nowSeconds());
  }
  return reference_;
}

std::shared_ptr<Voice> SoundSystem::createVoice(const SoundAsset& asset) {
  auto source = asset.openSource();
  // Registered before the move below empties `source`; decoded buffers need no prefetching.
  if (auto stream = std::dynamic_pointer_cast<SoundStream>(source)) prefetcher_.add(stream);
  return mixer_->createVoice(std::move(source));
}

}  // namespace vexa::audio
