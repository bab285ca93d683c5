// Sound: what mixing costs, and how far the reported song position strays
// from the ideal sample clock.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <random>

#include "sound/Mixer.h"
#include "sound/OggVorbisEncoder.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundStream.h"

using namespace vexa::audio;

namespace {

PcmClip tone(double seconds, double hz) {
  PcmClip clip;
  auto frames = static_cast<std::int64_t>(seconds * clip.sampleRate);
  clip.samples.resize(static_cast<size_t>(frames) * 2);
  for (std::int64_t i = 0; i < frames; ++i) {
    auto v = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hz * i / clip.sampleRate));
    clip.samples[static_cast<size_t>(i) * 2] = clip.samples[static_cast<size_t>(i) * 2 + 1] = v;
  }
  return clip;
}

// Silence of a given length: the position test needs a song, not its sound.
class Silence final : public SoundSource {
 public:
  explicit Silence(std::int64_t frames) : frames_(frames) {}
  std::int64_t frames() const override { return frames_; }
  int sampleRate() const override { return kSampleRate; }
  void read(std::int64_t, int count, float* stereo) override {
    std::fill(stereo, stereo + static_cast<size_t>(count) * 2, 0.0f);
  }

 private:
  std::int64_t frames_;
};

// Two streamed tracks (decoded as they play) and eight looping effects,
// rendered a second at a time in device-sized buffers: the time of one
// iteration is the cost of one second of audio.
void BM_MixTwoStreamsAndEightEffectsForOneSecond(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "vexa-sound-bench";
  std::filesystem::create_directories(folder);
  auto inst = folder / "inst.ogg";
  auto voices = folder / "voices.ogg";
  writeOggVorbis(inst, tone(60, 220));
  writeOggVorbis(voices, tone(60, 330));
  auto effect = SoundBuffer::decode(OggInput::memory(
      std::make_shared<std::vector<std::uint8_t>>(encodeOggVorbis(tone(0.4, 880))), "effect"));

  Mixer mixer;
  std::vector<std::shared_ptr<Voice>> playing;
  for (const auto& track : {inst, voices}) {
    auto v = mixer.createVoice(std::make_shared<SoundStream>(OggInput::file(track.string())));
    mixer.setLoop(*v, true, 0, 1e12);
    mixer.start(v, 0);
    playing.push_back(v);
  }
  for (int i = 0; i < 8; ++i) {
    auto v = mixer.createVoice(effect);
    mixer.setLoop(*v, true, 0, 1e12);
    mixer.setGain(*v, 0.3f, 0.3f);
    mixer.start(v, i * 1000.0);
    playing.push_back(v);
  }
  std::vector<float> out(static_cast<size_t>(kBufferFrames) * 2);
  double t = 0;
  for (auto _ : state) {
    for (int done = 0; done < kSampleRate; done += kBufferFrames) {
      mixer.render(out.data(), kBufferFrames, t);
      t += static_cast<double>(kBufferFrames) / kSampleRate;
    }
    benchmark::DoNotOptimize(out.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MixTwoStreamsAndEightEffectsForOneSecond)->Unit(benchmark::kMillisecond);

// A three-minute song read once per game frame, with frame times that
// wander, device callbacks that come early or late by up to 2 ms, and a
// sound card whose clock runs 30 ppm fast. The ideal is the position of a
// device that asks for its buffers exactly on time.
void BM_SongPositionErrorOverThreeMinutes(benchmark::State& state) {
  double worstMs = 0;
  for (auto _ : state) {
    Mixer mixer;
    const double rate = kSampleRate * (1 + 30e-6);
    const int n = kBufferFrames;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> callbackJitter(-0.002, 0.002);
    std::uniform_real_distribution<double> frameTime(0.004, 0.0125);
    std::uniform_int_distribution<int> hitch(0, 600);
    std::vector<float> out(static_cast<size_t>(n) * 2);
    std::int64_t produced = 0;
    double lastCallback = -1;
    auto song = mixer.createVoice(std::make_shared<Silence>(200LL * kSampleRate));
    bool started = false;
    std::int64_t startFrame = 0;
    double t = 0;
    worstMs = 0;
    while (true) {
      t += hitch(rng) == 0 ? 0.05 : frameTime(rng);
      // The device asks for buffer k when it has taken the one before.
      while (true) {
        double due = static_cast<double>(produced) / rate + callbackJitter(rng);
        due = std::max(due, lastCallback);
        if (due > t) break;
        mixer.render(out.data(), n, due);
        lastCallback = due;
        produced += n;
      }
      double reference = mixer.devicePosition(t);
      if (!started && t > 2.0) {
        mixer.start(song, 0);
        startFrame = mixer.producedFrames();
        started = true;
      }
      if (!started) continue;
      double ideal = std::max(0.0, t * rate - static_cast<double>(startFrame));
      if (ideal > 180.0 * rate) break;
      double heard = mixer.read(*song, reference).source;
      if (ideal > 0) worstMs = std::max(worstMs, std::fabs(heard - ideal) / rate * 1000);
    }
  }
  state.counters["worst_error_ms"] = worstMs;
  std::printf("worst song position error over 3 minutes: %.3f ms (must stay under 1 ms)\n",
              worstMs);
}
BENCHMARK(BM_SongPositionErrorOverThreeMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
