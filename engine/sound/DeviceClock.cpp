#include "sound/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace vexa::audio {
namespace {
// A fitted rate further than this from the nominal one is a misfit (a
// sound card is off by a fraction of a percent, a resampling one by a few).
constexpr double kRateTolerance = 0.05;
}  // namespace

DeviceClock::DeviceClock(double sampleRate, int bufferFrames)
    : nominal_(sampleRate),
      bufferFrames_(bufferFrames),
      resetDistance_(std::max(4.0 * bufferFrames, sampleRate * 0.05)),
      slope_(sampleRate) {}

void DeviceClock::restart(const Report& r) {
  started_ = true;
  baseFrame_ = r.frame;
  baseTime_ = r.time;
  lowCount_ = lowNext_ = 0;
  windowLow_ = r;
  windowReports_ = 1;
}

void DeviceClock::observe(std::int64_t consumed, double seconds, std::int64_t produced) {
  produced_ = produced;
  const Report r{static_cast<double>(consumed), seconds};
  if (!started_ || std::abs(r.frame - frameAt(seconds)) > resetDistance_) {
    // First report, or the device stalled or skipped: take it as it is.
    restart(r);
    return;
  }
  if (windowReports_ == 0 || lead(r) > lead(windowLow_)) windowLow_ = r;
  if (++windowReports_ == kWindow) {
    lows_[static_cast<size_t>(lowNext_)] = windowLow_;
    lowNext_ = (lowNext_ + 1) % kKept;
    lowCount_ = std::min(lowCount_ + 1, kKept);
    windowReports_ = 0;
    fitRate();
  }
  layLine(r);
}

void DeviceClock::fitRate() {
  if (lowCount_ < 2) return;
  double meanT = 0, meanF = 0;
  for (int i = 0; i < lowCount_; ++i) {
    meanT += lows_[static_cast<size_t>(i)].time;
    meanF += lows_[static_cast<size_t>(i)].frame;
  }
  meanT /= lowCount_;
  meanF /= lowCount_;
  double tt = 0, tf = 0;
  for (int i = 0; i < lowCount_; ++i) {
    const Report& p = lows_[static_cast<size_t>(i)];
    tt += (p.time - meanT) * (p.time - meanT);
    tf += (p.time - meanT) * (p.frame - meanF);
  }
  if (tt <= 0) return;
  slope_ = std::clamp(tf / tt, nominal_ * (1 - kRateTolerance), nominal_ * (1 + kRateTolerance));
}

void DeviceClock::layLine(const Report& latest) {
  // Through the least delayed of the kept lows and the current window.
  Report best = windowReports_ > 0 ? windowLow_ : latest;
  for (int i = 0; i < lowCount_; ++i)
    if (lead(lows_[static_cast<size_t>(i)]) > lead(best)) best = lows_[static_cast<size_t>(i)];
  baseFrame_ = best.frame + (latest.time - best.time) * slope_;
  baseTime_ = latest.time;
}

double DeviceClock::position(double seconds) {
  double p = started_ ? frameAt(seconds) : 0.0;
  p = std::min(p, static_cast<double>(produced_) + bufferFrames_);
  p = std::max(p, last_);
  last_ = p;
  return p;
}

}  // namespace vexa::audio
