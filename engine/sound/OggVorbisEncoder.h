#pragma once
// Encodes float PCM to Ogg Vorbis (libvorbisenc), for generated sounds:
// the asset generator's music and effects and the tests' sine and click
// tracks.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vexa::audio {

struct PcmClip {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<float> samples;  // interleaved, -1..1

  std::int64_t frames() const {
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
};

// `quality` is libvorbisenc's VBR quality, -0.1 to 1. Throws
// std::runtime_error when the encoder refuses the format.
std::vector<std::uint8_t> encodeOggVorbis(const PcmClip& clip, float quality = 0.5f);
void writeOggVorbis(const std::filesystem::path& file, const PcmClip& clip, float quality = 0.5f);

}  // namespace vexa::audio
