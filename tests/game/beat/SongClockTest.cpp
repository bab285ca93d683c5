#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "SoundTestKit.h"
#include "TestPaths.h"
#include "beat/Conductor.h"
#include "beat/SongClock.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "sound/FlxSound.h"

namespace {

// Puts back the clock statics the tests move.
class SongClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Conductor::offset = savedOffset_;
    Conductor::songPosition = savedPosition_;
    Conductor::lastSongPos = savedLastPosition_;
    Conductor::changeBPM(savedBpm_);
  }

 private:
  double savedPosition_ = Conductor::songPosition;
  double savedLastPosition_ = Conductor::lastSongPos;
  double savedBpm_ = Conductor::bpm;
  double savedOffset_ = Conductor::offset;
};

// A harness playing a song's music and its vocals from one generated track.
class SongClockTracks : public SongClockTest {
 protected:
  void SetUp() override {
    h.start<FlxState>();
    const auto track = soundkit::writeOgg(dir / "track.ogg", soundkit::sine(12, 220)).string();
    FlxG::sound.playMusic(track, 1, false);
    music = FlxG::sound.music;
    vocals = FlxG::sound.list.add(std::make_shared<FlxSound>());
    vocals->loadEmbedded(track);
    vocals->play();
  }

  testing_support::TempDir dir;
  Harness h;
  FlxSoundPtr music;
  FlxSoundPtr vocals;
  SongClock clock;
};

TEST_F(SongClockTest, HoldsThenCountsInFiveBeatsUpToTheSongsStart) {
  struct Case {
    double bpm;
    double frameSeconds;
    int framesToStart;
  };
  // 150 bpm counts in from -2000 ms; 100 bpm from -3000 ms, where six
  // half-second frames land on 0 exactly, which is the start.
  for (const Case& c : {Case{150, 0.01, 200}, Case{100, 0.5, 6}, Case{100, 0.7, 5}}) {
    Conductor::changeBPM(c.bpm);
    SongClock clock;
    clock.hold();
    EXPECT_EQ(Conductor::songPosition, -5000);
    clock.startCountIn();
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -5 * 60000 / c.bpm);
    int frames = 0;
    bool started = false;
    while (!started && frames < 10000) {
      const double before = Conductor::songPosition;
      started = clock.countIn(c.frameSeconds);
      ++frames;
      EXPECT_DOUBLE_EQ(Conductor::songPosition, before + c.frameSeconds * 1000);
      EXPECT_EQ(started, Conductor::songPosition >= 0);
    }
    EXPECT_EQ(frames, c.framesToStart) << c.bpm << " bpm, " << c.frameSeconds << " s frames";
  }
}

// Frames of uneven length, now and then none at all or a lag longer than the
// engine's longest frame (the music then runs ahead of the frame time): as
// long as the music plays the clock never goes back, after each check it is within 20 ms of the
// music, and every pull to the music takes the vocals along.
TEST_F(SongClockTracks, NeverRunsBackwardsAndStaysWithinItsAllowanceOfTheTracks) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(0, 0.004);
  std::uniform_int_distribution<int> oddFrame(0, 199);
  Conductor::songPosition = 0;
  clock.startSong(h.game().ticks());
  int resyncs = 0;
  // Up to a second before the music's end (what follows its end is not
  // the clock's business).
  for (int frame = 0; music->getTime() < music->getLength() - 1000; ++frame) {
    ASSERT_LT(frame, 120 * 20);
    const int odd = oddFrame(rng);
    if (odd == 0) h.clock().advance(0.25);
    if (odd != 1) h.clock().advance(jitter(rng));
    const double before = Conductor::songPosition;
    h.step();
    clock.run(odd == 1 ? 0 : FlxG::elapsed, false, h.game().ticks());
    if (clock.drifted(*music)) {
      ++resyncs;
      clock.resync(*music, *vocals);
      ASSERT_DOUBLE_EQ(vocals->getTime(), music->getTime()) << "frame " << frame;
    }
    ASSERT_GE(Conductor::songPosition, before) << "frame " << frame;
    ASSERT_LE(std::abs(music->getTime() - Conductor::songPosition), SongClock::kResyncTolerance)
        << "frame " << frame;
  }
  EXPECT_GE(resyncs, 1);
}

TEST_F(SongClockTracks, ResyncsOnlyPastTheThreshold) {
  struct Case {
    double musicAhead;  // ms the music is ahead of the clock
    bool resyncs;
  };
  const Case cases[] = {{0, false},   {19.5, false}, {20, false}, {20.5, true},
                        {-20, false}, {-20.5, true}, {400, true}, {-400, true}};
  for (const Case& c : cases) {
    // A paused music holds its time, so the distance is exact.
    music->pause();
    music->setTime(1000);
    vocals->setTime(1050);
    Conductor::songPosition = 1000 - c.musicAhead;
    EXPECT_EQ(clock.drifted(*music), c.resyncs) << c.musicAhead;
    if (!c.resyncs) continue;
    clock.resync(*music, *vocals);
    EXPECT_EQ(Conductor::songPosition, 1000) << c.musicAhead;
    EXPECT_EQ(vocals->getTime(), 1000) << c.musicAhead;
    EXPECT_TRUE(music->getPlaying() && vocals->getPlaying()) << c.musicAhead;
  }
}

