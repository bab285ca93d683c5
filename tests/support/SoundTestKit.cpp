/*
 * Computes test clips sample by sample, writes them as Ogg Vorbis and measures what a null sound
 * device was handed. installCapturingSystem() gives FlxG::sound a system whose device appends each
 * block to a shared Capture, and rms() and onsets() later read that interleaved stereo.
 */
#include "SoundTestKit.h"

#include <fstream>
#include <numbers>
#include <stdexcept>

#include "core/FlxG.h"

namespace soundkit {

using PcmClip = Clip;

PcmClip sine(double seconds, double hz, double amplitude, int channels, int rate) {
  PcmClip clip;
  clip.sampleRate = rate;
  clip.channels = channels;
  // Rounded to whole frames: 0.5 s at 44100 Hz is 22050 frames, which makes 44100 samples in
  // stereo.
  auto frames = static_cast<std::int64_t>(std::llround(seconds * rate));
  clip.samples.resize(static_cast<size_t>(frames * channels));
  for (std::int64_t i = 0; i < frames; ++i) {
    auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
    for (int c = 0; c < channels; ++c) clip.samples[static_cast<size_t>(i * channels + c)] = v;
  }
  return clip;
}

PcmClip clicks(double seconds, double every, int rate) {
  PcmClip clip;
  clip.sampleRate = rate;
  clip.channels = 2;
  auto frames = static_cast<std::int64_t>(std::llround(seconds * rate));
  clip.samples.assign(static_cast<size_t>(frames * 2), 0.0f);
  // The loop advances by this, so `every` has to come to at least one frame.
  auto period = static_cast<std::int64_t>(std::llround(every * rate));
  for (std::int64_t at = 0; at < frames; at += period)
    for (int i = 0; i < 64 && at + i < frames; ++i) {
      // A short decaying burst: loud at its first frame.
      auto v = static_cast<float>(0.8 * std::exp(-i / 8.0) * (i % 2 ? -1 : 1));
      clip.samples[static_cast<size_t>((at + i) * 2)] = v;
      clip.samples[static_cast<size_t>((at + i) * 2 + 1)] = v;
    }
  return clip;
}

std::vector<std::uint8_t> encodeOgg(const PcmClip& clip, float quality) {
  // A fixed stream serial keeps the files alike from run to run.
  return assetgen::encodeOggVorbis(clip, 0x5eed, quality);
}

std::filesystem::path writeOgg(const std::filesystem::path& file, const PcmClip& clip,
                               float quality) {
  const auto bytes = encodeOgg(clip, quality);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open too, since that leaves the stream in a failed state.
  if (!out) throw std::runtime_error("could not write " + file.string());
  return file;
}

double Capture::rms(std::int64_t from, std::int64_t count, int channel) const {
  double sum = 0;
  for (std::int64_t i = from; i < from + count; ++i) {
    double v = samples[static_cast<size_t>(i * 2 + channel)];
    sum += v * v;
  }
  return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

std::vector<std::int64_t> Capture::onsets(int channel, float threshold, std::int64_t quiet) const {
  std::vector<std::int64_t> found;
  // One frame further back than `quiet`, so that a sound already loud at frame 0 counts as an
  // onset.
  std::int64_t lastLoud = -quiet - 1;
  for (std::int64_t i = 0; i < frames(); ++i) {
    if (std::fabs(samples[static_cast<size_t>(i * 2 + channel)]) < threshold) continue;
    // Each loud frame moves lastLoud, so a wave's zero crossings do not split one sound. With
    // `quiet` 100, loud frames 0, 50 and 151 give the onsets 0 and 151.
    if (i - lastLoud > quiet) found.push_back(i);
    lastLoud = i;
  }
  return found;
}

void installCapturingSystem(const std::shared_ptr<Capture>& capture, int bufferFrames) {
  FlxG::sound.setSystem(std::make_shared<vexa::audio::SoundSystem>(
      [capture, bufferFrames](const std::shared_ptr<vexa::audio::Mixer>& mixer) {
        vexa::audio::NullSoundDevice::Options options;
        options.bufferFrames = bufferFrames;
        // The callback shares ownership of the capture, and `frames` counts stereo pairs, hence
        // two floats for each.
        options.capture = [capture](const float* stereo, int frames) {
          capture->samples.insert(capture->samples.end(), stereo, stereo + frames * 2);
        };
        return std::make_unique<vexa::audio::NullSoundDevice>(mixer, options);
      }));
}

void removeSystem() {
  FlxG::sound.destroy(true);
  FlxG::sound.setSystem(nullptr);
}

}  // namespace soundkit
