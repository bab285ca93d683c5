#pragma once
// The one format the mixer speaks: interleaved stereo 32-bit float frames
// at a fixed rate. Sources at other rates are resampled by the mixer.
#include <cstdint>

namespace vexa::audio {

constexpr int kChannels = 2;
constexpr int kSampleRate = 44100;
// Frames per device buffer: the latency of a start and the tolerance of
// two tracks started in the same frame.
constexpr int kBufferFrames = 512;

inline double framesToMs(double frames, double rate) {
  return frames * 1000.0 / rate;
}
inline double msToFrames(double ms, double rate) {
  return ms * rate / 1000.0;
}

}  // namespace vexa::audio