TEST_F(SongClockTracks, PauseHoldsBothTracksAndResumingLinesThemUpWithTheMusic) {
  h.stepSeconds(0.5);
  clock.pause(nullptr, *vocals);
  EXPECT_TRUE(vocals->getPlaying()) << "without music nothing stops";

  clock.pause(music.get(), *vocals);
  const double musicTime = music->getTime();
  const double vocalsTime = vocals->getTime();
  h.stepSeconds(1);
  EXPECT_FALSE(music->getPlaying() || vocals->getPlaying());
  EXPECT_EQ(music->getTime(), musicTime);
  EXPECT_EQ(vocals->getTime(), vocalsTime);

  // The clock ran on while the tracks stood; resuming takes it to the music.
  Conductor::songPosition = musicTime + 1000;
  clock.resync(*music, *vocals);
  EXPECT_TRUE(music->getPlaying() && vocals->getPlaying());
  EXPECT_EQ(Conductor::songPosition, musicTime);
  h.stepSeconds(0.5);
  EXPECT_NEAR(vocals->getTime(), music->getTime(), 1e-6);
  EXPECT_NEAR(music->getTime(), musicTime + 500, 20);
}

// Given the music, the clock is where the music is heard, plus the offset,
// after every frame of any length: judgements do not depend on the frame
// rate, and no step check finds anything to pull back.
TEST_F(SongClockTracks, FollowsThePlayingMusicAtEveryFrameRate) {
  struct Case {
    double fps;
    double offset;
  };
  for (const Case& c : {Case{120, 0}, Case{30, 0}, Case{20, 15}}) {
    Conductor::offset = c.offset;
    music->setTime(0);
    vocals->setTime(0);
    Conductor::songPosition = 0;
    clock.startSong(h.game().ticks());
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> jitter(0.9, 1.1);
    for (int frame = 0; frame < 3 * c.fps; ++frame) {
      const double before = Conductor::songPosition;
      h.clock().advance(jitter(rng) / c.fps);
      h.step();
      clock.run(FlxG::elapsed, false, h.game().ticks(), music.get());
      ASSERT_EQ(Conductor::songPosition, music->getTime() + c.offset) << c.fps << " fps";
      ASSERT_GE(Conductor::songPosition, before) << c.fps << " fps";
      ASSERT_FALSE(clock.drifted(*music, vocals.get())) << c.fps << " fps, frame " << frame;
    }
    EXPECT_GT(music->getTime(), 2500) << c.fps << " fps";
  }
}

TEST_F(SongClockTracks, WithoutPlayingMusicOrWhilePausedTheClockRunsOnFrameTime) {
  h.stepSeconds(0.5);
  Conductor::songPosition = 100;
  clock.run(0.25, false, h.game().ticks(), nullptr);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 350);
  music->pause();
  clock.run(0.25, false, h.game().ticks(), music.get());
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 600);
  music->play();
  clock.run(0.25, true, h.game().ticks(), music.get());
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 850);
}

// The step check also catches vocals that left the music (a stalled or
// restarted vocal track); vocals that do not play are not compared.
TEST_F(SongClockTracks, VocalsOffTheMusicAreBroughtBack) {
  struct Case {
    double vocalsAhead;
    bool vocalsPlaying;
    bool resyncs;
  };
  const Case cases[] = {{0, true, false},    {19.5, true, false}, {20.5, true, true},
                        {-20.5, true, true}, {-400, true, true},  {400, false, false}};
  for (const Case& c : cases) {
    music->play();
    music->setTime(1000);
    vocals->setTime(1000 + c.vocalsAhead);
    if (c.vocalsPlaying)
      vocals->play();
    else
      vocals->pause();
    Conductor::songPosition = music->getTime();
    EXPECT_EQ(clock.drifted(*music, vocals.get()), c.resyncs) << c.vocalsAhead;
    EXPECT_FALSE(clock.drifted(*music)) << c.vocalsAhead;
    if (!c.resyncs) continue;
    clock.resync(*music, *vocals);
    EXPECT_EQ(vocals->getTime(), music->getTime()) << c.vocalsAhead;
  }
}

// Once the music has played to its end, neither the step check nor a resume
// from the pause brings anything back to it: both would start it again. The
// clock runs on on frame time; the next song starts out with its music.
TEST_F(SongClockTracks, AfterTheMusicHasCompletedNothingIsBroughtBackToIt) {
  Conductor::songPosition = 0;
  clock.startSong(h.game().ticks());
  bool completed = false;
  music->onComplete = [&] {
    completed = true;
    clock.musicCompleted();
  };
  for (int frame = 0; !completed; ++frame) {
    ASSERT_LT(frame, 120 * 20);
    h.step();
    clock.run(FlxG::elapsed, false, h.game().ticks(), music.get());
  }
  ASSERT_TRUE(clock.hasMusicCompleted());
  const double ended = Conductor::songPosition;
  h.stepSeconds(1);
  clock.run(1, false, h.game().ticks(), music.get());
  const double position = Conductor::songPosition;
  EXPECT_DOUBLE_EQ(position, ended + 1000);
  EXPECT_FALSE(clock.drifted(*music, vocals.get()));
  clock.resync(*music, *vocals);
  EXPECT_FALSE(music->getPlaying());
  EXPECT_EQ(Conductor::songPosition, position);

  clock.startSong(h.game().ticks());
  EXPECT_FALSE(clock.hasMusicCompleted());
  EXPECT_TRUE(clock.drifted(*music, vocals.get())) << "a stopped track is far from the clock";
}

}  // namespace
