#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "SoundTestKit.h"
#include "TestPaths.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "sound/FlxSound.h"
#include "sound/TrackSync.h"

// An instrumental and its vocals, started in the same frame and kept
// together by TrackSync, the rule the play screen's song clock follows: the
// clock runs on frame time and, when it drifts more than 20 ms from the
// music, the vocals and the clock are brought back to the music. The device
// takes 512-frame buffers like a sound card; frame times jitter.
TEST(TrackAlignment, InstrumentalAndVocalsStayTogetherThroughASong) {
  testing_support::TempDir dir;
  auto capture = std::make_shared<soundkit::Capture>();
  {
    Harness h;
    soundkit::installCapturingSystem(capture, 512);
    h.start<FlxState>();
    auto track =
        soundkit::writeOgg(dir / "clicks.ogg", soundkit::clicks(40.0, 0.25), 0.2f).string();

    FlxG::sound.playMusic(track, 1, false);
    auto music = FlxG::sound.music;
    auto vocals = FlxG::sound.list.add(std::make_shared<FlxSound>());
    vocals->loadEmbedded(track);
    music->setPan(-1);
    vocals->setPan(1);
    vocals->play();
    bool ended = false;
    music->onComplete = [&] { ended = true; };

    std::mt19937 rng(3);
    std::uniform_real_distribution<double> jitter(0, 0.004);
    const vexa::TrackSync sync(20);
    double songPosition = 0;
    int resyncs = 0;
    for (int frame = 0; !ended && frame < 120 * 45; ++frame) {
      h.clock().advance(jitter(rng));
      double before = h.clock().nowSeconds();
      h.step();
      songPosition = vexa::TrackSync::advance(songPosition, h.clock().nowSeconds() - before);
      if (!music->getPlaying()) continue;
      ASSERT_NEAR(vocals->getTime(), music->getTime(), 1e-6) << "frame " << frame;
      if (frame == 1200) vocals->setTime(vocals->getTime() + 70);  // knocked out of step
      if (sync.drifted(*music, songPosition) || frame == 1200) {
        ++resyncs;
        songPosition = vexa::TrackSync::resync(*music, *vocals);
      }
    }
    EXPECT_TRUE(ended);
    EXPECT_GE(resyncs, 1);
  }
  // Every click of the vocals (right) falls on the instrumental's (left),
  // to the frame, apart from the moment they were knocked apart.
  auto left = capture->onsets(0, 0.3f, 2000);
  auto right = capture->onsets(1, 0.3f, 2000);
  ASSERT_GE(left.size(), 150u);
  int together = 0;
  for (auto r : right)
    for (auto l : left)
      if (std::llabs(l - r) <= 1) ++together;
  EXPECT_GE(together, static_cast<int>(left.size()) - 2);
  soundkit::removeSystem();
}
