#pragma once
// Where the device is in its stream of frames at a given clock time. The
// device reports, at each buffer it asks for, how many frames it had taken
// by then; between those reports the position runs on the high-resolution
// clock. A report can only come late (the callback runs some time after the
// device took its frames, never before), so the line is laid along the
// earliest reports, a lower envelope: the least delayed report of each
// short window is kept, the rate is fitted through the last few seconds of
// those, and the line runs through the least delayed of them. A late report
// neither biases nor pulls it, and a sound card whose clock runs off the
// system clock is followed. The position never runs backwards, and never
// more than one buffer past the frames handed to the device (a missing
// report must not let it run away); a stall or a skip starts the line anew.
#include <array>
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
  // Frames per second of clock time, as fitted.
  double rate() const { return slope_; }

 private:
  struct Report {
    double frame = 0;
    double time = 0;
  };
  static constexpr int kWindow = 16;  // reports per window
  static constexpr int kKept = 16;    // windows the rate is fitted over

  double frameAt(double seconds) const { return baseFrame_ + (seconds - baseTime_) * slope_; }
  // How much earlier than `r` the line says the device got there; the
  // least delayed report has the largest lead.
  double lead(const Report& r) const { return r.frame - frameAt(r.time); }
  void restart(const Report& r);
  void fitRate();
  void layLine(const Report& latest);

  double nominal_;
  double bufferFrames_;
  double resetDistance_;
  bool started_ = false;
  double slope_;
  double baseFrame_ = 0;
  double baseTime_ = 0;
  std::array<Report, kKept> lows_{};
  int lowCount_ = 0;  // windows kept, up to kKept (ring, newest at lowNext_ - 1)
  int lowNext_ = 0;
  Report windowLow_;
  int windowReports_ = 0;
  double last_ = 0;
  std::int64_t produced_ = 0;
};

}  // namespace vexa::audio
