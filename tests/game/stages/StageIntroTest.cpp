// The story scenes around a song, stepped through time: the pixel week's
// curtain, the red screen and transformation of "brambles", the lights of
// "frost-fright", the opening dialogue of other songs and the closing one.
#include <gtest/gtest.h>

#include <cmath>

#include "StageFixture.h"
#include "core/FlxG.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxCamera.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"

namespace {

using stage_test::StageHost;

constexpr double kFrame = 1.0 / 60;

Harness::Options sixtyFps() {
  Harness::Options o;
  o.frameSeconds = kFrame;
  return o;
}

// Story mode is switched on after the base constructor has prepared the statics and before start
// creates the play, which is when the intros are chosen. The base destructor switches it off
// again.
struct StoryHost : StageHost {
  StoryHost(const char* song, int week) : StageHost(song, week, sixtyFps()) {
    PlayState::isStoryMode = true;
  }
  void start() {
    // Taken before the play is created, so now() includes the first frame that start runs.
    started = h.clock().nowSeconds();
    StageHost::start();
  }
  // Seconds since the play was started.
  double now() { return h.clock().nowSeconds() - started; }
  double started = 0;
  // True while the object is a member of the play, whatever its alpha or visible flag says.
  bool shows(const std::shared_ptr<FlxBasic>& object) {
    return play().members.end() != std::find(play().members.begin(), play().members.end(), object);
  }
  // The full-screen covers of the intros (black or red), as drawn.
  std::shared_ptr<FlxSprite> cover(std::uint32_t argb) {
    for (const auto& m : play().members) {
      auto s = std::dynamic_pointer_cast<FlxSprite>(m);
      // A cover has no field of its own, so it is known by its size and the colour of its first
      // pixel. The size is tested first, so only a sprite of that size has its bitmap read. The
      // null returned when nothing matches lets tests prove that a cover is absent.
      if (s && s->frameWidth == 2560 && s->frameHeight == 1440 &&
          s->getGraphic()->bitmap()->getPixel32(0, 0) == argb)
        return s;
    }
    return nullptr;
  }
  // Steps until the opening box is on the screen; the time it took.
  double untilDialogue(int maxFrames = 900) {
    const double from = now();
    EXPECT_TRUE(h.stepUntil([&] { return shows(play().doof); }, maxFrames));
    return now() - from;
  }
  // The one sound playing (the intros play no other at once).
  std::shared_ptr<FlxSound> playingSound() {
    for (const auto& s : FlxG::sound.list.members)
      if (s && s->getPlaying()) return s;
    return nullptr;
  }
  // SPACE skips the dialogue; the end of its 1.2 s fade starts the countdown.
  void skipDialogue() {
    h.step();
    h.tap(FlxKey::SPACE);
    const double from = now();
    EXPECT_FALSE(play().startedCountdown) << "the box fades out first";
    // 90 frames are 1.5 s, a little more than the 1.2 s fade needs.
    EXPECT_TRUE(h.stepUntil([&] { return play().startedCountdown; }, 90));
    EXPECT_NEAR(now() - from, 1.2, 2 * kFrame);
  }
};

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF1B31;

// The curtain loses 0.15 of its alpha every 0.3 s. Seven ticks bring it to zero, which is why the
// dialogue appears at 2.1 s.
TEST(SchoolIntro, IdolFadesTheCurtainThenShowsTheDialogue) {
  StoryHost host("Idol", 6);
  host.start();
  auto& p = host.play();
  auto curtain = host.cover(kBlack);
  ASSERT_TRUE(curtain);
  EXPECT_DOUBLE_EQ(curtain->getAlpha(), 1);
  EXPECT_DOUBLE_EQ(curtain->x, -100);
  EXPECT_DOUBLE_EQ(curtain->scrollFactor.x, 0);
  EXPECT_FALSE(p.startedCountdown);
  host.h.stepSeconds(1);
  EXPECT_NEAR(curtain->getAlpha(), 0.55, 1e-9) << "three ticks of 0.3 s";

  host.untilDialogue();
  EXPECT_NEAR(host.now(), 2.1, 2 * kFrame);
  EXPECT_FALSE(host.shows(curtain));
  EXPECT_TRUE(p.inCutscene);
  EXPECT_TRUE(p.camHUD->visible) << "the curtain intro leaves the HUD alone";
  EXPECT_FALSE(p.startedCountdown);
  host.skipDialogue();
  EXPECT_TRUE(p.startedCountdown);
  EXPECT_FALSE(p.doof->alive);
}

// The wait is the same 2.1 s as with a curtain, although neither cover is drawn.
TEST(SchoolIntro, LiliesShowsNoCurtainAndStillWaits) {
  StoryHost host("Lilies", 6);
  host.start();
  EXPECT_FALSE(host.cover(kBlack));
  EXPECT_FALSE(host.cover(kRed));
  host.untilDialogue();
  EXPECT_NEAR(host.now(), 2.1, 2 * kFrame);
}

TEST(SchoolIntro, BramblesTransformsTheOpponentThenWhitesOutUntilItsSoundEnds) {
  StoryHost host("Brambles", 6);
  host.start();
  auto& p = host.play();
  auto red = host.cover(kRed);
  ASSERT_TRUE(red);
  EXPECT_FALSE(host.cover(kBlack));

  // The transforming opponent has no field to read, so it is looked up as the sprite that has an
  // "idle" animation and does not scroll with the camera. Null until the intro adds it.
  auto opponent = [&]() -> std::shared_ptr<FlxSprite> {
    for (const auto& m : p.members)
      if (auto s = std::dynamic_pointer_cast<FlxSprite>(m))
        if (s->animation.getByName("idle") && s->scrollFactor.x == 0) return s;
    return nullptr;
  };
  ASSERT_TRUE(host.h.stepUntil([&] { return opponent() != nullptr; }, 300));
  EXPECT_NEAR(host.now(), 2.1, 2 * kFrame);
  auto idol = opponent();
  EXPECT_DOUBLE_EQ(idol->getAlpha(), 0);
  EXPECT_GT(idol->frameWidth, 16) << "its atlas loaded";
  EXPECT_NEAR(idol->scale.x, 6, 0.1);
  EXPECT_NEAR(idol->x + idol->width / 2, 640, 1) << "centred";
  host.h.stepSeconds(0.3);
  // The first tick of 0.3 s adds 0.15, the same pace as the curtain. The seventh makes it opaque,
  // 2.1 s after it appeared, so "idle" starts at 4.2 s.
  EXPECT_NEAR(idol->getAlpha(), 0.15, 1e-9);

  ASSERT_TRUE(host.h.stepUntil([&] { return idol->animation.name() == "idle"; }, 300));
  EXPECT_NEAR(host.now(), 4.2, 2 * kFrame);
  EXPECT_DOUBLE_EQ(idol->getAlpha(), 1);
  auto dies = host.playingSound();
  ASSERT_TRUE(dies) << "the transformation's sound plays";

  // The sound reports milliseconds, now() seconds.
  const double soundEnds = host.now() + (dies->getLength() - dies->getTime()) / 1000;
  // The rest of the test relies on this: with a shorter sound the dialogue would come before any
  // white fade.
  ASSERT_GT(soundEnds, 4.2 + 3.2) << "the game's sound outlasts the white fade's delay";

  // The white fade starts 3.2 s after the transformation, while the sound plays.
  host.h.stepSeconds(4.2 + 3.2 + 2 * kFrame - host.now());
  EXPECT_GT(FlxG::camera->fadeAlpha(), 0);
  EXPECT_FALSE(host.shows(p.doof));
  host.untilDialogue();
  EXPECT_NEAR(host.now(), soundEnds, 3 * kFrame) << "the box follows the end of the sound";
  EXPECT_FALSE(host.shows(idol));
  EXPECT_FALSE(host.shows(red));
  // The fade is cleared by the frame after the one that shows the box.
  host.h.step();
  EXPECT_DOUBLE_EQ(FlxG::camera->fadeAlpha(), 0) << "the white is lifted";
}

TEST(SchoolIntro, BramblesNeverWhitesOutWhenItsSoundEndsFirst) {
  StoryHost host("Brambles", 6);
  host.start();
  // Just past the transformation at 4.2 s, when its sound has started.
  host.h.stepSeconds(4.25);
  auto dies = host.playingSound();
  ASSERT_TRUE(dies);
  // As if the sound were shorter than the white fade's delay.
  dies->setTime(dies->getLength() - 30);
  // 30 ms of sound are left, about two frames, so the dialogue must follow almost at once.
  EXPECT_LT(host.untilDialogue(60), 0.2);
  // Six seconds go well past the 3.2 s delay, so a white fade still pending from the
  // transformation would show up here.
  for (int i = 0; i < 60 * 6; ++i) {
    host.h.step();
    ASSERT_DOUBLE_EQ(FlxG::camera->fadeAlpha(), 0) << "at " << host.now() << " s";
  }
}

TEST(SchoolIntro, FrostFrightTurnsTheLightsOnZoomsOutThenDrawsTheCurtain) {
  StoryHost host("Frost-Fright", 5);
  host.start();
  auto& p = host.play();
  EXPECT_FALSE(p.camHUD->visible);
  auto dark = host.cover(kBlack);
  ASSERT_TRUE(dark);
  EXPECT_DOUBLE_EQ(dark->x, 0);
  host.h.stepSeconds(0.1);
  // With the dark cover gone this early, the next black cover found below must be the curtain.
  EXPECT_FALSE(host.shows(dark));
  EXPECT_DOUBLE_EQ(p.camFollow->y, -2050);
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 1.5);
  host.h.stepSeconds(0.8);
  // Hidden from the start, the HUD is back by 0.9 s, before the zoom out has ended.
  EXPECT_TRUE(p.camHUD->visible);

