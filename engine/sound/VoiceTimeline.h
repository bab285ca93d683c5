#pragma once
// Which source frame a voice plays at which device frame. The mixer renders
// ahead of the device, so a loop turn or an end it has already rendered may
// still lie in the device's future; each turn is an anchor, and the position
// at a device frame comes from the last anchor in force there.
#include <array>
#include <cstdint>

namespace vexa::audio {

struct TimelineAnchor {
  enum class Kind { Start, Loop, End };
  Kind kind = Kind::Start;
  double from = 0;         // device frame from which the anchor is in force
  double deviceFrame = 0;  // device frame at which the source stood at `source`
  double source = 0;       // source frame
  double step = 0;         // source frames per device frame (0: standing still)
  double floor = 0;        // the position never reads below this (a start waits here)
};

class VoiceTimeline {
 public:
  struct Reading {
    double source = 0;   // source frame
    int loops = 0;       // loop turns heard since the previous reading
    bool ended = false;  // the end has been heard
  };

  // Forgets everything: the voice starts (or jumps) with this anchor.
  void reset(const TimelineAnchor& anchor);
  // A later turn, rendered ahead of the device.
  void add(const TimelineAnchor& anchor);
  // What is heard at device frame `at` (never earlier than the last reading).
  Reading read(double at);
  // The position at `at` without taking anything (for a pause).
  double sourceAt(double at) const;

 private:
  int inForce(double at) const;

  static constexpr int kMax = 16;
  std::array<TimelineAnchor, kMax> anchors_{};
  int size_ = 0;
  int unheardDropped_ = 0;
};

}  // namespace vexa::audio
