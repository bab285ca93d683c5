/*
 * Checks Ogg decoding along two routes, whole into a SoundBuffer and piece by piece through a
 * SoundStream, with clips that soundkit synthesises so the right samples are known. The whole
 * decode is first compared with its source clip and then serves as the reference for the stream.
 * The remaining tests write damaged bytes to a temporary directory and expect a SoundLoadError or,
 * for damage in the audio data, finite samples at the least.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "SoundTestKit.h"
#include "TestPaths.h"
#include "sound/OggDecoder.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundStream.h"

using namespace vexa::audio;

namespace {

// The output is interleaved stereo, so 3000 frames fill 6000 floats. Slots start at zero, so those
// a read leaves alone past the end compare as silence.
std::vector<float> readAll(SoundSource& s, std::int64_t first, int count) {
  std::vector<float> out(static_cast<size_t>(count) * 2);
  s.read(first, count, out.data());
  return out;
}

void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  // Binary mode keeps newline bytes from being translated. The stream closes on return, so the
  // file is complete before a decoder opens it.
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(OggDecoding, DecodesLengthAndSampleValues) {
  testing_support::TempDir dir;
  for (int channels : {1, 2}) {
    auto clip = soundkit::sine(2.0, 440, 0.5, channels);
    auto file = soundkit::writeOgg(dir / ("sine" + std::to_string(channels) + ".ogg"), clip, 0.6f);
    auto buffer = SoundBuffer::decode(OggInput::file(file.string()));
    // 2.0 s at 44100 Hz is 88200 frames. This must stop the test on a mismatch, since the loop
    // below indexes the source clip by the decoded length.
    ASSERT_EQ(buffer->frames(), 88200) << channels << " channel(s)";
    EXPECT_EQ(buffer->sampleRate(), 44100);
    double err = 0, peak = 0;
    for (std::int64_t i = 0; i < buffer->frames(); ++i) {
      // The clip holds `channels` samples a frame and the decoded buffer two: frame 10 of the mono
      // clip is sample 10, but 20 and 21 once decoded.
      float expected = clip.samples[static_cast<size_t>(i * channels)];
      float l = buffer->samples()[static_cast<size_t>(i * 2)];
      float r = buffer->samples()[static_cast<size_t>(i * 2 + 1)];
      EXPECT_EQ(l, r) << "mono and equal sides come out on both sides alike";
      err = std::max(err, static_cast<double>(std::fabs(l - expected)));
      peak = std::max(peak, static_cast<double>(std::fabs(l)));
      // Leaving at the first failure avoids up to 88200 copies of the same message.
      if (HasFailure()) return;
    }
    EXPECT_LT(err, 0.03);
    EXPECT_NEAR(peak, 0.5, 0.03);
  }
}

TEST(OggDecoding, SeeksAndStreamsSampleExactly) {
  testing_support::TempDir dir;
  auto file = soundkit::writeOgg(dir / "tone.ogg", soundkit::sine(5.0, 220, 0.6));
  auto input = OggInput::file(file.string());
  auto whole = SoundBuffer::decode(input);
  SoundStream stream(input);
  ASSERT_EQ(stream.frames(), whole->frames());
  // Forward, backward, far jumps, across the ring's edges, past the end.
  const std::int64_t starts[] = {0, 1, 12345, 100000, 99999, 4095, 200000, 50, 220000, 219000};
  // The clip has 220500 frames, so 3000 frames from 220000 run 2500 past the end. The stream must
  // treat that tail as the whole buffer does.
  for (std::int64_t first : starts) {
    int count = 3000;
    auto expected = readAll(*whole, first, count);
    auto got = readAll(stream, first, count);
    double worst = 0;
    for (size_t i = 0; i < got.size(); ++i)
      worst = std::max(worst, static_cast<double>(std::fabs(got[i] - expected[i])));
    EXPECT_LT(worst, 1e-5) << "read at frame " << first;
  }
  // A long sequential read through the stream matches the whole decode.
  std::vector<float> all;
  // 431 reads of 512 frames give 220672 frames, 172 too many; the resize below cuts them so that
  // both sides index alike.
  for (std::int64_t at = 0; at < whole->frames(); at += 512) {
    auto piece = readAll(stream, at, 512);
    // Falls on each sixteenth read. Prefetching between reads must not change the samples that
    // come out.
    if (at % 8192 == 0) stream.prefetch(4);
    all.insert(all.end(), piece.begin(), piece.end());
  }
  all.resize(whole->samples().size());
  double worst = 0;
  for (size_t i = 0; i < all.size(); ++i)
    worst = std::max(worst, static_cast<double>(std::fabs(all[i] - whole->samples()[i])));
  EXPECT_LT(worst, 1e-5);
}

TEST(OggDecoding, RefusesMissingAndCorruptFilesClearly) {
  testing_support::TempDir dir;
  auto good = soundkit::encodeOgg(soundkit::sine(1.0, 440));
  std::vector<std::uint8_t> noise(5000);
  // Pseudo-random but the same on each run: 0, 138, 25 and so on.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  std::vector<std::uint8_t> badHeader = good;
  // XOR with a nonzero value changes each byte from 40 to 119, while the first 40 stay intact and
  // the file still begins like a real one.
  for (size_t i = 40; i < 120; ++i) badHeader[i] ^= 0x5a;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty.ogg", {}},
      {"noise.ogg", noise},
      {"header.ogg", badHeader},
      {"cut.ogg", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
  };
  for (const auto& c : cases) {
    auto path = dir / c.name;
    writeBytes(path, c.bytes);
    try {
      SoundBuffer::decode(OggInput::file(path.string()));
      // Records the failure without leaving the loop, so the remaining cases still run. The
      // message checked below must hold the path, so that a user can tell which file failed.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const SoundLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(SoundStream(OggInput::file((dir / "absent.ogg").string())), SoundLoadError);
}

TEST(OggDecoding, DamagedAudioDataNeverCrashesAStream) {
  testing_support::TempDir dir;
  auto bytes = soundkit::encodeOgg(soundkit::sine(4.0, 330));
  // Scribble over the middle of the audio pages.
  for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 2000; ++i) bytes[i] = 0xff ^ bytes[i];
  auto path = dir / "damaged.ogg";
  writeBytes(path, bytes);
  try {
    SoundStream stream(OggInput::file(path.string()));
    std::vector<float> out(1024 * 2);
    // Goes 4096 frames past the end, so the last reads lie wholly outside the clip.
    for (std::int64_t at = 0; at < stream.frames() + 4096; at += 1024) {
      stream.read(at, 1024, out.data());
      for (float v : out) ASSERT_TRUE(std::isfinite(v));
    }
  } catch (const SoundLoadError&) {
    // Refusing it at open is fine too.
  }
}