  ASSERT_TRUE(host.h.stepUntil([&] { return host.cover(kBlack) != nullptr; }, 300));
  EXPECT_NEAR(host.now(), 3.4, 3 * kFrame);
  EXPECT_NEAR(FlxG::camera->getZoom(), p.defaultCamZoom, 1e-9);
  // Measured from the curtain's arrival at 3.4 s, it takes the usual seven ticks, so the dialogue
  // opens at about 5.5 s.
  EXPECT_NEAR(host.untilDialogue(), 2.1, 2 * kFrame);
  host.skipDialogue();
  EXPECT_TRUE(p.startedCountdown);
}

TEST(SchoolIntro, NoIntroOutsideStoryMode) {
  for (const char* song : {"Idol", "Brambles"}) {
    // The plain StageHost leaves story mode off, so the same songs that have an intro above start
    // their countdown directly.
    StageHost host(song, 6, sixtyFps());
    host.start();
    EXPECT_TRUE(host.play().startedCountdown) << song;
    EXPECT_FALSE(host.play().inCutscene);
  }
}

TEST(Cutscene, AStorySongWithDialogueHidesTheHudAndShowsItAtOnce) {
  StoryHost host("Hopscotch", 1);
  host.start();
  auto& p = host.play();
  EXPECT_TRUE(p.usesDialogue);
  EXPECT_TRUE(p.inCutscene);
  EXPECT_FALSE(p.camHUD->visible);
  EXPECT_TRUE(host.shows(p.doof));
  // ASSERT, because the next line reads the first camera.
  ASSERT_EQ(p.doof->getCameras().size(), 1u);
  EXPECT_EQ(p.doof->getCameras()[0], p.camDialogue);
  EXPECT_FALSE(p.startedCountdown);
  host.skipDialogue();
  EXPECT_TRUE(p.startedCountdown);
}

