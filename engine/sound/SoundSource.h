#pragma once
// What a voice plays: stereo float frames at the source's own rate, read by
// absolute frame index so that every read is sample-exact whatever came
// before it. Reads come from the audio thread.
#include <cstdint>

namespace vexa::audio {

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual std::int64_t frames() const = 0;
  virtual int sampleRate() const = 0;
  // Writes `count` frames starting at `first` into `stereo`; frames outside
  // the source are silence. Never throws.
  virtual void read(std::int64_t first, int count, float* stereo) = 0;
  // Playback is about to go on from `first` (a start or a seek): a stream
  // positions its decoder and decodes ahead so the audio thread finds the
  // frames ready. Main thread.
  virtual void prepare(std::int64_t /*first*/) {}
};

}  // namespace vexa::audio
