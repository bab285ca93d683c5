#include "sound/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace vexa::audio {
namespace {
// The least weight of one report: small enough to average callback jitter
// of a few milliseconds down to a tenth of one, large enough to follow a
// sound card whose clock runs a little off the system clock. The first
// reports after a reset weigh more (a running mean), so it settles fast.
constexpr double kSmoothing = 1.0 / 64.0;
}  // namespace

DeviceClock::DeviceClock(double sampleRate, int bufferFrames)
    : rate_(sampleRate),
      bufferFrames_(bufferFrames),
      resetDistance_(std::max(4.0 * bufferFrames, sampleRate * 0.05)) {}

void DeviceClock::observe(std::int64_t consumed, double seconds, std::int64_t produced) {
  produced_ = produced;
  double reported = static_cast<double>(consumed);
  double predicted = baseFrame_ + (seconds - baseTime_) * rate_;
  if (!started_ || std::abs(reported - predicted) > resetDistance_) {
    // First report, or the device stalled or skipped: take it as it is.
    started_ = true;
    baseFrame_ = reported;
    reports_ = 1;
  } else {
    ++reports_;
    double weight = std::max(kSmoothing, 1.0 / reports_);
    baseFrame_ = predicted + (reported - predicted) * weight;
  }
  baseTime_ = seconds;
}

double DeviceClock::position(double seconds) {
  double p = started_ ? baseFrame_ + (seconds - baseTime_) * rate_ : 0.0;
  p = std::min(p, static_cast<double>(produced_) + bufferFrames_);
  p = std::max(p, last_);
  last_ = p;
  return p;
}

}  // namespace vexa::audio
