/*
 * Plays real clips through VlcBitmap on the harness's stage and checks its callbacks, sizes,
 * pixels and drawn quads. Each test adds the bitmap to the stage before playing, then steps frames
 * until a callback or flag shows the result, since LibVLC decodes on its own threads. The later
 * tests check that leaving the stage, with or without dispose, unhooks the bitmap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VideoClip.h"
#include "app/Stage.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "video/MP4Handler.h"
#include "video/VlcBitmap.h"

namespace {

using video_test::kClipHeight;
using video_test::kClipWidth;
using video_test::stepUntilReal;
using video_test::videoQuads;
using vlc::VlcBitmap;

// Counts the callbacks of one bitmap. The lambdas hold this object's address, so it must not move
// or go away while the bitmap can still call them.
struct Calls {
  int ready = 0, play = 0, complete = 0, error = 0, progress = 0, stop = 0;
  void watch(VlcBitmap& b) {
    b.onVideoReady = [this] { ++ready; };
    b.onPlay = [this] { ++play; };
    b.onComplete = [this] { ++complete; };
    b.onError = [this] { ++error; };
    b.onProgress = [this] { ++progress; };
    b.onStop = [this] { ++stop; };
  }
};

class VlcBitmapTest : public video_test::VideoTest {
 protected:
  // Hooks the counters up before the test body, so even the first callback is counted.
  void SetUp() override {
    VideoTest::SetUp();
    calls.watch(*bitmap);
  }
  Stage& stage() { return h.app().stage(); }

  std::shared_ptr<VlcBitmap> bitmap = std::make_shared<VlcBitmap>();
  Calls calls;
};

TEST_F(VlcBitmapTest, PlaysAClipIntoItsBitmapAndReportsTheEnd) {
  EXPECT_EQ(bitmap->getWidth(), 0);
  EXPECT_EQ(bitmap->getHeight(), 0);
  // Before the stage and before ready: stored only, queries give 0.
  bitmap->set_volume(0.5);
  EXPECT_EQ(bitmap->get_volume(), 0.5);
  EXPECT_EQ(bitmap->getVolume(), 0);
  EXPECT_EQ(bitmap->getTime(), 0);
  EXPECT_EQ(bitmap->getFPS(), 0);
  bitmap->setWidth(640);

  FlxG::addChildBelowMouse(bitmap);
  // The player has to exist once the bitmap is on the stage, before play is called.
  ASSERT_TRUE(bitmap->libvlc);
  bitmap->play(MP4Handler::checkFile(clip().path().string()));
  // No frame has run since play, so onPlay must come from within that call.
  EXPECT_EQ(calls.play, 1);

  ASSERT_TRUE(stepUntilReal(h, [&] { return bitmap->initComplete; }));
  EXPECT_EQ(calls.ready, 1);
  EXPECT_TRUE(bitmap->isPlaying);
  EXPECT_EQ(bitmap->videoWidth, kClipWidth);
  EXPECT_EQ(bitmap->videoHeight, kClipHeight);
  // Four bytes per pixel: 320 * 180 * 4 = 230400.
  EXPECT_EQ(bitmap->frameSize, kClipWidth * kClipHeight * 4);
  // In milliseconds; the margin allows for a stream slightly longer or shorter than two seconds.
  EXPECT_NEAR(bitmap->duration, 2000, 100);
  EXPECT_NEAR(bitmap->getFPS(), 25, 0.01);
  ASSERT_TRUE(bitmap->bitmapData);
  EXPECT_EQ(bitmap->bitmapData->width(), kClipWidth);
  EXPECT_EQ(bitmap->bitmapData->height(), kClipHeight);
  // The width asked for earlier wins; the height is the picture's.
  EXPECT_EQ(bitmap->getWidth(), 640);
  EXPECT_EQ(bitmap->getHeight(), kClipHeight);
  EXPECT_GT(calls.progress, 0);

  // The decoded picture reaches the bitmap, and the bitmap the screen.
  ASSERT_TRUE(
      stepUntilReal(h,
                    [&] {
                      return video_test::nearlyGreen(bitmap->bitmapData->getPixel32(40, 40)) &&
                             video_test::nearlyBlue(bitmap->bitmapData->getPixel32(280, 150));
                    }))
      << std::hex << bitmap->bitmapData->getPixel32(40, 40);
  // These points lie close to the block's edges at x = 160 and y = 90, so a shifted or mirrored
  // picture would fail here.
  EXPECT_TRUE(video_test::nearlyBlue(bitmap->bitmapData->getPixel32(200, 40)));
  EXPECT_TRUE(video_test::nearlyGreen(bitmap->bitmapData->getPixel32(150, 80)));
  auto quads = videoQuads(h);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].left(), 0);
  EXPECT_EQ(quads[0].top(), 0);
  // The quad is stretched to the requested 640, while the bitmap behind it keeps the clip's own
  // 320 pixels.
  EXPECT_EQ(quads[0].width(), 640);
  EXPECT_EQ(quads[0].height(), kClipHeight);
  EXPECT_TRUE(quads[0].smooth);

  ASSERT_TRUE(stepUntilReal(h, [&] { return calls.complete > 0; }));
  EXPECT_EQ(calls.complete, 1);
  EXPECT_EQ(calls.error, 0);
  EXPECT_FALSE(bitmap->isPlaying);
  // The time survives the end of playback; above 1000 ms means it followed the clip past its
  // middle.
  EXPECT_GT(bitmap->time, 1000);
}

TEST_F(VlcBitmapTest, AMissingFileReportsOneErrorAndNoPicture) {
  FlxG::addChildBelowMouse(bitmap);
  // The folder is real and only the file is absent, so the error concerns the file itself.
  bitmap->play(MP4Handler::checkFile((clip().path().parent_path() / "missing.mp4").string()));
  ASSERT_TRUE(stepUntilReal(h, [&] { return calls.error > 0; }));
  // Further frames give a repeated error the chance to show.
  h.step(20);
  EXPECT_EQ(calls.error, 1);
  EXPECT_EQ(calls.ready, 0);
  int logged = 0;
  for (const auto& line : h.traces())
    logged += line.find("VLC ERROR - File not found?") != std::string::npos;
  EXPECT_EQ(logged, 1);
  EXPECT_FALSE(bitmap->initComplete);
  EXPECT_FALSE(bitmap->bitmapData);
  EXPECT_TRUE(videoQuads(h).empty());
}

TEST_F(VlcBitmapTest, TheTimeHandlerRunsEveryFrameOnTheStage) {
  FlxG::addChildBelowMouse(bitmap);
  h.step(3);
  // Nothing has been played, so the count comes from frames alone: three steps, three calls.
  EXPECT_EQ(calls.progress, 3);
  EXPECT_EQ(bitmap->time, 0);
}

TEST_F(VlcBitmapTest, FollowsTheStageHeightAtSixteenToNine) {
  FlxG::addChildBelowMouse(bitmap);
  // The width follows from the height: 900 * 16 / 9 = 1600. The stage's own 1280 plays no part.
  stage().dispatchResize(1280, 900);
  EXPECT_EQ(bitmap->getHeight(), 900);
  EXPECT_EQ(bitmap->getWidth(), 1600);
}

TEST_F(VlcBitmapTest, DisposeLeavesTheStageAndCallsNothingMore) {
  // The stage may have listeners of its own, so the counts are compared with these starting values
  // and not with 0.
  auto frames = stage().enterFrameEvent.numListeners();
  auto resizes = stage().resizeEvent.numListeners();
  FlxG::addChildBelowMouse(bitmap);
  EXPECT_EQ(stage().enterFrameEvent.numListeners(), frames + 1);
  EXPECT_EQ(stage().resizeEvent.numListeners(), resizes + 1);
  bitmap->play(MP4Handler::checkFile(clip().path().string()));
  ASSERT_TRUE(stepUntilReal(h, [&] { return bitmap->initComplete; }));

  bitmap->dispose();
  EXPECT_TRUE(bitmap->isDisposed);
  EXPECT_FALSE(bitmap->libvlc);
  EXPECT_EQ(stage().enterFrameEvent.numListeners(), frames);
  EXPECT_EQ(stage().resizeEvent.numListeners(), resizes);
  EXPECT_FALSE(bitmap->onComplete);
  // Taken after dispose, so that any later call would raise the counter above it.
  int progress = calls.progress;
  h.step(5);
  EXPECT_EQ(calls.progress, progress);
  EXPECT_EQ(bitmap->getTime(), 0);
  EXPECT_EQ(bitmap->getVolume(), 0);
}

TEST_F(VlcBitmapTest, ABitmapDroppedWithoutDisposeLeavesNothingRunning) {
  auto frames = stage().enterFrameEvent.numListeners();
  FlxG::addChildBelowMouse(bitmap);
  bitmap->play(MP4Handler::checkFile(clip().path().string()));
  h.step();
  // The display list lets go here and reset drops the test's own pointer, so unhooking from the
  // stage is left to the destructor.
  FlxG::removeChild(bitmap);
  EXPECT_FALSE(h.game().contains(bitmap.get()));
  bitmap.reset();
  EXPECT_EQ(stage().enterFrameEvent.numListeners(), frames);
  // A listener left behind would now run on a destroyed bitmap.
  h.step(5);
  EXPECT_TRUE(videoQuads(h).empty());
}

}  // namespace
