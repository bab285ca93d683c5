/*
 * Covers the video player in two parts: how a path becomes a location the player can open, and
 * what happens from playMP4 until the next screen. The playback tests step the game until a
 * condition holds, then share one teardown check that looks at the bitmap, the game's children,
 * the drawn quads and the stage's frame listeners. The handler publishes its bitmap through a
 * static, which the fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "VideoClip.h"
#include "app/Stage.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "video/MP4Handler.h"

namespace {

using video_test::stepUntilReal;

struct NextScreen : FlxState {};

int videoQuadCount(const Harness& h) {
  return static_cast<int>(video_test::videoQuads(h).size());
}

// The temporary folder has a space in its name on purpose, so that asset paths must come back
// encoded as well.
TEST(MP4HandlerCheckFileTest, LocationsOfPaths) {
  testing_support::TempDir root("vexa-video root");
  Assets::setRoot(root.path());
  Assets::setLibraryPath("shared", "manifest/shared.json");
  const std::string game = "file://" + [&] {
    std::string r = root.path().string();
    std::string out;
    for (char c : r) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
  }();
  struct Case {
    std::string path;
    std::string location;
  };
  const Case cases[] = {
      // Asset paths are files of the game folder.
      {"assets/videos/CutsceneFinal.mp4", game + "/assets/videos/CutsceneFinal.mp4"},
      // A library id names the library's file.
      {"shared:assets/shared/videos/x.mp4", game + "/assets/shared/videos/x.mp4"},
      // Absolute paths, encoded.
      {"/tmp/my clips/100% done.mp4", "file:///tmp/my%20clips/100%25%20done.mp4"},
      {"/tmp/a#b?c.mp4", "file:///tmp/a%23b%3Fc.mp4"},
      {"/tmp/vid\xC3\xA9o.mp4", "file:///tmp/vid%C3%A9o.mp4"},
      {"/tmp/../tmp/./v.mp4", "file:///tmp/v.mp4"},
      // A drive path gets the file scheme in front.
      {"C:/videos/a.mp4", "file:///C:/videos/a.mp4"},
      // Locations with a scheme are kept.
      {"file:///srv/videos/a.mp4", "file:///srv/videos/a.mp4"},
      {"https://example.com/v.mp4", "https://example.com/v.mp4"},
      {"http://example.com/v%20w.mp4", "http://example.com/v%20w.mp4"},
  };
  for (const auto& c : cases) EXPECT_EQ(MP4Handler::checkFile(c.path), c.location) << c.path;
  // Drops the temporary root and library path, which would otherwise stay set for later tests.
  Assets::reset();
}

class MP4HandlerTest : public video_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // Counted before a handler exists, so the teardown check compares with the real starting
    // number instead of a fixed one.
    frameListeners = h.app().stage().enterFrameEvent.numListeners();
  }
  void TearDown() override {
    MP4Handler::vlcBitmap.reset();
    MP4Handler::finishCallback.reset();
  }
  // Gone from the screen and from the stage's events.
  void expectTornDown() {
    auto& bitmap = MP4Handler::vlcBitmap;
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->isDisposed);
    EXPECT_FALSE(bitmap->libvlc);
    EXPECT_FALSE(h.game().contains(bitmap.get()));
    // Steps on before looking at the quads, because they come from the last recorded frame.
    h.step(2);
    EXPECT_EQ(videoQuadCount(h), 0);
    EXPECT_EQ(h.app().stage().enterFrameEvent.numListeners(), frameListeners);
  }

  std::size_t frameListeners = 0;
};

TEST_F(MP4HandlerTest, PlaysOverTheGameAtTheStageHeightAndMovesOnAtTheEnd) {
  MP4Handler handler;
  EXPECT_FALSE(FlxG::autoPause);
  auto next = std::make_shared<NextScreen>();
  handler.playMP4(clip().path().string(), next);
  // Keeps its own handle for the checks that follow, while expectTornDown reads the static one.
  auto bitmap = MP4Handler::vlcBitmap;
  ASSERT_TRUE(bitmap);
  EXPECT_TRUE(h.traced("Setting width to 1280"));
  EXPECT_TRUE(h.traced("Setting height to 720"));
  EXPECT_EQ(bitmap->repeat, 0);
  EXPECT_FALSE(bitmap->inWindow);
  EXPECT_FALSE(bitmap->fullscreen);
  EXPECT_TRUE(h.game().contains(bitmap.get()));

  ASSERT_TRUE(stepUntilReal(h, [&] { return bitmap->initComplete; }));
  EXPECT_TRUE(h.traced("video loaded!"));
  // The game's master volume reaches the video at the next frame.
  FlxG::sound.setVolume(0.3);
  // The volume is carried over during a frame, so checking it without this step would still see
  // the old value.
  h.step();
  EXPECT_DOUBLE_EQ(bitmap->get_volume(), 0.3);

  ASSERT_TRUE(stepUntilReal(h, [&] { return videoQuadCount(h) == 1; }));
  auto quad = [&] {
    for (const auto& q : h.lastFrame().overlay)
      if (q.texture == "VlcBitmap") return q;
    return vexa::render::RecordedQuad{};
  }();
  EXPECT_EQ(quad.width(), 1280);
  EXPECT_EQ(quad.height(), 720);

  ASSERT_TRUE(stepUntilReal(h, [&] { return h.is<NextScreen>(); }));
  EXPECT_EQ(FlxG::state, next);
  expectTornDown();
}

TEST_F(MP4HandlerTest, AMissingFileMovesOnWithNothingLeftOnScreen) {
  MP4Handler handler;
  // The folder exists and only the file is missing, so the failure comes from opening the file.
  handler.playMP4((clip().path().parent_path() / "missing.mp4").string(),
                  std::make_shared<NextScreen>());
  ASSERT_TRUE(stepUntilReal(h, [&] { return h.is<NextScreen>(); }));
  EXPECT_TRUE(h.traced("VLC ERROR - File not found?"));
  expectTornDown();
}

TEST_F(MP4HandlerTest, WithoutANextScreenTheVideoEndsWhereItIs) {
  MP4Handler handler;
  // Remembered before playback, so the end can show that a null next screen leaves the current one
  // in place.
  auto screen = FlxG::state;
  handler.playMP4("/nonexistent/none.mp4", nullptr);
  // The static handle must survive disposal, since it is read here and again in the teardown
  // check.
  ASSERT_TRUE(stepUntilReal(h, [&] { return MP4Handler::vlcBitmap->isDisposed; }));
  h.step(3);
  EXPECT_EQ(FlxG::state, screen);
  expectTornDown();
}

}  // namespace
