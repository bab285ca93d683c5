#pragma once
// Ogg Vorbis encoding through libvorbisenc. The stream serial number is
// given by the caller, so the same samples always give the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct PcmBuffer {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

// quality: libvorbis VBR quality, -0.1 .. 1.0.
std::vector<uint8_t> encodeOggVorbis(const PcmBuffer& pcm, uint32_t serial, float quality);

}  // namespace assetgen
