#pragma once
// A long track decoded as it plays: one decoder and a bounded ring of
// decoded frames per playing track. The prefetch thread keeps the ring
// filled ahead; a read that finds the ring short decodes what it needs
// itself, so every read is complete and sample-exact. A stream whose data
// turns out to be damaged goes silent from there and says so once.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/OggDecoder.h"
#include "sound/SoundSource.h"

namespace vexa::audio {

class SoundStream final : public SoundSource {
 public:
  static constexpr int kChunkFrames = 4096;
  static constexpr int kRingFrames = 8 * kChunkFrames;

  // Opens the decoder; throws SoundLoadError.
  explicit SoundStream(const OggInput& input);

  std::int64_t frames() const override { return frames_; }
  int sampleRate() const override { return rate_; }
  void read(std::int64_t first, int count, float* stereo) override;
  void prepare(std::int64_t first) override;

  // Tops the ring up by at most `maxChunks` chunks (prefetch thread).
  void prefetch(int maxChunks);
  // The message of the first decoding failure, once; empty otherwise.
  std::string takeFailure();
  // Frames currently buffered ahead of the read position.
  int buffered() const;

 private:
  // All below need mutex_.
  void positionAt(std::int64_t first);
  bool decodeChunk();
  void fail(const std::string& message);

  OggDecoder decoder_;
  const std::int64_t frames_;
  const int rate_;

  mutable std::mutex mutex_;
  std::vector<float> ring_;
  int head_ = 0;                // ring index of ringStart_
  int count_ = 0;               // frames held
  std::int64_t ringStart_ = 0;  // source frame of the first held frame
  bool ended_ = false;          // the decoder reached the end
  bool failed_ = false;
  std::string failure_;
  bool failureTaken_ = false;
  std::vector<float> scratch_;
};

}  // namespace vexa::audio
