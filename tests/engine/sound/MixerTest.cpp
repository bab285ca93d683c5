/*
 * Checks the mixer and the device clock without sound hardware. Rig joins a hand-driven clock, a
 * Mixer and a null device that records what it is given; advance moves the clock and lets the
 * device take its frames. The mixer tests compare two views of the same voice: the source position
 * read for the present device position, and the recorded samples, which reveal the source frame
 * they came from. The DeviceClock tests feed simulated callbacks straight to the clock and compare
 * its position with the known truth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "base/Clock.h"
#include "sound/DeviceClock.h"
#include "sound/Mixer.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundDevice.h"

using namespace vexa::audio;

namespace {

// A source whose every sample tells its own frame: frame i holds i / scale.
constexpr float kScale = 1 << 20;
// Dividing by a power of two is exact in a float for frame numbers this small, so frameOf gets
// them back without rounding. The longest ramp here, 400000 frames, peaks near 0.38.
std::shared_ptr<SoundBuffer> ramp(std::int64_t frames, int rate = 44100) {
  std::vector<float> pcm(static_cast<size_t>(frames) * 2);
  for (std::int64_t i = 0; i < frames; ++i)
    pcm[static_cast<size_t>(i * 2)] = pcm[static_cast<size_t>(i * 2 + 1)] = i / kScale;
  return std::make_shared<SoundBuffer>(rate, std::move(pcm));
}
double frameOf(float sample) {
  return sample * kScale;
}

// The capture callback holds the address of this Rig, so it has to stay where it was built; the
// unique_ptr and the destructor rule out copies and moves. The clock is installed for the whole
// process, which leaves room for one active Rig at a time.
struct Rig {
  std::shared_ptr<vexa::ManualClock> clock = std::make_shared<vexa::ManualClock>();
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
  std::vector<float> out;
  std::unique_ptr<NullSoundDevice> device;

  explicit Rig(int bufferFrames = 0) {
    vexa::setClock(clock);
    NullSoundDevice::Options o;
    o.bufferFrames = bufferFrames;
    // The device counts in frames of two samples, hence n * 2.
    o.capture = [this](const float* s, int n) { out.insert(out.end(), s, s + n * 2); };
    device = std::make_unique<NullSoundDevice>(mixer, o);
    device->pump();
  }
  ~Rig() { vexa::setClock(nullptr); }
  void advance(double seconds) {
    // Time moves first, so that pump sees the new time and takes the frames due by then.
    clock->advance(seconds);
    device->pump();
  }
  double position() { return mixer->devicePosition(clock->nowSeconds()); }
  // Two voices of the same long ramp, one heard on each side.
  std::pair<std::shared_ptr<Voice>, std::shared_ptr<Voice>> leftAndRight() {
    auto l = mixer->createVoice(ramp(400000));
    auto r = mixer->createVoice(ramp(400000));
    // With one voice on each side, the left and right samples of a recorded frame are equal
    // exactly when both voices play the same source frame.
    mixer->setGain(*l, 1, 0);
    mixer->setGain(*r, 0, 1);
    return {l, r};
  }
  float left(std::int64_t frame) const { return out[static_cast<size_t>(frame) * 2]; }
  float right(std::int64_t frame) const { return out[static_cast<size_t>(frame) * 2 + 1]; }
};

}  // namespace

TEST(Mixer, PositionsFollowTheClockToTheFrame) {
  Rig rig;
  auto voice = rig.mixer->createVoice(ramp(200000));
  rig.advance(0.5);
  // The next frame to be produced is the first that can hold the new voice, so it anchors the
  // checks on the recording.
  std::int64_t startedAt = rig.mixer->producedFrames();
  rig.mixer->start(voice, 1000);
  for (int frame = 1; frame <= 120; ++frame) {
    rig.advance(1.0 / 120);
    // A step is 367.5 device frames, so every other position falls between two samples and must be
    // reported as such.
    double expected = 1000 + frame * 44100.0 / 120;
    ASSERT_NEAR(rig.mixer->read(*voice, rig.position()).source, expected, 1e-6) << frame;
  }
  // What the device got is the source from frame 1000 on.
  EXPECT_FLOAT_EQ(frameOf(rig.left(startedAt)), 1000);
  EXPECT_FLOAT_EQ(frameOf(rig.left(startedAt + 30000)), 31000);
}

TEST(Mixer, BufferedDeviceStartsOnTheNextBufferAndKeepsTracksTogether) {
  Rig rig(512);
  auto [a, b] = rig.leftAndRight();
  // About 137 frames into a buffer of 512.
  rig.advance(0.0031);  // mid-buffer
  double before = rig.position();
  rig.mixer->start(a, 0);
  rig.mixer->start(b, 0);
  std::int64_t first = rig.mixer->producedFrames();
  // A start waits for the next buffer at the latest, less than 12 ms at 44100 Hz.
  EXPECT_LE(first - before, 512);
  double last = -1;
  for (int i = 0; i < 2000; ++i) {
    // Each step is about 60 frames, so a buffer spans several reads and the position has to move
    // smoothly between device requests. All steps together cover some 120000 frames, enough for
    // the 100000 compared below.
    rig.advance(0.00137);
    double pa = rig.mixer->read(*a, rig.position()).source;
    double pb = rig.mixer->read(*b, rig.position()).source;
    ASSERT_EQ(pa, pb);
    ASSERT_GE(pa, last) << "positions never run backwards";
    last = pa;
  }
  // Waiting at 0 until the device reached the first buffer, then exact.
  EXPECT_NEAR(last, rig.position() - static_cast<double>(first), 1e-6);
  for (std::int64_t f = first; f < first + 100000; f += 997)
    ASSERT_EQ(rig.left(f), rig.right(f)) << f;
}

TEST(Mixer, ContinuingFromAReferenceStaysAlignedWithTheOtherTrack) {
  Rig rig(512);
  auto [music, vocals] = rig.leftAndRight();
  rig.mixer->start(music, 0);
  rig.mixer->start(vocals, 0);
  rig.advance(1.2345);
  // The vocals drift away (a jump), then are pulled back to the music's
  // position as read at this frame's reference.
  double reference = rig.position();
  rig.mixer->continueFrom(vocals, 5000, reference);
  rig.advance(0.1);
  // The same reference serves for reading the music, stopping the vocals and starting them again;
  // a later value for one of them would shift the tracks by the difference.
  reference = rig.position();
  double musicAt = rig.mixer->read(*music, reference).source;
  rig.mixer->stop(vocals, reference);
  // Frames already produced can't be changed, so the vocals enter at the next new one, as far past
  // musicAt as that frame lies past the reference. The samples compared below start at this frame.
  rig.mixer->continueFrom(vocals, musicAt, reference);
  EXPECT_DOUBLE_EQ(rig.mixer->read(*vocals, reference).source, musicAt);
  std::int64_t from = rig.mixer->producedFrames();
  rig.advance(2.0);
  EXPECT_DOUBLE_EQ(rig.mixer->read(*vocals, rig.position()).source,
                   rig.mixer->read(*music, rig.position()).source);
  for (std::int64_t f = from; f < from + 80000; f += 331) ASSERT_EQ(rig.left(f), rig.right(f)) << f;
}

TEST(Mixer, LoopsTurnSampleExactlyAndAreHeardOnTime) {
  Rig rig(512);
  auto voice = rig.mixer->createVoice(ramp(50000));
  rig.mixer->setLoop(*voice, true, 1000, 5410);  // a 4410-frame loop: 0.1 s
  std::int64_t first = rig.mixer->producedFrames();
  rig.mixer->start(voice, 0);
  int loops = 0;
  for (int i = 0; i < 120; ++i) {
    rig.advance(1.0 / 120);
    // Each read reports the turns since the read before it, so they have to be summed.
    loops += rig.mixer->read(*voice, rig.position()).loops;
  }
  double heard = rig.position() - static_cast<double>(first);
  // The first turn comes after 5410 frames and the others 4410 apart, hence the + 1. One second
  // gives a quotient between 8 and 9, so nine turns.
  EXPECT_EQ(loops, static_cast<int>((heard - 5410) / 4410) + 1);
  EXPECT_FLOAT_EQ(frameOf(rig.left(first + 5409)), 5409);
  // The loop end is exclusive: frame 5409 is the last one played, and where 5410 would follow,
  // frame 1000 is heard.
  EXPECT_FLOAT_EQ(frameOf(rig.left(first + 5410)), 1000);
  EXPECT_FLOAT_EQ(frameOf(rig.left(first + 5410 + 4410 * 3 + 7)), 1007);
}

TEST(Mixer, TheEndIsHeardWhenTheDeviceGetsThere) {
  Rig rig(512);
  auto voice = rig.mixer->createVoice(ramp(3000));
  std::int64_t first = rig.mixer->producedFrames();
  rig.mixer->start(voice, 0);
  bool ended = false;
  while (!ended) {
    rig.advance(0.001);
    auto r = rig.mixer->read(*voice, rig.position());
    ended = r.ended;
    // The mixer produces the last frames a buffer ahead, but the end may be reported only once the
    // device position has passed them, neither a read earlier nor later.
    ASSERT_EQ(ended, rig.position() >= static_cast<double>(first + 3000));
    if (ended) {
      EXPECT_EQ(r.source, 3000);
    }
  }
  // Once its end has been read, the voice is no longer in the mixer.
  EXPECT_FALSE(rig.mixer->isListed(*voice));
}

TEST(Mixer, ResamplesSourcesOfOtherRates) {
  Rig rig;
  auto voice = rig.mixer->createVoice(ramp(100000, 22050));
  std::int64_t first = rig.mixer->producedFrames();
  rig.mixer->start(voice, 0);
  rig.advance(1.0);
  EXPECT_NEAR(rig.mixer->read(*voice, rig.position()).source, 22050, 1e-6);
  // At half the device rate, output frame k holds source frame k / 2. Odd k lie between two
  // samples: on the ramp, k = 1 has to give 0.5.
  for (std::int64_t k : {0, 1, 2, 3, 1001, 30001})
    EXPECT_NEAR(frameOf(rig.left(first + k)), k / 2.0, 1e-3) << k;
}

TEST(Mixer, LoudSumsBendInsteadOfClipping) {
  Rig rig;
  std::vector<float> full(44100 * 2, 0.9f);
  auto loud = std::make_shared<SoundBuffer>(44100, full);
  std::vector<std::shared_ptr<Voice>> voices;
  // Eight voices at 0.9 add up to 7.2, far beyond the range of -1 to 1.
  for (int i = 0; i < 8; ++i) {
    voices.push_back(rig.mixer->createVoice(loud));
    rig.mixer->start(voices.back(), 0);
  }
  rig.advance(0.5);
  for (float v : rig.out) ASSERT_LE(std::fabs(v), 1.0f);
  // Quiet material passes untouched.
  Rig quiet;
  auto voice = quiet.mixer->createVoice(ramp(50000));
  quiet.mixer->start(voice, 0);
  quiet.advance(0.5);
  EXPECT_FLOAT_EQ(frameOf(quiet.left(20000)), 20000);
}

// Callbacks only ever come late (the device took its frames before it
// asked for more). The clock follows the device's own sample clock, also
// when that runs off the system clock, and late callbacks neither bias nor
// pull it.
TEST(DeviceClock, FollowsTheDeviceThroughLateCallbacks) {
  struct Case {
    const char* what;
    double rateError;
    double lateShare;  // of callbacks late by 2 to 17 ms
  };
  const Case cases[] = {
      {"steady device, small delays", 0, 0},
      {"card 1 % fast, some very late callbacks", 0.01, 1.0 / 30},
      {"card 1 % slow, some very late callbacks", -0.01, 1.0 / 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rate the device really runs at, while the clock is only told the nominal 44100. One
    // percent is 441 frames a second, so ignoring it would put the position 300 ms off after 30 s.
    const double rate = 44100 * (1 + c.rateError);
    DeviceClock clock(44100, 512);
    // The fixed seed repeats the same delays on every run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> usual(0.0, 0.002);
    std::uniform_real_distribution<double> late(0.002, 0.017);
    std::uniform_real_distribution<double> pick(0, 1);
    std::uniform_real_distribution<double> frame(0.004, 0.013);
    std::int64_t produced = 0;
    double lastCallback = 0, last = 0, sum = 0;
    std::vector<double> errorsMs;
    // Each round is one game frame of 4 to 13 ms: callbacks due by then are delivered first, then
    // the position is read.
    for (double t = 0; t < 30; t += frame(rng)) {
      while (true) {
        const double taken = static_cast<double>(produced) / rate;
        const double due =
            std::max(lastCallback, taken + (pick(rng) < c.lateShare ? late(rng) : usual(rng)));
        if (due > t) break;
        clock.observe(produced, due, produced + 512);
        lastCallback = due;
        produced += 512;
      }
      const double p = clock.position(t);
      ASSERT_GE(p, last);
      last = p;
      // The first two seconds are left out, as the clock needs some callbacks to find the rate.
      if (t > 2) {
        // Frames turned into milliseconds. The signed sum shows a lasting bias, the absolute
        // values how far single readings stray.
        const double error = (p - t * rate) / rate * 1000;
        errorsMs.push_back(std::fabs(error));
        sum += error;
      }
    }
    std::sort(errorsMs.begin(), errorsMs.end());
    EXPECT_LT(std::fabs(sum / static_cast<double>(errorsMs.size())), 0.2) << "mean error, ms";
    EXPECT_LT(errorsMs[errorsMs.size() * 99 / 100], 1.0) << "99th percentile, ms";
    // The tolerance is 4.41 frames a second, a hundredth of the 1 % error the clock has to
    // discover.
    EXPECT_NEAR(clock.rate(), rate, 44100 * 1e-4);
  }
}

// A device that stops taking frames (or skips ahead) starts the line anew
// at its next report; the position meanwhile holds, never going back.
TEST(DeviceClock, StartsAnewAfterAStall) {
  DeviceClock clock(44100, 512);
  std::int64_t produced = 0;
  double t = 0;
  // Reports 512 more frames taken at the present time, then moves on by the 11.6 ms they last.
  auto callback = [&] {
    clock.observe(produced, t, produced + 512);
    produced += 512;
    t += 512.0 / 44100;
  };
  for (int i = 0; i < 200; ++i) callback();
  const double before = clock.position(t);
  t += 0.5;  // the device stood still for half a second
  // With no reports coming, the position may run on by no more than one buffer past the frames
  // produced, though 22050 frames' worth of time has gone by.
  EXPECT_LE(clock.position(t), static_cast<double>(produced) + 512);
  const double held = clock.position(t);
  EXPECT_GE(held, before);
  // This report says the device is half a second behind the old line. The new line starts lower,
  // but the position already given out must not be taken back.
  callback();
  EXPECT_GE(clock.position(t), held);
  // Another 1.16 s of regular callbacks bring the position back to within one frame of the
  // device's own count.
  for (int i = 0; i < 100; ++i) callback();
  EXPECT_NEAR(clock.position(t), static_cast<double>(produced), 1.0);
}
