/*
 * Runs the play screen through a PlayHost and checks its start-up state, HUD layout, lyric and
 * dialogue files, note spawning, beats, pausing and game over. Building the host puts the save
 * keys and PlayState's statics back to their start values, so a test changes them after building
 * it and before start(), which runs the first frame with them. From there a test steps frames
 * until a condition holds, or sets fields such as curStep, curBeat or health and calls the handler
 * itself. Those statics outlive a host, so nothing here relies on what an earlier test left in
 * them.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "TestPaths.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/HealthIcon.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "core/FlxSubState.h"
#include "display/FlxBar.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

TEST(PlaySession, CountersStartAtZeroAndTheScreenIsTheInstance) {
  PlayHost host(chart(150, {}));
  // As an earlier play left them.
  PlayState::misses = PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = 7;
  host.start();
  // The instance is held weakly, so it has to be locked before the address is compared.
  EXPECT_EQ(PlayState::instance.lock().get(), &host.play());
  for (int counter :
       {PlayState::misses, PlayState::sicks, PlayState::goods, PlayState::bads, PlayState::shits})
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(PlayState::curStage, "stage");
  EXPECT_TRUE(host.play().startingSong);
  EXPECT_TRUE(host.play().generatedMusic);
  // A play that is no replay still has a Replay object, marked by the path "na".
  ASSERT_TRUE(PlayState::rep);
  EXPECT_EQ(PlayState::rep->path, "na");
}

TEST(PlaySession, WithoutAChartTheTutorialIsPlayed) {
  // Declared before the host so that it is destroyed after it: the host runs over this folder but
  // does not own it.
  const testing_support::GameFolderCopy game;
  PlayHost host(Song{}, [&] {
    Harness::Options o;
    o.assetRoot = game.path();
    return o;
  }());
  // The tutorial chart was not asked for when the host was built, so its library has to be loaded
  // before start() falls back to it.
  host.h.loadLibraries({"tutorial"});
  host.start();
  EXPECT_EQ(PlayState::SONG.song(), "Tutorial");
  EXPECT_FALSE(host.play().unspawnNotes.empty());
}

TEST(PlaySession, AddAndRemoveObjectKeepTheListWhole) {
  PlayHost host(chart(150, {}));
  host.start();
  auto& play = host.play();
  const int length = play.length();
  auto sprite = std::make_shared<FlxSprite>();
  play.addObject(sprite);
  // The second add of the same sprite and the null are both ignored, so three calls lengthen the
  // list by one.
  play.addObject(sprite);
  play.addObject(nullptr);
  EXPECT_EQ(play.length(), length + 1);
  // Removing a sprite that was never added must leave the list alone.
  play.removeObject(std::make_shared<FlxSprite>());
  EXPECT_EQ(play.length(), length + 1);
  play.removeObject(sprite);
  EXPECT_EQ(play.length(), length);
  // A removed object leaves no null slot behind; the list closes up.
  EXPECT_EQ(play.getFirstNull(), -1);
}

TEST(PlaySession, NearlyEqualsRoundsToOneDecimal) {
  EXPECT_TRUE(PlayState::NearlyEquals(1.04, 1.06));
  // Without a third argument the limit is 10 and is itself excluded: 10 fails, while 9.94 rounds
  // to 9.9 and passes.
  EXPECT_FALSE(PlayState::NearlyEquals(0, 10));
  EXPECT_TRUE(PlayState::NearlyEquals(0, 9.94));
  EXPECT_FALSE(PlayState::NearlyEquals(1.04, 1.06, 0.1));
  EXPECT_TRUE(PlayState::NearlyEquals(1.04, 1.01, 0.1));
}

TEST(PlayHud, LayoutInBothScrollDirections) {
  for (bool downscroll : {false, true}) {
    PlayHost host(chart(150, {}));
    FlxG::save.data["downscroll"] = downscroll;
    FlxG::save.data["songPosition"] = true;
    host.start();
    auto& play = host.play();
    SCOPED_TRACE(downscroll);
    EXPECT_DOUBLE_EQ(play.strumLine->y, downscroll ? 555 : 50);
    EXPECT_DOUBLE_EQ(play.healthBarBG->y, downscroll ? 50 : 648);
    // Centred on a 1280 wide screen: (1280 - 601) / 2 = 339.5.
    EXPECT_DOUBLE_EQ(play.healthBarBG->x, (1280 - play_test::kHealthBarWidth) / 2.0);
    EXPECT_DOUBLE_EQ(play.healthBar->x, play.healthBarBG->x + 4);
    // The bar sits 4 pixels inside its background at either end, so it is 601 - 8 = 593 wide.
    EXPECT_EQ(play.healthBar->barWidth, play_test::kHealthBarWidth - 8);
    EXPECT_DOUBLE_EQ(PlayState::songPosBG->y, downscroll ? 693 : 10);
    EXPECT_DOUBLE_EQ(play.tarnEngineWatermark->y, downscroll ? 693 : 698);
    EXPECT_EQ(play.tarnEngineWatermark->getText(), "Test Song Normal");
    // The song name follows the position bar's background, raised by 3 in downscroll: 690 there,
    // 10 otherwise.
    EXPECT_DOUBLE_EQ(play.songName->y, (downscroll ? 693 : 10) - (downscroll ? 3 : 0));
    // The offset of 235 goes with the accuracy display, which is on by default; with it off the
    // offset is 20.
    EXPECT_DOUBLE_EQ(play.scoreTxt->x, 640 - 235);
    EXPECT_DOUBLE_EQ(play.healthBar->getValue(), 1);
    // The HUD draws on the HUD camera; the world camera shows the rest.
    for (const std::shared_ptr<FlxBasic>& hud : std::initializer_list<std::shared_ptr<FlxBasic>>{
             play.healthBar, play.scoreTxt, play.iconP1, PlayState::strumLineNotes, play.notes,
             PlayState::songPosBar, play.songName})
      EXPECT_EQ(hud->getCameras(), std::vector<std::shared_ptr<FlxCamera>>{play.camHUD});
    EXPECT_EQ(PlayState::boyfriend->getCameras(),
              std::vector<std::shared_ptr<FlxCamera>>{play.camGame});
    // Cameras draw in list order, so the HUD covers the world and the dialogue covers both.
    EXPECT_EQ(FlxG::cameras.list, (std::vector<std::shared_ptr<FlxCamera>>{
                                      play.camGame, play.camHUD, play.camDialogue}));
    // The top byte of the colour is alpha. It has to be 0, or the HUD camera's background would
    // hide the world beneath it.
    EXPECT_EQ(play.camHUD->bgColor >> 24, 0u);
  }
}

TEST(PlayHud, TheWatermarkAndThePresenceNameTheDifficulty) {
  struct Case {
    int difficulty;
    const char* watermark;
    const char* presence;
  };
  // A difficulty off the list reads "Easy" on the watermark and leaves the
  // presence's name empty.
  const Case cases[] = {{0, "Easy", "Easy"},
                        {1, "Normal", "Normal"},
                        {2, "Hard", "Hard"},
                        {3, "Easy", ""},
                        {-1, "Easy", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    PlayHost host(chart(150, {}));
    PlayState::storyDifficulty = c.difficulty;
    host.start();
    EXPECT_EQ(host.play().tarnEngineWatermark->getText(), std::string("Test Song ") + c.watermark);
    EXPECT_EQ(host.play().storyDifficultyText, c.presence);
  }
}

TEST(PlayHud, MarkersAndTheScoreLine) {
  {
    PlayHost host(chart(150, {}));
    FlxG::save.data["botplay"] = true;
    FlxG::save.data["accuracyDisplay"] = false;
    host.start();
    auto& play = host.play();
    EXPECT_DOUBLE_EQ(play.scoreTxt->x, 640 - 20);
    // indexOf gives -1 for an object that is not in the state's list, so these two lines tell
    // which marker was added.
    EXPECT_GE(play.indexOf(play.botPlayState), 0);
    EXPECT_EQ(play.indexOf(play.replayTxt), -1);
    EXPECT_EQ(play.scoreTxt->getText(), "Score: 0");
  }
  {
    // A replay turns botplay on but shows only "REPLAY".
    PlayHost host(chart(150, {}));
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("na");
    // The replay brings its own scroll speed and direction; start() writes the speed over the
    // player's save key, as the check for 2.5 shows.
    PlayState::rep->replay.data["noteSpeed"] = 2.5;
    PlayState::rep->replay.data["isDownscroll"] = true;
    host.start();
    auto& play = host.play();
    EXPECT_TRUE(FlxG::save.data["botplay"].get<bool>());
    EXPECT_DOUBLE_EQ(FlxG::save.data["scrollSpeed"].get<double>(), 2.5);
    EXPECT_GE(play.indexOf(play.replayTxt), 0);
    EXPECT_EQ(play.indexOf(play.botPlayState), -1);
    EXPECT_EQ(play.replayTxt->getCameras(), std::vector<std::shared_ptr<FlxCamera>>{play.camHUD});
    // loadRep is static and outlives this host, so it is cleared before the block ends.
    PlayState::loadRep = false;
  }
}

TEST(PlayFiles, LyricsShowFromTheirStepAndDialogueIsFound) {
  PlayHost host(chart(150, {section(true, {})}, "Lyric Song"));
  host.start();
  auto& play = host.play();
  EXPECT_TRUE(play.hasLyrics);
  EXPECT_TRUE(play.usesDialogue);
  EXPECT_EQ(play.dialogue, (std::vector<std::string>{"line one", "line two"}));
  EXPECT_FALSE(play.usesEndDialogue);
  // curLyrStep and lyrText hold the line that is waiting, not the one on screen; lyrObj stays
  // empty until the step comes.
  EXPECT_EQ(play.curLyrStep, "2");
  EXPECT_EQ(play.lyrText, "first line");
  EXPECT_EQ(play.lyrObj->getText(), "");

  // At 150 bpm a step lasts 60000 / 150 / 4 = 100 ms, so step 2 comes 200 ms into the song.
  host.h.stepUntil([&] { return play.curStep >= 2; }, 2000);
  EXPECT_EQ(play.lyrObj->getText(), "first line");
  // A step the clock jumped over still shows its line at the next step.
  play.curStep = 5;
  play.stepHit();
  EXPECT_EQ(play.lyrObj->getText(), "second: with a colon");
  // The line without a step is passed over; the next one waits for its step.
  play.stepHit();
  EXPECT_EQ(play.curLyrStep, "6");
  EXPECT_EQ(play.lyrObj->getText(), "second: with a colon");
  // Step 6 is the one being waited for, so the last line shows and the queue runs empty. A further
  // stepHit has nothing to take and keeps the text.
  play.curStep = 6;
  play.stepHit();
  EXPECT_EQ(play.lyrObj->getText(), "third");
  EXPECT_TRUE(play.lyricSteps.empty());
  EXPECT_EQ(play.curLyrStep, "");
  play.stepHit();
  EXPECT_EQ(play.lyrObj->getText(), "third");
}

TEST(PlayFiles, NoFilesForATitleThatLeavesItsFolder) {
  // The title points out of its own folder. The play must still start, with neither lyrics nor
  // dialogue, and leave a trace message.
  PlayHost host(chart(150, {}, "../lyric-song"));
  host.start();
  EXPECT_FALSE(host.play().hasLyrics);
  EXPECT_FALSE(host.play().usesDialogue);
  EXPECT_TRUE(host.h.traced("does not name a folder of its own"));
}

TEST(PlayFlow, NotesSpawnOnePerFrameWithinTheLead) {
  // A chord of three at the start, one note 3.4 s and one 6 s ahead of the
  // clock (100 bpm: it starts at -3000 ms).
  PlayHost host(chart(100, {section(false, {{0, 0}, {0, 1}, {0, 2}, {400, 3}, {3000, 1}})}));
  host.start();
  auto& play = host.play();
  // Although all three chord notes are within the lead, the first frame spawns just one.
  EXPECT_EQ(host.liveNotes().size(), 1u);
  host.h.step();
  EXPECT_EQ(host.liveNotes().size(), 2u);
  // Four frames have now run, one for each note within the lead: the chord and the note at 400 ms.
  host.h.step(2);
  EXPECT_EQ(host.liveNotes().size(), 4u);
  host.h.step(4);
  EXPECT_EQ(host.liveNotes().size(), 4u);
  // The note at 3000 ms waits until it is less than 3.5 s ahead.
  EXPECT_EQ(play.unspawnNotes.size(), 1u);
  host.h.stepUntil([&] { return play.unspawnNotes.empty(); }, 1000);
  // The lead is 3500 ms, so the note at 3000 becomes due just after -500. The 10 ms above that
  // allow for the frame that crosses it.
  EXPECT_GT(Conductor::songPosition, 3000 - 3500);
  EXPECT_LT(Conductor::songPosition, 3000 - 3500 + 10);
}

TEST(PlayFlow, AShortSongStillGetsAPositionBar) {
  PlayHost host(chart(150, {}, "No Audio At All"));
  FlxG::save.data["songPosition"] = true;
  host.start();
  auto& play = host.play();
  // Before the song starts its length is not known, and the bar has a provisional maximum.
  EXPECT_DOUBLE_EQ(PlayState::songPosBar->max(), 90000);
  host.h.stepUntil([&] { return play.songStarted; }, 1000);
  EXPECT_DOUBLE_EQ(play.songLength, 0);
  // With no audio the length is 0, yet the maximum becomes 1 so that the bar's range is not empty.
  EXPECT_DOUBLE_EQ(PlayState::songPosBar->max(), 1);
  EXPECT_EQ(PlayState::songPosBar->numDivisions, 1000);
  // The bar must directly follow its background in the list, so that it draws over it.
  EXPECT_EQ(play.indexOf(PlayState::songPosBar), play.indexOf(PlayState::songPosBG) + 1);
}

TEST(PlayFlow, AGirlfriendSpeedBelowOneDancesEveryBeat) {
  PlayHost host(chart(150, {}));
  host.start();
  auto& play = host.play();
  auto& gf = *PlayState::gf;
  // A speed of 0 cannot divide the beat number, so it has to act as 1: the odd beat 3 and the even
  // beat 4 both dance.
  play.gfSpeed = 0;
  for (int beat : {3, 4}) {
    const bool before = gf.danced;
    play.curBeat = beat;
    play.beatHit();
    // danced flips with each dance, so a changed value proves that one happened.
    EXPECT_NE(gf.danced, before) << beat;
  }
  play.gfSpeed = 2;
  const bool before = gf.danced;
  // 5 is not a multiple of 2, so at speed 2 this beat brings no dance.
  play.curBeat = 5;
  play.beatHit();
  EXPECT_EQ(gf.danced, before);
}

// An overlay that stays until the test closes it.
struct Overlay : FlxSubState {};

// Pauses the play under a fresh overlay and runs a frame.
std::shared_ptr<Overlay> pauseUnderOverlay(PlayHost& host) {
  auto& play = host.play();
  play.paused = true;
  // Stops the play's own update while the overlay is open; otherwise the song clock would run on
  // beneath it.
  play.persistentUpdate = false;
  auto overlay = std::make_shared<Overlay>();
  play.openSubState(overlay);
  // openSubState only asks for the overlay; this frame opens it, so callers find the play already
  // paused.
  host.h.step();
  return overlay;
}

TEST(PlayPause, TheCountdownHoldsWhilePaused) {
  PlayHost host(chart(100, {}));
  host.start();
  auto& play = host.play();
  // Beats last 600 ms at 100 bpm, so 0.3 s lands well inside the countdown with its timer still
  // running.
  host.h.stepSeconds(0.3);
  auto overlay = pauseUnderOverlay(host);
  EXPECT_FALSE(play.startTimer->active);
  const double clock = Conductor::songPosition;
  host.h.stepSeconds(2);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, clock);
  overlay->close();
  // The close takes effect in this frame, which also clears paused and wakes the timer.
  host.h.step();
  EXPECT_FALSE(play.paused);
  EXPECT_TRUE(play.startTimer->active);
  EXPECT_TRUE(host.h.stepUntil([&] { return play.songStarted; }, 600));
}

TEST(PlayPause, ResumingResyncsTheVocalsToTheMusic) {
  PlayHost host(chart(150, {}));
  host.start();
  auto& play = host.play();
  host.h.stepUntil([&] { return play.songStarted; }, 1000);
  host.h.stepSeconds(0.5);
  auto overlay = pauseUnderOverlay(host);
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  EXPECT_FALSE(play.vocals->getPlaying());
  // Pushes the clock 300 ms away from the music, so the closeness checked below can only come from
  // a resync on resuming.
  Conductor::songPosition += 300;
  overlay->close();
  host.h.step();
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_TRUE(play.vocals->getPlaying());
  EXPECT_NEAR(Conductor::songPosition, FlxG::sound.music->getTime(), 10);
}

TEST(PlayDeath, NoHealthOrTheResetKeyOpensTheGameOver) {
  struct Case {
    bool resetButton;
    bool pressR;
    double health;
    bool dies;
  };
  // R alone does nothing while the resetButton key is off; with it on, R kills at full starting
  // health, and zero health kills without any key.
  for (const auto& c :
       {Case{false, true, 1, false}, Case{true, true, 1, true}, Case{false, false, 0, true}}) {
    PlayHost host(chart(150, {}));
    FlxG::save.data["resetButton"] = c.resetButton;
    host.start();
    auto& play = host.play();
    host.h.stepUntil([&] { return play.songStarted; }, 1000);
    play.health = c.health;
    if (c.pressR)
      host.h.tap(FlxKey::R);
    else
      host.h.step();
    EXPECT_EQ(PlayState::boyfriend->stunned, c.dies);
    EXPECT_EQ(play.subState != nullptr, c.dies);
    EXPECT_EQ(play.paused, c.dies);
    if (c.dies) {
      // The play is no longer drawn beneath the game over, and both of its sounds have stopped.
      EXPECT_FALSE(play.persistentDraw);
      EXPECT_FALSE(FlxG::sound.music->getPlaying());
      EXPECT_FALSE(play.vocals->getPlaying());
    }
  }
}

}  // namespace
