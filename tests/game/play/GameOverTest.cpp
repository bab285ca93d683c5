// The game-over overlay: the death, the camera, the music, retry and BACK.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PlayFixture.h"
#include "TestName.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "display/FlxCamera.h"
#include "input/FlxKey.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "play/GameOverSubstate.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::exitMusicSeconds;
using play_test::PlayHost;
using play_test::section;

namespace {

// A play that dies on its first frame.
struct DeathHost : PlayHost {
  // The play is started normally, then its health is emptied so that the next frame opens the
  // overlay. The song is built inside the base initializer because the base needs it complete,
  // with the player's character already chosen.
  explicit DeathHost(const std::string& player = "bf")
      : PlayHost([&] {
          Song song = chart(150, {section(true, {{600, 0}})});
          song.data["player1"] = player;
          return song;
        }()) {
    start();
    playScreen = &play();
    play().health = 0;
    h.step();
  }
  GameOverSubstate& over() {
    // The cast gives null both for no substate and for one of another kind. Throwing makes the
    // test fail with a message instead of dereferencing null. Since this goes through playScreen,
    // call it only while the dead play still exists.
    auto sub = std::dynamic_pointer_cast<GameOverSubstate>(playScreen->subState);
    if (!sub) throw std::runtime_error("no game-over overlay");
    return *sub;
  }
  const FlxAnimation& anim() { return *over().bf->animation.curAnim; }
  bool stillDying() { return over().bf->animation.name() == "firstDeath"; }
  void stepPastFirstDeath() {
    // A failed ASSERT returns from this method only, so the calling test carries on.
    ASSERT_TRUE(h.stepUntil([&] { return !stillDying(); }, 600));
  }
  // Compares objects, not types, so a restarted PlayState also counts as having left.
  bool leftThePlay() { return FlxG::state.get() != playScreen; }
  PlayState* playScreen = nullptr;
};

double musicSeconds() {
  return FlxG::sound.music ? FlxG::sound.music->getLength() / 1000 : 0;
}

// An effect of that length plays (the effects are told apart by length).
bool effectPlaying(double seconds) {
  // Slots in the list can be null. Two effects can be told apart here only if their lengths differ
  // by more than the 10 ms tolerance.
  for (const auto& sound : FlxG::sound.list.members)
    if (sound && sound->getPlaying() && std::abs(sound->getLength() / 1000 - seconds) < 0.01)
      return true;
  return false;
}

TEST(GameOver, OpensOverTheDeadPlay) {
  DeathHost host;
  auto& over = host.over();
  EXPECT_FALSE(host.playScreen->persistentDraw);
  EXPECT_EQ(over.bf->curCharacter, "bf");
  EXPECT_EQ(over.stageSuffix, "");
  EXPECT_EQ(host.anim().name, "firstDeath");
  // The chart runs at 150 bpm, so 100 shows that the overlay set its own tempo.
  EXPECT_EQ(Conductor::bpm, 100);
  EXPECT_EQ(FlxG::camera->target.lock(), nullptr);
  // The follow point is in place from the start, although the camera has no target until later.
  const FlxPoint mid = over.bf->getGraphicMidpoint();
  EXPECT_EQ(over.camFollow->x, mid.x);
  EXPECT_EQ(over.camFollow->y, mid.y);
}

TEST(GameOver, TheCameraFollowsFromFrameTwelveAndTheMusicStartsOnce) {
  DeathHost host;
  auto& over = host.over();
  // The loop also ends if the animation changes before the follow frame; the assertion after it
  // tells the two endings apart.
  while (host.stillDying() && host.anim().getCurFrame() < GameOverSubstate::followFrame) {
    EXPECT_EQ(FlxG::camera->target.lock(), nullptr) << "frame " << host.anim().getCurFrame();
    EXPECT_EQ(Conductor::songPosition, 0);
    host.h.step();
  }
  ASSERT_EQ(host.anim().getCurFrame(), GameOverSubstate::followFrame);
  EXPECT_EQ(FlxG::camera->target.lock(), over.camFollow);
  EXPECT_EQ(FlxG::camera->followLerp, 0.01);
  EXPECT_EQ(FlxG::camera->style, FlxCameraFollowStyle::LOCKON);

  host.stepPastFirstDeath();
  EXPECT_EQ(over.bf->animation.name(), "deathLoop");
  ASSERT_TRUE(FlxG::sound.music);
  EXPECT_DOUBLE_EQ(musicSeconds(), exitMusicSeconds("gameOver"));
  EXPECT_TRUE(FlxG::sound.music->looped);
  // Kept to compare identity later: a restart with a new sound object would show as a different
  // pointer, a restart of the same one as a time near zero.
  const auto music = FlxG::sound.music;
  host.h.stepSeconds(0.5);
  // Started once: it played on rather than starting again each frame.
  EXPECT_EQ(FlxG::sound.music, music);
  EXPECT_GT(music->getTime(), 400);
  EXPECT_EQ(Conductor::songPosition, music->getTime());
}

TEST(GameOver, RetryConfirmsFadesAndStartsTheSongAgain) {
  DeathHost host;
  host.stepPastFirstDeath();
  // Set so the end of the test can show that a retry keeps the flag, whereas BACK clears it.
  PlayState::loadRep = true;
  host.h.tap(FlxKey::ENTER);
  auto& over = host.over();
  EXPECT_TRUE(over.isEnding);
  EXPECT_EQ(over.bf->animation.name(), "deathConfirm");
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  host.h.step();
  EXPECT_TRUE(effectPlaying(exitMusicSeconds("gameOverEnd")));
  // With the music stopped the song position no longer moves; it is compared again late in the
  // fade.
  const double frozen = Conductor::songPosition;

  host.h.stepSeconds(0.3);
  // If the second ENTER restarted the confirm animation, its frame would fall back below this one.
  const int frame = host.anim().getCurFrame();
  EXPECT_GT(frame, 2);
  host.h.tap(FlxKey::ENTER);  // a second retry does nothing
  EXPECT_GE(host.anim().getCurFrame(), frame);

  // Counted from the first ENTER, and leaving out the few single frames, there is no fade at 0.65
  // s, a fade at 0.75 s, and the dead play is still there at 2.55 s.
  host.h.stepSeconds(0.35);
  EXPECT_EQ(FlxG::camera->fadeAlpha(), 0);
  host.h.stepSeconds(0.1);
  EXPECT_GT(FlxG::camera->fadeAlpha(), 0);
  host.h.stepSeconds(1.8);
  EXPECT_FALSE(host.leftThePlay());
  EXPECT_EQ(Conductor::songPosition, frozen);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.leftThePlay(); }, 60));
  EXPECT_TRUE(host.h.is<PlayState>());
  EXPECT_TRUE(PlayState::loadRep);
}

