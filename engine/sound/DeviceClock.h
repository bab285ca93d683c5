#pragma once
// Where the device is in its stream of frames at a given clock time. The
// device reports, at each buffer it asks for, how many frames it had taken
// by then; between those reports the position runs on the high-resolution
// clock. Reports jitter, so they nudge a smoothed line instead of resetting
// it, which keeps the position smooth. It never runs backwards, and never
// more than one buffer past the frames handed to the device (a late report
// must not hold it back, a missing one must not let it run away).
#include <cstdint>

namespace vexa::audio {

class DeviceClock {
 public:
  explicit DeviceClock(double sampleRate, int bufferFrames);

  // The device asked for frames from `consumed` on at clock time `seconds`;
  // `produced` frames exist in total after that buffer.
  void observe(std::int64_t consumed, double seconds, std::int64_t produced);
  // The device position at `seconds`, in frames (fractional).
  double position(double seconds);
  std::int64_t produced() const { return produced_; }

 private:
  double rate_;
  double bufferFrames_;
  double resetDistance_;
  bool started_ = false;
  int reports_ = 0;
  double baseFrame_ = 0;
  double baseTime_ = 0;
  double last_ = 0;
  std::int64_t produced_ = 0;
};

}  // namespace vexa::audio
