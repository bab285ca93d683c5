/*
 * Starts the cutscene screen with different values of the static story week and checks which
 * screen it asks for next. Most weeks lead straight on to the play or the week menu; week 5 plays
 * a real video first and is followed to its end. The week must be set before the screen starts,
 * and the fixture clears the static state afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "VideoClip.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "video/CutsceneState.h"
#include "video/MP4Handler.h"

namespace {

class CutsceneStateTest : public ::testing::Test {
 protected:
  // These statics outlive a Harness, so a week or video left behind would reach the next test.
  void TearDown() override {
    PlayState::storyWeek = 0;
    MP4Handler::vlcBitmap.reset();
    MP4Handler::finishCallback.reset();
    PlayerSettings::reset();
  }
  template <typename S>
  bool requested(Harness& h) {
    // False both when nothing has been requested and when the request is for another type of
    // screen.
    return dynamic_cast<S*>(h.game().requestedState().get()) != nullptr;
  }
};

TEST_F(CutsceneStateTest, WeeksDecideBetweenPlayTheVideoAndTheWeekMenu) {
  struct Case {
    int week;
    bool play;     // a new play screen is asked for at once
    bool menu;     // the week menu is asked for at once
    bool fadesIn;  // the camera fades in from black
  };
  // Exactly one of play and menu holds in each row. Week 5 is absent because it starts the video.
  const Case cases[] = {
      {0, true, false, true},  {1, true, false, true},  {2, true, false, true},
      {3, true, false, true},  {4, true, false, false}, {6, false, true, true},
      {-1, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.week);
    Harness h;
    PlayState::storyWeek = c.week;
    h.start<CutsceneState>();
    EXPECT_TRUE(h.traced(std::to_string(c.week)));
    EXPECT_EQ(h.traced("ENDING"), c.play);
    EXPECT_EQ(requested<PlayState>(h), c.play);
    EXPECT_EQ(requested<StoryMenuState>(h), c.menu);
    EXPECT_EQ(FlxG::camera->fadeAlpha() > 0.99, c.fadesIn) << FlxG::camera->fadeAlpha();
    EXPECT_FALSE(MP4Handler::vlcBitmap);
    EXPECT_FALSE(FlxG::autoPause);
  }
}

TEST_F(CutsceneStateTest, TheFinalWeekPlaysTheEndingVideoThenReturnsToTheWeekMenu) {
  Harness h;
  PlayState::storyWeek = 5;
  // The week menu it returns to reads player 1's controls.
  PlayerSettings::init();
  h.start<CutsceneState>();
  EXPECT_TRUE(h.traced("assets/videos/CutsceneFinal.mp4"));
  // A separate handle, so the bitmap can still be inspected after the screen has changed.
  auto bitmap = MP4Handler::vlcBitmap;
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->getWidth(), 1280);
  EXPECT_EQ(bitmap->getHeight(), 720);
  EXPECT_EQ(bitmap->repeat, 0);
  EXPECT_FALSE(bitmap->inWindow);
  EXPECT_GT(FlxG::camera->fadeAlpha(), 0.99);
  h.step(12);
  EXPECT_LT(FlxG::camera->fadeAlpha(), 1);

  ASSERT_TRUE(video_test::stepUntilReal(h, [&] { return bitmap->initComplete; }));
  EXPECT_EQ(bitmap->videoWidth, 1280);
  EXPECT_EQ(bitmap->videoHeight, 720);
  // The screen takes no input: the video cannot be skipped.
  for (int key : {FlxKey::ENTER, FlxKey::ESCAPE, FlxKey::SPACE, FlxKey::BACKSPACE}) h.tap(key);
  EXPECT_TRUE(h.is<CutsceneState>());

  ASSERT_TRUE(video_test::stepUntilReal(h, [&] { return h.is<StoryMenuState>(); }));
  EXPECT_TRUE(bitmap->isDisposed);
  EXPECT_FALSE(h.game().contains(bitmap.get()));
  // One more frame, so that the recorded picture dates from after the change of screen.
  h.step();
  for (const auto& q : h.lastFrame().overlay) EXPECT_NE(q.texture, "VlcBitmap");
}

}  // namespace
