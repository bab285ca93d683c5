#pragma once
// A sound decoded whole, once, and shared by every voice that plays it.
#include <cstdint>
#include <vector>

#include "sound/OggInput.h"
#include "sound/SoundSource.h"

namespace vexa::audio {

class SoundBuffer final : public SoundSource {
 public:
  SoundBuffer(int sampleRate, std::vector<float> stereo);
  // Decodes the whole stream; throws SoundLoadError.
  static std::shared_ptr<SoundBuffer> decode(const OggInput& input);

  std::int64_t frames() const override { return frames_; }
  int sampleRate() const override { return rate_; }
  void read(std::int64_t first, int count, float* stereo) override;

  const std::vector<float>& samples() const { return samples_; }

 private:
  int rate_;
  std::vector<float> samples_;
  std::int64_t frames_;
};

}  // namespace vexa::audio
