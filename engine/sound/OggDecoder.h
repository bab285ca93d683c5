#pragma once
// One open Ogg Vorbis stream (libvorbisfile): its format, its length and
// sample-exact seeking, decoded to interleaved stereo floats. Mono is
// spread to both sides; streams with more channels keep the first two.
// Not thread-safe: one owner at a time.
#include <cstdint>
#include <memory>

#include "sound/OggInput.h"

namespace vexa::audio {

class OggDecoder {
 public:
  // Throws SoundLoadError when the input is missing or not a playable stream.
  explicit OggDecoder(const OggInput& input);
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }
  // Total frames as the stream declares them.
  std::int64_t frames() const { return frames_; }
  const std::string& name() const { return name_; }

  // Decodes up to `maxFrames` frames into `stereo` (2 floats a frame) and
  // returns how many were written; 0 at the end. Damaged data that the
  // decoder can step over is skipped; throws SoundLoadError on data it
  // cannot go past.
  int read(float* stereo, int maxFrames);
  // Positions the next read at `frame` exactly (clamped to the stream).
  void seek(std::int64_t frame);
  std::int64_t tell() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string name_;
  int rate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace vexa::audio
