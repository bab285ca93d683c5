#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "sound/SoundDevice.h"

namespace vexa::audio {
namespace {
constexpr int kChunk = 4096;
// Further behind than this, the clock was replaced or jumped: start over
// from here instead of rendering the gap.
constexpr double kMaxCatchUpSeconds = 600;
}  // namespace

NullSoundDevice::NullSoundDevice(std::shared_ptr<Mixer> mixer)
    : NullSoundDevice(std::move(mixer), Options{}) {}

NullSoundDevice::NullSoundDevice(std::shared_ptr<Mixer> mixer, Options options)
    : mixer_(std::move(mixer)),
      options_(std::move(options)),
      clock_(&vexa::clock()),
      start_(clock_->nowSeconds()),
      last_(start_),
      buffer_(static_cast<size_t>(std::max(kChunk, options_.bufferFrames)) * 2) {}

void NullSoundDevice::renderUpTo(std::int64_t target, bool fixedBuffers) {
  const double rate = mixer_->sampleRate();
  std::int64_t produced = mixer_->producedFrames();
  while (produced < target) {
    int n = fixedBuffers ? options_.bufferFrames
                         : static_cast<int>(std::min<std::int64_t>(kChunk, target - produced));
    // The device asks for a buffer the moment it has taken everything before.
    double askedAt = start_ + static_cast<double>(produced) / rate;
    mixer_->render(buffer_.data(), n, askedAt);
    if (options_.capture) options_.capture(buffer_.data(), n);
    produced += n;
  }
}

void NullSoundDevice::pump() {
  const Clock* clock = &vexa::clock();
  double now = clock->nowSeconds();
  const double rate = mixer_->sampleRate();
  double produced = static_cast<double>(mixer_->producedFrames());
  if (clock != clock_ || now < last_) {
    // A new clock (a new test harness) starts at zero: the device carries
    // on from the frames already taken as of that zero.
    clock_ = clock;
    start_ = -produced / rate;
  }
  if ((now - start_) - produced / rate > kMaxCatchUpSeconds) start_ = now - produced / rate;
  last_ = now;
  double taken = (now - start_) * rate;
  if (options_.bufferFrames > 0) {
    // One buffer stays queued ahead of what the device has taken.
    renderUpTo(static_cast<std::int64_t>(std::floor(taken)) + 1, true);
  } else {
    renderUpTo(static_cast<std::int64_t>(std::floor(taken + 1e-6)), false);
  }
}

}  // namespace vexa::audio
