#pragma once
// Generated audio for the sound and game tests: sine and click tracks written as Ogg
// Vorbis files, and a capture of everything the mixer sends to the device.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/OggEncoder.h"
#include "sound/SoundSystem.h"

namespace soundkit {

using Clip = assetgen::PcmBuffer;

Clip sine(double seconds, double hz, double amplitude = 0.5, int channels = 2, int rate = 44100);
// A short spike every `every` seconds, silence between.
Clip clicks(double seconds, double every, int rate = 44100);
// Ogg Vorbis bytes of a clip, encoded as the asset generator encodes.
std::vector<std::uint8_t> encodeOgg(const Clip& clip, float quality = 0.5f);
std::filesystem::path writeOgg(const std::filesystem::path& file, const Clip& clip,
                               float quality = 0.4f);

// Everything the device was handed, in order.
struct Capture {
  std::vector<float> samples;  // interleaved stereo
  std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
  float left(std::int64_t frame) const { return samples[static_cast<size_t>(frame) * 2]; }
  // Root mean square of the left side over [from, from + count).
  double rms(std::int64_t from, std::int64_t count, int channel = 0) const;
  // Frames at which the side first rises above `threshold` after silence.
  std::vector<std::int64_t> onsets(int channel, float threshold, std::int64_t quiet) const;
};

// Puts a null device into FlxG::sound that records into `capture`; with
// `bufferFrames` 0 it takes frames exactly as the clock passes.
void installCapturingSystem(const std::shared_ptr<Capture>& capture, int bufferFrames = 0);
void removeSystem();

}  // namespace soundkit
