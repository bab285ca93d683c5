// The alternative pause screen, and the debug keys that leave a play for
// an editor.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "display/FlxSprite.h"
#include "editor/AnimationDebug.h"
#include "editor/ChartingState.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "play/ShredPause.h"
#include "script/ModchartState.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

// A play with one player note 3 s in, and helpers to see where it is being left for and whether a
// replay was ended properly.
struct ExitHost : PlayHost {
  ExitHost() : PlayHost(chart(150, {section(true, {{3000, 0}})})) {}
  template <typename S>
  S* next() {
    // A switch is only requested at first and happens on a later step, so a test can look at the
    // target before it opens. The result is null if no switch is pending or the target is of
    // another type.
    return dynamic_cast<S*>(h.game().requestedState().get());
  }
  // Starts a replay over the player's own scroll speed.
  void startReplay() {
    // Saved before the play starts, because the replay's settings then take over the player's.
    // expectReplayOver() looks for this same 2 to tell that they were put back.
    FlxG::save.data["scrollSpeed"] = 2;
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("na");
    start();
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ReplaySettings::forced());
  }
  // The replay is over when its flag is off and the saved settings are the player's own again.
  void expectReplayOver() {
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_EQ(FlxG::save.data["scrollSpeed"], 2);
    EXPECT_EQ(FlxG::save.data["botplay"], false);
  }
};

// The chosen button shows frame 1 of its "selected" animation.
bool chosen(const FlxSprite& button) {
  // curAnim is tested first because the frame is read through it, and a button may have no
  // animation playing.
  return button.animation.curAnim && button.animation.name() == "selected" &&
         button.animation.curAnim->getCurFrame() == 1;
}

struct ShredHost : ExitHost {
  void open() {
    start();
    // Opens the screen directly rather than through the play's own pause; the step carries out the
    // requested switch.
    FlxG::switchState(std::make_shared<ShredPause>());
    h.step();
  }
  // A replay that pauses into the screen.
  void openOverReplay() {
    startReplay();
    FlxG::switchState(std::make_shared<ShredPause>());
    h.step();
  }
  ShredPause& screen() { return h.current<ShredPause>(); }
  bool replayChosen() {
    auto& s = screen();
    // Checked on every query: one of the two buttons must look chosen, and not both. The answer is
    // true only if the flag and the picture agree on replay.
    EXPECT_NE(chosen(*s.replayButton), chosen(*s.cancelButton));
    return s.replaySelect && chosen(*s.replayButton);
  }
};

TEST(ShredPause, OpensWithReplayChosenAndTheMusicStopped) {
  ShredHost host;
  FlxG::sound.playMusic(play_test::kExitMusic[0].first);
  host.open();
  EXPECT_TRUE(host.replayChosen());
  // Either no music at all or music that is not playing will do.
  EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->getPlaying());
  auto& s = host.screen();
  EXPECT_DOUBLE_EQ(s.replayButton->x, 358.4);
  EXPECT_DOUBLE_EQ(s.cancelButton->x, 742.4);
  EXPECT_DOUBLE_EQ(s.replayButton->y, 504);
  EXPECT_DOUBLE_EQ(s.cancelButton->y, 504);
}

TEST(ShredPause, LeftOrRightToggleOncePerFrame) {
  ShredHost host;
  host.open();
  host.h.tap(FlxKey::LEFT);
  EXPECT_FALSE(host.replayChosen());
  host.h.tap(FlxKey::RIGHT);
  EXPECT_TRUE(host.replayChosen());
  // Both keys go down in the same frame. Two toggles would cancel out and leave replay chosen, so
  // ending on cancel shows that the frame counted once.
  host.h.press(FlxKey::LEFT);
  host.h.press(FlxKey::RIGHT);
  host.h.step();
  EXPECT_FALSE(host.replayChosen());
  host.h.release(FlxKey::LEFT);
  host.h.release(FlxKey::RIGHT);
  // Other keys neither move the choice nor leave the screen.
  for (int key : {FlxKey::UP, FlxKey::DOWN, FlxKey::ESCAPE}) host.h.tap(key);
  EXPECT_FALSE(host.replayChosen());
  EXPECT_TRUE(host.h.is<ShredPause>());
}

TEST(ShredPause, ReplayStartsTheSameSongAgain) {
  ShredHost host;
  host.openOverReplay();
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(host.next<PlayState>());
  // The flag must survive the switch, since the new play reads it to start as a replay again.
  EXPECT_TRUE(PlayState::loadRep);
  host.h.step();
  EXPECT_EQ(host.play().curSong, "Test Song");
}

// LEFT moves the choice from replay to cancel and ENTER confirms it. Unlike a restart, this way
// out has to give the player's settings back.
TEST(ShredPause, CancelGoesToTheMainMenuAndEndsAReplay) {
  ShredHost host;
  host.openOverReplay();
  host.h.tap(FlxKey::LEFT);
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(host.next<MainMenuState>());
  host.expectReplayOver();
}

TEST(ShredPause, ThePlayClosesItsScriptBeforeTheSwitch) {
  ExitHost host;
  host.start();
  // Gives the play a script object without a real script behind it, so that the null check below
  // shows the play let go of it.
  PlayState::luaModchart = ModchartState::withoutScript();
  host.play().openAlternativePause();
  EXPECT_TRUE(host.next<ShredPause>());
  EXPECT_EQ(PlayState::luaModchart, nullptr);
}

TEST(EditorKeys, SevenOpensTheChartEditorAndEndsAReplay) {
  ExitHost host;
  host.startReplay();
  // Set after the start, so the editor key has both a script to close and a replay to end.
  PlayState::luaModchart = ModchartState::withoutScript();
  host.h.tap(FlxKey::SEVEN);
  EXPECT_TRUE(host.next<ChartingState>());
  EXPECT_EQ(PlayState::luaModchart, nullptr);
  host.expectReplayOver();
  // Carries out the switch, so the keys that follow go to the editor and not to the play.
  host.h.step();
  // The editor leaves only by ENTER, into a play of its chart.
  host.h.tap(FlxKey::ESCAPE);
  EXPECT_FALSE(host.h.game().requestedState());
  EXPECT_TRUE(host.h.is<ChartingState>());
  host.h.tap(FlxKey::ENTER);
  // Waits for the play to become the current state instead of expecting it after a single step.
  EXPECT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 600));
}

TEST(EditorKeys, EightAndZeroNeedTheDebugTools) {
  ExitHost host;
  // The switch is static, so the test sets it for both halves and turns it off again at the end.
  MainMenuState::debugTools = false;
  host.start();
  for (int key : {FlxKey::EIGHT, FlxKey::ZERO}) host.h.tap(key);
  EXPECT_FALSE(host.h.game().requestedState());
  EXPECT_TRUE(host.h.is<PlayState>());

  MainMenuState::debugTools = true;
  host.h.tap(FlxKey::EIGHT);
  ASSERT_TRUE(host.next<AnimationDebug>());
  // EIGHT opens the editor on the opponent's character, ZERO further down on the player's.
  EXPECT_EQ(host.next<AnimationDebug>()->daAnim, "dad");
  // Replaces the pending editor with a new play, and the step makes it current, so that ZERO is
  // pressed in a play too.
  FlxG::switchState(std::make_shared<PlayState>());
  host.h.step();
  host.h.tap(FlxKey::ZERO);
  ASSERT_TRUE(host.next<AnimationDebug>());
  EXPECT_EQ(host.next<AnimationDebug>()->daAnim, "bf");
  MainMenuState::debugTools = false;
}

}  // namespace
