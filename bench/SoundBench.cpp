// Sound: what mixing costs, and how far the reported song position strays
// from the ideal sample clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "audio/OggEncoder.h"
#include "sound/Mixer.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundStream.h"

using namespace vexa::audio;

namespace {

assetgen::PcmBuffer tone(double seconds, double hz) {
  assetgen::PcmBuffer clip;
  clip.channels = 2;
  auto frames = static_cast<std::int64_t>(seconds * clip.sampleRate);
  clip.samples.resize(static_cast<size_t>(frames) * 2);
  for (std::int64_t i = 0; i < frames; ++i) {
    auto v = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hz * i / clip.sampleRate));
    clip.samples[static_cast<size_t>(i) * 2] = clip.samples[static_cast<size_t>(i) * 2 + 1] = v;
  }
  return clip;
}

std::vector<std::uint8_t> encode(const assetgen::PcmBuffer& clip) {
  return assetgen::encodeOggVorbis(clip, 1, 0.5f);
}

void writeOgg(const std::filesystem::path& file, const assetgen::PcmBuffer& clip) {
  const auto bytes = encode(clip);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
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
  writeOgg(inst, tone(60, 220));
  writeOgg(voices, tone(60, 330));
  auto effect = SoundBuffer::decode(OggInput::memory(
      std::make_shared<std::vector<std::uint8_t>>(encode(tone(0.4, 880))), "effect"));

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

// A device that takes its frames on its own clock (running `rateError`
// off the system clock) and whose callbacks are only ever late: mostly by
// up to 1.5 ms, one in thirty by 2 to 17 ms, as a busy system delivers
// them. The song position, read once per game frame at `fps` frames a
// second (with a hitch now and then), is compared with the ideal: the
// device's own sample clock. The counters give the mean error (its bias),
// the 99th percentile and the worst error over three minutes. The gameplay
// clock is that position; the frame-time rule it replaced is given beside it.
struct PositionErrors {
  double meanMs = 0, p99Ms = 0, worstMs = 0;
  // The gameplay clock as it once was: frame time, pulled to the music on a
  // step when more than 20 ms apart (steps of a 115 bpm song).
  double frameRuleMeanMs = 0, frameRuleP99Ms = 0;
  int frameRuleResyncs = 0;
};

// Mean of signed errors and the 99th percentile of their size.
std::pair<double, double> meanAndP99(std::vector<double> signedErrors) {
  double sum = 0;
  for (double e : signedErrors) sum += e;
  for (double& e : signedErrors) e = std::fabs(e);
  std::sort(signedErrors.begin(), signedErrors.end());
  return {sum / static_cast<double>(signedErrors.size()),
          signedErrors[signedErrors.size() * 99 / 100]};
}

PositionErrors songPositionErrors(double rateError, double fps) {
  Mixer mixer;
  const double rate = kSampleRate * (1 + rateError);
  const int n = kBufferFrames;
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> usual(0.0, 0.0015);
  std::uniform_real_distribution<double> late(0.002, 0.017);
  std::uniform_int_distribution<int> lateOne(0, 29);
  std::uniform_real_distribution<double> frameJitter(0.9, 1.1);
  std::uniform_int_distribution<int> hitch(0, 600);
  std::vector<float> out(static_cast<size_t>(n) * 2);
  std::int64_t produced = 0;
  double lastCallback = 0;
  auto song = mixer.createVoice(std::make_shared<Silence>(200LL * kSampleRate));
  bool started = false;
  std::int64_t startFrame = 0;
  std::vector<double> errors;
  double sum = 0;
  std::vector<double> frameRuleErrors;
  double frameClockMs = 0, lastFrame = 0;
  int lastStep = 0;
  constexpr double kStepMs = 60000.0 / 115 / 4;
  PositionErrors e;
  for (double t = 0;;) {
    lastFrame = t;
    t += hitch(rng) == 0 ? 0.05 : frameJitter(rng) / fps;
    while (true) {
      const double taken = static_cast<double>(produced) / rate;
      double due = taken + (lateOne(rng) == 0 ? late(rng) : usual(rng));
      due = std::max(due, lastCallback);
      if (due > t) break;
      mixer.render(out.data(), n, due);
      lastCallback = due;
      produced += n;
    }
    const double reference = mixer.devicePosition(t);
    if (!started && t > 2.0) {
      mixer.start(song, 0);
      startFrame = mixer.producedFrames();
      started = true;
      // The count-in reached 0 within this frame and kept what it ran over.
      frameClockMs = (t - 2.0) * 1000;
    } else if (started) {
      frameClockMs += (t - lastFrame) * 1000;
    }
    if (!started) continue;
    const double ideal = t * rate - static_cast<double>(startFrame);
    if (ideal > 180.0 * rate) break;
    if (ideal <= 0) continue;
    const double heard = mixer.read(*song, reference).source;
    // The gameplay clock is the music's position (plus an offset of 0).
    const double errorMs = (heard - ideal) / rate * 1000;
    errors.push_back(std::fabs(errorMs));
    sum += errorMs;
    // Song milliseconds count the song's own frames, at the nominal rate.
    const double heardMs = heard / kSampleRate * 1000;
    if (const int step = static_cast<int>(frameClockMs / kStepMs); step != lastStep) {
      lastStep = step;
      if (std::fabs(heardMs - frameClockMs) > 20) {
        frameClockMs = heardMs;
        ++e.frameRuleResyncs;
      }
    }
    frameRuleErrors.push_back(frameClockMs - ideal / kSampleRate * 1000);
  }
  std::tie(e.frameRuleMeanMs, e.frameRuleP99Ms) = meanAndP99(frameRuleErrors);
  e.meanMs = sum / static_cast<double>(errors.size());
  std::sort(errors.begin(), errors.end());
  e.p99Ms = errors[errors.size() * 99 / 100];
  e.worstMs = errors.back();
  return e;
}

void BM_SongPositionLateCallbacks(benchmark::State& state) {
  const double rateError = static_cast<double>(state.range(0)) * 1e-6;
  const double fps = static_cast<double>(state.range(1));
  PositionErrors e;
  for (auto _ : state) e = songPositionErrors(rateError, fps);
  state.counters["mean_error_ms"] = e.meanMs;
  state.counters["p99_error_ms"] = e.p99Ms;
  state.counters["worst_error_ms"] = e.worstMs;
  state.counters["frame_rule_mean_ms"] = e.frameRuleMeanMs;
  state.counters["frame_rule_p99_ms"] = e.frameRuleP99Ms;
  state.counters["frame_rule_resyncs"] = e.frameRuleResyncs;
}
BENCHMARK(BM_SongPositionLateCallbacks)
    ->ArgNames({"ppm", "fps"})
    ->Args({30, 120})
    ->Args({10000, 120})
    ->Args({10000, 30})
    ->Args({30, 30})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