TEST(Cutscene, TheClosingDialogueComesHalfASecondLater) {
  StoryHost host("Faceoff", 1);
  host.start();
  auto& p = host.play();
  ASSERT_TRUE(host.h.stepUntil([&] { return p.songStarted; }, 600));
  // Drops the traces of the play so far, so the one found below comes from this call.
  host.h.clearTraces();
  // Called directly, which spares the test from playing the song to its end.
  p.endCutscene(p.buildClosingDialogue());
  EXPECT_TRUE(host.h.traced("endCutscene"));
  EXPECT_TRUE(p.inCutscene);
  EXPECT_FALSE(p.camHUD->visible);
  EXPECT_FALSE(p.vocals->getPlaying());
  // 0.45 s and then another 0.1 s bracket the half second: not there just before, there just
  // after.
  host.h.stepSeconds(0.45);
  EXPECT_FALSE(host.shows(p.doof2));
  host.h.stepSeconds(0.1);
  EXPECT_TRUE(host.shows(p.doof2));
}

TEST(DialogueOnPlay, TheKeyThatEndsTheDialogueDoesNotAlsoPause) {
  StoryHost host("Hopscotch", 1);
  host.start();
  auto& p = host.play();
  // ENTER through every line (past the 0.5 s lock and each re-lock); the
  // last one starts the 1.2 s fade, after which the countdown begins.
  for (int i = 0; i < 60 && !p.doof->isEnding; ++i) {
    // A press while the box is locked does nothing, so the loop keeps pressing until the box
    // reports its ending. The limit of 60 presses stops it if that never happens.
    host.h.tap(FlxKey::ENTER);
    host.h.stepSeconds(0.2);
  }
  ASSERT_TRUE(p.doof->isEnding);
  ASSERT_TRUE(host.h.stepUntil([&] { return p.startedCountdown; }, 90));
  // A few frames more give a leftover ENTER press the chance to open the pause screen, which must
  // not happen.
  host.h.step(3);
  EXPECT_FALSE(p.paused);
  EXPECT_EQ(p.subState, nullptr);
}

}  // namespace
