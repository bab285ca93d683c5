/*
 * Keeps a whole sound as interleaved stereo floats and serves reads by frame index. decode()
 * drains a decoder into the vector once; read() only copies out of it and changes no member, so
 * voices can share one buffer without a lock.
 */
#include "sound/SoundBuffer.h"

#include <algorithm>
#include <cstring>

#include "sound/OggDecoder.h"

namespace vexa::audio {

// frames_ is computed from samples_ after the move, so samples_ must stay declared before it.
SoundBuffer::SoundBuffer(int sampleRate, std::vector<float> stereo)
    : rate_(sampleRate),
      samples_(std::move(stereo)),
      frames_(static_cast<std::int64_t>(samples_.size() / 2)) {}

std::shared_ptr<SoundBuffer> SoundBuffer::decode(const OggInput& input) {
  OggDecoder decoder(input);
  std::vector<float> pcm;
  // The reported length only sizes the reservation, with a negative one taken as 0; the loop below
  // runs until the decoder returns 0 frames.
  pcm.reserve(static_cast<size_t>(std::max<std::int64_t>(decoder.frames(), 0)) * 2);
  constexpr int kChunk = 4096;
  std::vector<float> chunk(kChunk * 2);
  while (int n = decoder.read(chunk.data(), kChunk))
    pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + n * 2);
  return std::make_shared<SoundBuffer>(decoder.sampleRate(), std::move(pcm));
}

// With 100 frames held, a read of 8 from -3 gives 3 silent frames and frames 0 to 4; a read of 8
// from 98 gives 2 frames and 6 silent ones.
void SoundBuffer::read(std::int64_t first, int count, float* stereo) {
  std::int64_t from = std::clamp<std::int64_t>(first, 0, frames_);
  std::int64_t to = std::clamp<std::int64_t>(first + count, 0, frames_);
  float* out = stereo;
  std::int64_t before = std::min<std::int64_t>(from - first, count);
  if (before > 0) {
    std::memset(out, 0, static_cast<size_t>(before) * 2 * sizeof(float));
    out += before * 2;
  }
  if (to > from) {
    std::memcpy(out, samples_.data() + from * 2,
                static_cast<size_t>(to - from) * 2 * sizeof(float));
    out += (to - from) * 2;
  }
  std::int64_t written = (out - stereo) / 2;
  if (written < count)
    std::memset(out, 0, static_cast<size_t>(count - written) * 2 * sizeof(float));
}

}  // namespace vexa::audio
