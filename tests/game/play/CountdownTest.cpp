/*
 * Runs a hosted play through the countdown before a song and checks its ticks, the song's start
 * and the images. The sound tests put a capturing system in place after the host is built and
 * before it starts, so the recording covers the countdown from its first frame; the tones are then
 * recovered from the recorded samples. The image tests need no capture: they step the host to just
 * after each tick and look for sprites among the play's members by the name of their graphic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayFixture.h"
#include "SoundTestKit.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "core/FlxG.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

constexpr double kRate = 44100;

// The countdown images on the screen (sprites showing one of `keys`).
std::vector<std::shared_ptr<FlxSprite>> countdownImages(PlayState& play,
                                                        const std::vector<std::string>& keys) {
  std::vector<std::shared_ptr<FlxSprite>> found;
  for (const auto& m : play.members) {
    auto sprite = std::dynamic_pointer_cast<FlxSprite>(m);
    // Members that are not sprites cast to null, and a sprite without a graphic has no key to
    // compare.
    if (!sprite || sprite->destroyed() || !sprite->getGraphic()) continue;
    // Matching the ending lets callers leave out the folder. A sprite is added once for each key
    // that matches.
    for (const auto& key : keys)
      if (sprite->getGraphic()->key().ends_with(key)) found.push_back(sprite);
  }
  return found;
}

// Each test gets its own capture, and the system is removed afterwards so that the next test does
// not play into it.
struct CountdownSounds : ::testing::Test {
  std::shared_ptr<soundkit::Capture> capture = std::make_shared<soundkit::Capture>();
  void TearDown() override { soundkit::removeSystem(); }

  // The start frame and peak level of each tone the device was handed.
  std::vector<std::pair<double, double>> tones() const {
    std::vector<std::pair<double, double>> found;
    for (auto onset : capture->onsets(0, 0.02f, 2000)) {
      // The peak is taken over 2000 frames, about 45 ms, or fewer when the recording ends first.
      float peak = 0;
      for (std::int64_t i = onset; i < onset + 2000 && i < capture->frames(); ++i)
        peak = std::max(peak, std::fabs(capture->left(i)));
      // The start is stored in seconds: an onset at frame 26460 becomes 0.6.
      found.emplace_back(onset / kRate, peak);
    }
    return found;
  }
};

TEST_F(CountdownSounds, FourTicksOneBeatApartThenTheSong) {
  // 100 bpm: 600 ms a beat; the clock starts five beats before the song.
  PlayHost host(chart(100, {section(false, {{0, 0}})}));
  soundkit::installCapturingSystem(capture);
  host.start();
  auto& play = host.play();
  // Starting has already run one frame, as the song position below shows, so that frame is taken
  // off again.
  const double startSeconds = host.h.clock().nowSeconds() - host.h.options().frameSeconds;
  EXPECT_TRUE(play.startedCountdown);
  EXPECT_NEAR(Conductor::songPosition, -3000 + 1000.0 / 120, 1e-6);

  // The clock is now near -2340 ms, just past the first tick at -2400.
  host.h.stepSeconds(0.65);
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "idle");
  host.h.stepUntil([&] { return play.songStarted; }, 1000);
  EXPECT_NEAR(host.h.clock().nowSeconds() - startSeconds, 3.0, 0.02);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_TRUE(play.vocals->getPlaying());
  // Playing a little into the song makes the count of four also show that the song's start adds no
  // tone.
  host.h.stepSeconds(0.3);

  const auto heard = tones();
  ASSERT_EQ(heard.size(), 4u);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(play_test::kCountdownSounds[i]);
    // Beats -4 to -1 of the song clock: one beat, two, three, four after the start.
    EXPECT_NEAR(heard[i].first - heard[0].first, 0.6 * static_cast<double>(i), 0.02);
    // This 0.6 scales the level; it is not the beat length used above.
    EXPECT_NEAR(heard[i].second, 0.6 * play_test::countdownLevel(i, false), 0.03);
  }
}

TEST_F(CountdownSounds, PixelStagesUseThePixelSet) {
  PlayHost host(chart(100, {}, "Idol"));
  soundkit::installCapturingSystem(capture);
  host.start();
  EXPECT_EQ(PlayState::curStage, "school");
  // The countdown lasts 3 s, so all four ticks have sounded.
  host.h.stepSeconds(3.2);
  const auto heard = tones();
  ASSERT_EQ(heard.size(), 4u);
  for (std::size_t i = 0; i < heard.size(); ++i)
    EXPECT_NEAR(heard[i].second, 0.6 * play_test::countdownLevel(i, true), 0.03) << i;
}

TEST(CountdownImages, ReadySetGoCentredLowerAndFading) {
  PlayHost host(chart(100, {}));
  host.start();
  auto& play = host.play();
  const std::vector<std::string> keys = {"ready.png", "set.png", "go.png"};
  // Tick 1 (beat -4) has no image.
  host.h.stepSeconds(0.61);
  EXPECT_TRUE(countdownImages(play, keys).empty());
  for (int tick = 1; tick <= 3; ++tick) {
    // Ticks come every 0.6 s, so the extra 0.01 s of the first step keeps each look just after a
    // tick, when the fade has barely begun.
    host.h.stepSeconds(0.6);
    auto shown = countdownImages(play, {keys[static_cast<std::size_t>(tick - 1)]});
    ASSERT_EQ(shown.size(), 1u) << tick;
    const FlxSprite& image = *shown[0];
    EXPECT_DOUBLE_EQ(image.x, (1280 - 300) / 2.0);
    EXPECT_DOUBLE_EQ(image.y, (720 - 150) / 2.0 + 100);
    EXPECT_EQ(image.scrollFactor, FlxPoint(0, 0));
    EXPECT_LT(image.getAlpha(), 1);
    EXPECT_FALSE(image.hasOwnCameras());
  }
  // Each fades out over a beat and is gone; the fifth tick shows nothing.
  host.h.stepSeconds(0.7);
  EXPECT_TRUE(countdownImages(play, keys).empty());
}

TEST(CountdownImages, PixelImagesAreSixTimesLarger) {
  PlayHost host(chart(100, {}, "Idol"));
  host.start();
  auto& play = host.play();
  const std::vector<std::string> keys = {"ready-pixel.png", "set-pixel.png", "date-pixel.png"};
  host.h.stepSeconds(0.61);
  // The first image takes its hitbox before the scaling, the third after.
  const double expectedX[] = {640 - 25, 640 - 25, 640 - 150};
  for (int tick = 1; tick <= 3; ++tick) {
    host.h.stepSeconds(0.6);
    auto shown = countdownImages(play, {keys[static_cast<std::size_t>(tick - 1)]});
    ASSERT_EQ(shown.size(), 1u) << tick;
    EXPECT_DOUBLE_EQ(shown[0]->scale.x, 6) << tick;
    // A hitbox 50 wide centres at 640 - 25 = 615; six times wider, it centres at 640 - 150 = 490.
    EXPECT_DOUBLE_EQ(shown[0]->x, expectedX[tick - 1]) << tick;
  }
}

}  // namespace
