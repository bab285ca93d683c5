#pragma once
// Test clips for the video tests, made by Debian's ffmpeg: two seconds of
// H.264 at 320 x 180 and 25 frames per second, blue with a green block over
// the top-left quarter, with a quiet tone as its sound. The folder's name
// holds a space and a "%", which the file location must encode.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "TestPaths.h"
#include "harness/Harness.h"

namespace video_test {

constexpr int kClipWidth = 320;
constexpr int kClipHeight = 180;

class VideoClip {
 public:
  VideoClip();
  const std::filesystem::path& path() const { return path_; }

 private:
  testing_support::TempDir dir_;
  std::filesystem::path path_;
};

// A harness on an empty screen, and one clip for the whole suite.
class VideoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  static const VideoClip& clip() { return *clip_; }
  Harness h;

 private:
  static std::unique_ptr<VideoClip> clip_;
};

// Steps the harness with a short real pause per frame, so LibVLC's threads
// play on, until `done` holds; false after about ten seconds.
bool stepUntilReal(Harness& h, const std::function<bool()>& done);

// The quads the video bitmap drew over the game in the last frame.
std::vector<vexa::render::RecordedQuad> videoQuads(const Harness& h);

// Channels of a decoded pixel (0xAARRGGBB) near pure green or pure blue.
bool nearlyGreen(std::uint32_t argb);
bool nearlyBlue(std::uint32_t argb);

}  // namespace video_test
