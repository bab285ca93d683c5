/*
 * Checks game sounds from the call on FlxSound or FlxG::sound down to the samples that reach the
 * device. The fixture replaces the sound system with one that records its output, and each test
 * writes its own Ogg clips, steps the harness by 1/120 s frames and compares positions, volumes
 * and callbacks with the time stepped. Where the heard result matters, as in seeking, fading and
 * muting, the recorded samples are examined too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "SoundTestKit.h"
#include "TestPaths.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"
#include "sound/FlxSound.h"

namespace {

// 120 frames a second, exactly: 367.5 device frames a frame.
constexpr double kFrameMs = 1000.0 / 120;

// Members are destroyed in reverse order, so the harness goes before the capture and the directory
// its sounds were loaded from.
class FlxSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    capture = std::make_shared<soundkit::Capture>();
    // The recording system has to be in place before the harness starts the first state.
    soundkit::installCapturingSystem(capture);
    h.start<FlxState>();
  }
  void TearDown() override { soundkit::removeSystem(); }

  std::string ogg(const std::string& name, const soundkit::Clip& clip) {
    return soundkit::writeOgg(dir / name, clip).string();
  }
  // Puts the sound in the global list before loading it, because the list's update is what moves
  // its time on each step. It stays listed after its end, unlike one made by FlxG::sound.play.
  std::shared_ptr<FlxSound> listed(const std::string& file, bool looped = false) {
    auto s = FlxG::sound.list.add(std::make_shared<FlxSound>());
    s->loadEmbedded(file, looped);
    return s;
  }

  testing_support::TempDir dir;
  std::shared_ptr<soundkit::Capture> capture;
  Harness h;
};

TEST_F(FlxSoundTest, TimeFollowsTheClockFrameByFrame) {
  auto s = listed(ogg("tone.ogg", soundkit::sine(3.0, 440)));
  EXPECT_NEAR(s->getLength(), 3000, 1e-9);
  s->play();
  EXPECT_TRUE(s->getPlaying());
  EXPECT_EQ(s->getTime(), 0);
  // The expected time is computed from the frame number, not added up, so a small drift per frame
  // would show by frame 240.
  for (int frame = 1; frame <= 240; ++frame) {
    h.step();
    ASSERT_NEAR(s->getTime(), frame * kFrameMs, 1e-6) << frame;
  }
  // The time is read once per frame, in the sound update.
  h.clock().advance(0.5);
  EXPECT_NEAR(s->getTime(), 2000, 1e-6);
}

TEST_F(FlxSoundTest, PauseAndResumeKeepThePosition) {
  auto s = listed(ogg("tone.ogg", soundkit::sine(3.0, 440)));
  s->play();
  // Sixty frames are 500 ms; the hundred frames stepped during the pause must add nothing to that.
  h.step(60);
  s->pause();
  EXPECT_FALSE(s->getPlaying());
  EXPECT_NEAR(s->getTime(), 500, 1e-6);
  h.step(100);
  EXPECT_NEAR(s->getTime(), 500, 1e-6);
  s->play();  // a paused sound resumes
  h.step(12);
  EXPECT_NEAR(s->getTime(), 600, 1e-6);
  // Moving a paused sound: resume goes on from there.
  s->pause();
  s->setTime(2000);
  h.step(5);
  s->resume();
  h.step(24);
  EXPECT_NEAR(s->getTime(), 2200, 1e-6);
  // stop rewinds; play starts over.
  s->stop();
  EXPECT_EQ(s->getTime(), 0);
  s->play();
  h.step(12);
  // A start takes the next whole frame the device has not taken yet.
  EXPECT_NEAR(s->getTime(), 100, 1000.0 / 44100);
}

TEST_F(FlxSoundTest, SeekingPlaysFromThatSampleExactly) {
  auto file = ogg("tone.ogg", soundkit::sine(4.0, 330, 0.6));
  // Ogg is lossy, so the recording is compared with the decoded file and not with the sine it was
  // made from.
  auto whole = vexa::audio::SoundBuffer::decode(vexa::audio::OggInput::file(file));
  auto s = listed(file);
  s->play();
  h.step(30);
  // The number of frames recorded so far is also the index of the first one the device takes after
  // the seek.
  std::int64_t from = capture->frames();
  s->setTime(1234.5);
  EXPECT_EQ(s->getTime(), 1234.5);
  h.step(24);
  EXPECT_NEAR(s->getTime(), 1234.5 + 24 * kFrameMs, 1e-6);
  // The device got the decoded data from the sought frame on.
  auto sourceFrame = static_cast<std::int64_t>(std::llround(1234.5 * 44.1));
  for (std::int64_t k = 0; k < 4000; k += 7)
    ASSERT_NEAR(capture->left(from + k),
                whole->samples()[static_cast<size_t>((sourceFrame + k) * 2)], 1e-6)
        << k;
}

TEST_F(FlxSoundTest, LoopedSoundsCompleteEveryTurnAndStartAgain) {
  auto s = listed(ogg("loop.ogg", soundkit::sine(0.5, 440)), true);
  int completions = 0;
  s->onComplete = [&] { ++completions; };
  s->loopTime = 100;
  s->play();
  // The turns come at 0.5, 0.9, 1.3, 1.7, 2.1, 2.5 and 2.9 s, seven in all. The last 100 ms count
  // from loopTime, so the sound stands at 200 ms.
  h.step(120 * 3);  // 3 s: the end at 0.5 s, then a turn every 0.4 s
  EXPECT_EQ(completions, 7);
  EXPECT_TRUE(s->getPlaying());
  EXPECT_NEAR(s->getTime(), 100 + std::fmod(3000 - 500, 400), 1e-6);
}

TEST_F(FlxSoundTest, AtTheEndCompletionComesFirstThenTheRewind) {
  auto s = listed(ogg("short.ogg", soundkit::sine(0.25, 440)));
  bool playingDuringCallback = false;
  int completions = 0;
  s->onComplete = [&] {
    ++completions;
    // Recorded inside the callback, because the stop and the rewind follow straight after it and
    // can't be told apart from outside.
    playingDuringCallback = s->getPlaying();
  };
  s->play();
  h.step(60);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(playingDuringCallback);
  EXPECT_FALSE(s->getPlaying());
  EXPECT_EQ(s->getTime(), 0);
  EXPECT_TRUE(s->exists);

  auto once = FlxG::sound.play(ogg("once.ogg", soundkit::sine(0.1, 440)));
  h.step(30);
  EXPECT_TRUE(once->destroyed()) << "FlxG::sound.play destroys its sound at the end";
  EXPECT_EQ(FlxG::sound.list.indexOf(once), -1);
}

TEST_F(FlxSoundTest, FadesMoveTheVolumeOverTimeAndEndAtTheTarget) {
  auto s = listed(ogg("tone.ogg", soundkit::sine(6.0, 440, 0.5)));
  bool done = false;
  s->fadeIn(1.0, 0, 1, [&](FlxTween&) { done = true; });
  EXPECT_TRUE(s->getPlaying()) << "fadeIn plays a stopped sound";
  h.step(60);
  // Halfway through a one second fade from 0 to 1.
  EXPECT_NEAR(s->getVolume(), 0.5, 1e-9);
  h.step(61);  // sums of 1/120 s land just short of 1 s after 120 steps
  EXPECT_EQ(s->getVolume(), 1);
  EXPECT_TRUE(done);
  // The heard level rose with it: quiet at the start, full at the end.
  EXPECT_LT(capture->rms(0, 2000), 0.02);
  // The last tenth of a second holds a sine of amplitude 0.5 at full volume, whose RMS is 0.5
  // divided by the square root of 2, about 0.354.
  EXPECT_NEAR(capture->rms(capture->frames() - 4410, 4410), 0.5 / std::sqrt(2.0), 0.02);

  s->fadeOut(0.5, 0.2);
  h.step(30);
  // Half of the way from 1 down to 0.2.
  EXPECT_NEAR(s->getVolume(), 0.6, 1e-9);
  EXPECT_TRUE(s->getPlaying()) << "fadeOut leaves the sound playing";
  // A screen switch drops the fade where it stands.
  FlxG::switchState(std::make_shared<FlxState>());
  // The switch takes place in the next step, so this is early enough to keep the sound from being
  // destroyed with the old screen. Had the fade gone on, the volume would be 0.2 after these 60
  // frames.
  s->persist = true;
  h.step(60);
  EXPECT_NEAR(s->getVolume(), 0.6, 1e-9);
}

TEST_F(FlxSoundTest, MusicSurvivesScreenSwitchesAndEffectsDoNot) {
  auto file = ogg("tone.ogg", soundkit::sine(3.0, 440));
  FlxG::sound.playMusic(file, 0.8);
  auto effect = FlxG::sound.play(file);
  auto music = FlxG::sound.music;
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->persist);
  EXPECT_EQ(music->getVolume(), 0.8);
  h.step(12);
  FlxG::switchState(std::make_shared<FlxState>());
  h.step();
  EXPECT_TRUE(effect->destroyed());
  EXPECT_EQ(FlxG::sound.music, music);
  EXPECT_TRUE(music->getPlaying());
  // Twelve frames before the switch and the one that carried it out: the music loses no time over
  // it.
  EXPECT_NEAR(music->getTime(), 13 * kFrameMs, 1e-6);
  // playMusic replaces the track in the same object.
  FlxG::sound.playMusic(ogg("other.ogg", soundkit::sine(1.0, 220)));
  EXPECT_EQ(FlxG::sound.music, music);
  EXPECT_NEAR(music->getLength(), 1000, 1e-9);
}

TEST_F(FlxSoundTest, FocusLossPausesAndKeepsWhatTheGameHadPaused) {
  auto file = ogg("tone.ogg", soundkit::sine(3.0, 440));
  auto a = listed(file);
  auto b = listed(file);
  a->play();
  b->play();
  h.step(12);
  // Paused by the game before the focus goes, so the return of focus may resume only the other
  // sound.
  b->pause();
  h.app().stage().dispatchFocus(false);
  h.app().stage().dispatchFocus(true);
  EXPECT_TRUE(a->getPlaying());
  EXPECT_FALSE(b->getPlaying());
}

TEST_F(FlxSoundTest, BrokenFilesGiveASilentHarmlessSound) {
  auto corrupt = dir / "corrupt.ogg";
  {
    std::ofstream f(corrupt);
    f << "this is not audio";
  }
  for (const std::string& id : {corrupt.string(), std::string("assets/sounds/none.ogg")}) {
    // Each file must leave exactly one trace line, so those of the previous round are cleared
    // first.
    h.clearTraces();
    bool completed = false;
    auto s = FlxG::sound.play(id, 1, false, nullptr, true, [&] { completed = true; });
    ASSERT_EQ(h.traces().size(), 1u);
    const std::string& line = h.traces()[0];
    EXPECT_NE(line.find("Could not "), std::string::npos) << line;
    EXPECT_NE(line.find(id), std::string::npos) << line;
    EXPECT_TRUE(s->exists);
    EXPECT_FALSE(s->getPlaying());
    EXPECT_EQ(s->getLength(), 0);
    h.step(30);
    // A sound that never played has no end to report, so code waiting for onComplete isn't called
    // for a broken file.
    EXPECT_FALSE(completed);
  }
}

TEST_F(FlxSoundTest, VolumeKeysActOnReleaseAndAreSavedWhenTheTrayHides) {
  auto& sound = FlxG::sound;
  sound.setVolume(1);
  sound.muted = false;
  sound.soundTray.silent = true;
  h.press(FlxKey::MINUS);
  h.step();
  EXPECT_EQ(sound.getVolume(), 1) << "nothing happens on the press";
  h.release(FlxKey::MINUS);
  // A key acts in the step after its release, one tenth of the volume at a time.
  h.step();
  EXPECT_NEAR(sound.getVolume(), 0.9, 1e-12);
  EXPECT_TRUE(sound.soundTray.visible);
  h.tap(FlxKey::NUMPADMINUS);
  h.step();
  EXPECT_NEAR(sound.getVolume(), 0.8, 1e-12);
  h.tap(FlxKey::ZERO);
  h.step();
  EXPECT_TRUE(sound.muted);
  h.tap(FlxKey::PLUS);
  h.step();
  EXPECT_FALSE(sound.muted) << "a volume change unmutes";
  EXPECT_NEAR(sound.getVolume(), 0.9, 1e-12);
  // At volume 0.9 nine bars are lit and the tenth is dimmed.
  EXPECT_EQ(sound.soundTray.barAlpha[8], 1.0);
  EXPECT_EQ(sound.soundTray.barAlpha[9], 0.5);
  // Drawn over the frame at twice its size, centred at the top: the
  // background, ten bars and the label.
  const auto& overlay = h.lastFrame().overlay;
  ASSERT_EQ(overlay.size(), 12u);
  EXPECT_EQ(overlay[0].left(), (1280 - 160) / 2);
  EXPECT_EQ(overlay[0].width(), 160);
  EXPECT_EQ(overlay[0].height(), 60);
  // Entry 0 is the background, so entry 10 is the tenth bar. It starts 10 px in plus nine spacings
  // of 6 px, doubled for the scale: 560 + 128 = 688.
  EXPECT_EQ(overlay[10].left(), 640 - 80 + (10 + 6 * 9) * 2);
  EXPECT_EQ(overlay[10].height(), 20);
  EXPECT_EQ(overlay[11].texture, "soundTray:label");
  // While the tray shows, the new volume isn't in the save data yet; it is written when the tray
  // hides.
  EXPECT_FALSE(FlxG::save.data.contains("volume"));
  // The slide takes 60 / 1440 s, which is five frames, so twelve leave some room.
  h.step(120 + 12);  // a second on show, then the slide up (60 px at 1440 px/s)
  EXPECT_FALSE(sound.soundTray.visible);
  EXPECT_NEAR(FlxG::save.data["volume"].get<double>(), 0.9, 1e-12);
  EXPECT_EQ(FlxG::save.data["mute"].get<bool>(), false);
  // Muting silences the output.
  auto s = listed(ogg("tone.ogg", soundkit::sine(2.0, 440)));
  s->play();
  sound.muted = true;
  h.step(12);
  // Measuring starts twelve frames after the muting, so sound mixed before it took hold is left
  // out and the level can be compared with exactly 0.
  std::int64_t from = capture->frames();
  h.step(12);
  EXPECT_EQ(capture->rms(from, capture->frames() - from), 0);
  // The volume, the mute flag and the save data belong to FlxG and outlive the fixture, so they
  // are put back for the tests that follow.
  sound.muted = false;
  sound.setVolume(1);
  FlxG::save.data.erase("volume");
  FlxG::save.data.erase("mute");
}

}  // namespace