TEST(GameOver, RetryBeforeTheDeathEndsStartsNoMusicAndNoFollow) {
  DeathHost host;
  host.h.tap(FlxKey::ENTER);
  host.h.stepSeconds(1);
  EXPECT_EQ(FlxG::camera->target.lock(), nullptr);
  // Other music would be acceptable here; only playing music with the length of the game-over
  // track fails the check.
  EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->getPlaying() &&
               std::abs(musicSeconds() - exitMusicSeconds("gameOver")) < 0.01);
}

// One moment at which BACK is pressed: reach brings a freshly dead play there, and storyMode
// decides which menu is expected.
struct BackCase {
  const char* moment;
  std::function<void(DeathHost&)> reach;
  bool storyMode;
};

class GameOverBack : public testing::TestWithParam<BackCase> {};

TEST_P(GameOverBack, LeavesForTheMenuAtAnyTime) {
  const BackCase& c = GetParam();
  DeathHost host;
  PlayState::isStoryMode = c.storyMode;
  PlayState::loadRep = true;
  c.reach(host);
  host.h.tap(FlxKey::ESCAPE);
  // The flag is already cleared in the frame of the key press, before the menu is checked.
  EXPECT_FALSE(PlayState::loadRep) << c.moment;
  host.h.stepSeconds(0.5);
  if (c.storyMode)
    EXPECT_TRUE(host.h.is<StoryMenuState>()) << c.moment;
  else
    EXPECT_TRUE(host.h.is<FreeplayState>()) << c.moment;
}

const BackCase kBackCases[] = {
    {"while dying", [](DeathHost& h) { h.h.step(5); }, false},
    {"while the music loops", [](DeathHost& h) { h.stepPastFirstDeath(); }, true},
    {"during the fade of a retry",
     [](DeathHost& h) {
       h.h.tap(FlxKey::ENTER);
       // The fade begins roughly 0.7 s after ENTER, so this is late in it, with the restart
       // pending.
       h.h.stepSeconds(2.6);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverBack, testing::ValuesIn(kBackCases),
                         [](const testing::TestParamInfo<BackCase>& info) {
                           // GoogleTest does not accept spaces in parameter names, so the moment's
                           // text is converted first.
                           return testing_support::testName(info.param.moment);
                         });

TEST(GameOver, AcceptAndBackTogetherLeaveForTheMenu) {
  DeathHost host;
  // Both keys go down before a single step, so the overlay sees them in the same frame. The retry
  // does begin, but BACK wins one frame later.
  host.h.press(FlxKey::ENTER);
  host.h.press(FlxKey::ESCAPE);
  host.h.step();
  EXPECT_TRUE(host.over().isEnding);
  host.h.step();
  EXPECT_TRUE(host.h.is<FreeplayState>());
}

TEST(GameOver, ThePixelPlayerDiesInPixels) {
  DeathHost host("bf-pixel");
  auto& over = host.over();
  // The suffix goes with a separate death character, and the music and the confirm effect have
  // pixel versions too.
  EXPECT_EQ(over.stageSuffix, "-pixel");
  EXPECT_EQ(over.bf->curCharacter, "bf-pixel-dead");
  host.stepPastFirstDeath();
  EXPECT_DOUBLE_EQ(musicSeconds(), exitMusicSeconds("gameOver-pixel"));
  host.h.tap(FlxKey::ENTER);
  host.h.step();
  EXPECT_TRUE(effectPlaying(exitMusicSeconds("gameOverEnd-pixel")));
}

TEST(GameOver, AnyOtherPlayerDiesAsTheBoyfriend) {
  // A player without a death character of its own falls back to the plain one and the plain
  // sounds.
  DeathHost host("bf-car");
  EXPECT_EQ(host.over().bf->curCharacter, "bf");
  EXPECT_EQ(host.over().stageSuffix, "");
}

}  // namespace
