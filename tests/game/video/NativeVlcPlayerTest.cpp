/*
 * Checks the volume and option helpers of NativeVlcPlayer, a player that has opened nothing, and
 * the hand-over of pictures through FrameContext. The picture tests first call format to set the
 * size; then a writer fills the buffer between lock and unlock while a reader takes the newest
 * picture with copyLatest. The last test runs both sides on separate threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "video/FrameContext.h"
#include "video/NativeVlcPlayer.h"

namespace {

using vlc::FrameContext;
using vlc::NativeVlcPlayer;

TEST(NativeVlcPlayerTest, VolumeLevelsAreCappedAndTruncated) {
  struct Case {
    double gameVolume;  // 0 to 1, as the game holds it
    int level;          // what LibVLC gets
  };
  // The cap is on the upper side: 2 gives 100, while -0.5 passes through as -50.
  const Case cases[] = {
      {0, 0},
      {0.5, 50},
      {1, 100},
      {2, 100},
      {0.999, 99},
      {0.01, 1},
      {-0.5, -50},
      // Volumes stepped by the volume keys carry rounding errors either way.
      {0.7000000000000001, 70},
      {0.7999999999999999, 80},
      {0.30000000000000004, 30},
      {0.29, 29},
  };
  // Narrowing to float is part of the result. 0.29 * 100 is 28.999999999999996 as a double and
  // would truncate to 28, but the nearest float is 29.
  for (const auto& c : cases)
    EXPECT_EQ(NativeVlcPlayer::volumeLevel(static_cast<float>(c.gameVolume * 100)), c.level)
        << c.gameVolume;
  // C++ leaves the conversion of NaN to an integer undefined, so this input needs an answer of its
  // own.
  EXPECT_EQ(NativeVlcPlayer::volumeLevel(std::nanf("")), 0);
}

TEST(NativeVlcPlayerTest, MediaOptionsKeepOnlyVaapiAndAutomaticDecoding) {
  for (int repeat : {-1, 0, 3}) {
    auto options = NativeVlcPlayer::mediaOptions(repeat);
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.back(), "input-repeat=" + std::to_string(repeat));
    for (const auto& o : options) EXPECT_EQ(o.find("dxva2"), std::string::npos) << o;
  }
  // The last option varies with the repeat count, so the fixed ones before it are compared without
  // it.
  auto options = NativeVlcPlayer::mediaOptions(0);
  EXPECT_EQ(std::vector<std::string>(options.begin(), options.end() - 1),
            (std::vector<std::string>{":hwdec=vaapi", ":ffmpeg-hw", ":avcodec-hw=any",
                                      ":avcodec-hw=vaapi"}));
}

TEST(NativeVlcPlayerTest, UnusableLocationsAndHandlesFailQuietly) {
  NativeVlcPlayer player;
  ASSERT_NE(player.instance, nullptr);
  // Nothing opened yet: every query is 0 and every command does nothing.
  player.play();
  player.pause();
  player.stop();
  player.setVolume(50);
  EXPECT_EQ(player.getTime(), 0);
  EXPECT_EQ(player.getVolume(), 0);
  EXPECT_EQ(player.getFPS(), 0);
  // Starting at -1 proves that videoSize writes both zeros itself.
  int w = -1, h = -1;
  player.videoSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  player.release();
  EXPECT_EQ(player.instance, nullptr);
  // The instance is gone after release, so setPath has to report failure instead of using it.
  EXPECT_FALSE(player.setPath("file:///nowhere.mp4"));
}

TEST(FrameContextTest, AsksForRv32AndRefusesUnusableSizes) {
  FrameContext frames;
  char chroma[5] = "I420";
  unsigned pitches[3] = {}, lines[3] = {};
  unsigned w = 320, h = 194;
  // The result is the number of picture buffers, where 0 tells LibVLC that the setup failed. The
  // sizes show rows without padding: 320 pixels of 4 bytes make a pitch of 1280, over 194 lines.
  EXPECT_EQ(frames.format(chroma, &w, &h, pitches, lines), 1u);
  EXPECT_EQ(std::string(chroma, 4), "RV32");
  EXPECT_EQ(pitches[0], 320u * 4);
  EXPECT_EQ(lines[0], 194u);
  for (auto [bw, bh] : {std::pair{0u, 100u}, {100u, 0u}, {20000u, 10u}}) {
    unsigned ww = bw, hh = bh;
    EXPECT_EQ(frames.format(chroma, &ww, &hh, pitches, lines), 0u) << bw << "x" << bh;
  }
}

TEST(FrameContextTest, CopiesOnlyNewPicturesAndTheNewest) {
  FrameContext frames;
  char chroma[5] = {};
  unsigned pitches[3] = {}, lines[3] = {}, w = 4, h = 2;
  frames.format(chroma, &w, &h, pitches, lines);
  // Plays LibVLC's part: lock hands out the buffer in planes[0], and unlock publishes what was
  // written there. A 4 x 2 picture takes 32 bytes.
  auto write = [&](unsigned char value) {
    void* planes[3] = {};
    frames.lock(planes);
    std::memset(planes[0], value, 4 * 4 * 2);
    frames.unlock();
  };
  int copies = 0;
  unsigned char seen = 0;
  auto copy = [&](const FrameContext::Picture& p) {
    ++copies;
    seen = p.bytes[0];
    EXPECT_EQ(p.size(), 4u * 4 * 2);
  };
  EXPECT_FALSE(frames.copyLatest(copy));
  write(1);
  // Two pictures before one read: the first is dropped and the reader sees 2.
  write(2);
  EXPECT_TRUE(frames.copyLatest(copy));
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(frames.copyLatest(copy));
  write(3);
  EXPECT_TRUE(frames.copyLatest(copy));
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(copies, 2);
}

// A writer at full speed and a reader: every copied picture is whole (one
// value throughout), and pictures arrive in order.
TEST(FrameContextTest, APictureBeingCopiedIsNeverWritten) {
  FrameContext frames;
  char chroma[5] = {};
  unsigned pitches[3] = {}, lines[3] = {}, w = 64, h = 64;
  frames.format(chroma, &w, &h, pitches, lines);
  const std::size_t size = 64 * 64 * 4;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // The byte wraps after 255, but neighbouring pictures still differ in value, so a mix of two
    // in a row shows up as torn.
    for (unsigned value = 1; value <= 20000; ++value) {
      void* planes[3] = {};
      frames.lock(planes);
      auto* bytes = static_cast<unsigned char*>(planes[0]);
      for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(value);
      frames.unlock();
    }
    // Set after the last unlock, so a reader that sees it can still fetch a finished picture.
    done = true;
  });
  int torn = 0, copies = 0;
  std::uint64_t last = 0;
  // On a loaded machine the writer may finish before the first read; the
  // newest picture is still there to copy once.
  while (!done || copies == 0) {
    // The bytes are compared inside the callback, while the picture is still lent out, so a writer
    // reusing that buffer too early would be caught.
    frames.copyLatest([&](const FrameContext::Picture& p) {
      ++copies;
      for (std::size_t i = 1; i < size; ++i)
        if (p.bytes[i] != p.bytes[0]) {
          ++torn;
          break;
        }
    });
    EXPECT_GE(frames.completed(), last);
    last = frames.completed();
  }
  writer.join();
  EXPECT_GT(copies, 0);
  EXPECT_EQ(torn, 0);
  // Counts each unlock, including pictures the reader skipped.
  EXPECT_EQ(frames.completed(), 20000u);
}

}  // namespace
