#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

// A play in story mode (receptors at their final place at once) with no
// chart notes; the tests put notes on screen themselves and run the loop.
struct NoteLoop : ::testing::Test {
  std::unique_ptr<PlayHost> host;
  PlayState* play = nullptr;

  void begin(bool downscroll, double scrollSpeed = 1, double chartSpeed = 1,
             const std::string& title = "Test Song") {
    host.reset();  // one harness at a time
    host = std::make_unique<PlayHost>(chart(150, {section(false, {})}, title, chartSpeed));
    PlayState::isStoryMode = true;
    FlxG::save.data["downscroll"] = downscroll;
    FlxG::save.data["scrollSpeed"] = scrollSpeed;
    host->start();
    play = &host->play();
  }
  NotePtr put(double time, int lane, bool player, bool sustain = false, NotePtr prev = nullptr) {
    auto note = std::make_shared<Note>(time, lane, prev, sustain);
    note->mustPress = player;
    play->notes->add(note);
    return note;
  }
  // One pass of the loop at the given clock.
  void at(double clock) {
    Conductor::songPosition = clock;
    play->updateNotes();
  }
  void TearDown() override { PlayState::theFunne = true; }
};

TEST_F(NoteLoop, HeadsMoveByTheClockAndTheScrollSpeed) {
  struct Case {
    bool downscroll;
    double savedSpeed, chartSpeed;
    double noteTime, clock;
    double expectedY;
  };
  const Case cases[] = {
      // 1000 ms early at speed 1: 450 px below the arrow; on it at its time.
      {false, 1, 1, 1000, 0, 50 + 450},
      {false, 1, 1, 1000, 1000, 50},
      // Down-scroll, 500 ms late: below the arrow.
      {true, 1, 1, 1000, 1500, 555 + 225},
      {true, 1, 1, 1000, 0, 555 - 450},
      // The saved speed 1 means the chart's speed; any other value wins.
      {false, 1, 2.4, 1000, 0, 50 + 450 * 2.4},
      {false, 1.5, 2.4, 1000, 0, 50 + 450 * 1.5},
      // Rounded to two decimals.
      {false, 1, 2.456, 1000, 0, 50 + 450 * 2.46},
  };
  for (const auto& c : cases) {
    begin(c.downscroll, c.savedSpeed, c.chartSpeed);
    auto note = put(c.noteTime, 2, true);
    at(c.clock);
    EXPECT_NEAR(note->y, c.expectedY, 1e-9) << c.downscroll << " " << c.noteTime << " " << c.clock;
    // The note takes its receptor's x, alpha and visibility.
    EXPECT_DOUBLE_EQ(note->x, PlayState::playerStrums->members[2]->x);
    EXPECT_FALSE(note->clipRect);
  }
}

TEST_F(NoteLoop, SustainPiecesAreShiftedAndCutAtTheStrumLine) {
  struct Case {
    const char* name;
    bool downscroll;
    bool player, wasGoodHit, botplay;
    double clock;
    bool clipped;
  };
  // A hold piece due at 1000 ms (its previous note is a plain head).
  const Case cases[] = {
      {"opponent piece at its time", false, false, false, false, 1000, true},
      {"player piece not held", false, true, false, false, 1000, false},
      {"player piece held", false, true, true, false, 1000, true},
      {"held but still far away", false, true, true, false, 0, false},
      {"botplay cuts from the first frame", false, true, false, true, 0, true},
      {"down-scroll opponent piece", true, false, false, false, 1000, true},
      {"down-scroll far away", true, false, false, false, 0, false},
  };
  for (const auto& c : cases) {
    begin(c.downscroll);
    FlxG::save.data["botplay"] = c.botplay;
    auto head = put(900, 1, c.player);
    auto piece = put(1000, 1, c.player, true, head);
    piece->wasGoodHit = c.wasGoodHit;
    at(c.clock);
    SCOPED_TRACE(c.name);
    const double arrowY = c.downscroll ? 555 : 50;
    const double travel = 0.45 * (c.clock - 1000);
    const bool isEnd = piece->animation.name().ends_with("end");
    ASSERT_TRUE(isEnd);  // the last piece of its hold
    if (c.downscroll)
      EXPECT_DOUBLE_EQ(piece->y, arrowY + travel + head->height);
    else
      EXPECT_DOUBLE_EQ(piece->y, arrowY - travel - piece->height / 2);
    // Pieces sit half their width plus 17 px right of the receptor's x.
    const FlxSprite& arrow =
        *(c.player ? PlayState::playerStrums : PlayState::strumLineNotes)->members[1];
    EXPECT_DOUBLE_EQ(piece->x, arrow.x + piece->width / 2 + 17);
    ASSERT_EQ(piece->clipRect.has_value(), c.clipped);
    if (!c.clipped) continue;
    const FlxRect& clip = *piece->clipRect;
    const double line = arrowY + Note::swagWidth / 2;
    if (c.downscroll) {
      EXPECT_DOUBLE_EQ(clip.height, (line - piece->y) / piece->scale.y);
      EXPECT_DOUBLE_EQ(clip.y, piece->frameHeight - clip.height);
      EXPECT_DOUBLE_EQ(clip.width, piece->frameWidth * 2);
    } else {
      EXPECT_DOUBLE_EQ(clip.y, (line - piece->y) / piece->scale.y);
      EXPECT_DOUBLE_EQ(clip.height, piece->height / piece->scale.y - clip.y);
      EXPECT_DOUBLE_EQ(clip.width, piece->width / piece->scale.x);
    }
  }
}

TEST_F(NoteLoop, LatePlayerNotesCostHealthAndSilenceTheVocals) {
  begin(false);
  play->health = 1;
  PlayState::theFunne = false;
  auto late = put(1000, 0, true);
  late->tooLate = true;
  at(1200);
  EXPECT_DOUBLE_EQ(play->health, 1 - 0.075);
  EXPECT_DOUBLE_EQ(play->vocals->getVolume(), 0);
  EXPECT_FALSE(late->alive);
  EXPECT_FALSE(late->visible);
  EXPECT_FALSE(late->destroyed());
  EXPECT_EQ(play->notes->indexOf(late), -1);

  // With the flag on (as it always is) the miss itself follows.
  PlayState::theFunne = true;
  const int missesBefore = PlayState::misses;
  put(1100, 3, true)->tooLate = true;
  at(1300);
  EXPECT_EQ(PlayState::misses, missesBefore + 1);

  // A held piece that passes is dropped for free.
  const double health = play->health;
  auto held = put(1200, 1, true, true);
  held->wasGoodHit = true;
  held->tooLate = true;
  at(1400);
  EXPECT_DOUBLE_EQ(play->health, health);
  EXPECT_EQ(play->notes->indexOf(held), -1);
}

TEST_F(NoteLoop, TheOpponentSingsTheNotesItReaches) {
  begin(false);
  play->vocals->setVolume(0);
  auto note = put(1000, 2, false);
  auto next = put(1500, 1, false);
  at(999);
  EXPECT_TRUE(note->alive);
  // The note marks itself in its own update once the clock is there.
  Conductor::songPosition = 1000;
  note->update(0);
  play->updateNotes();
  EXPECT_TRUE(note->destroyed());
  EXPECT_EQ(play->notes->indexOf(note), -1);
  EXPECT_EQ(PlayState::dad->animation.name(), "singUP");
  EXPECT_DOUBLE_EQ(PlayState::dad->holdTimer, 0);
  EXPECT_TRUE(play->camZooming);
  EXPECT_DOUBLE_EQ(play->vocals->getVolume(), 1);
  EXPECT_TRUE(next->alive);
}

TEST_F(NoteLoop, TutorialHitsDoNotStartTheZoomAndOddLanesStayInBounds) {
  begin(false, 1, 1, "Tutorial");
  auto note = put(0, 1, false);
  note->wasGoodHit = true;
  // Lanes from negative chart values use the receptor of their size.
  auto negative = put(500, -3, true);
  at(0);
  EXPECT_FALSE(play->camZooming);
  // It moved into the removed note's place: its turn comes next frame.
  EXPECT_DOUBLE_EQ(negative->x, Note::swagWidth * 0 - 20 + 0);
  at(0);
  EXPECT_DOUBLE_EQ(negative->x, PlayState::playerStrums->members[3]->x);
  negative->noteData = 9;  // set by hand: no receptor, no placement
  at(100);
  EXPECT_TRUE(negative->alive);
}

TEST_F(NoteLoop, OpponentReceptorsGlowWhenTheOptionIsOn) {
  begin(false);
  FlxG::save.data["cpuStrums"] = true;
  put(0, 3, false)->wasGoodHit = true;
  at(0);
  const auto& arrow = *PlayState::cpuStrums->members[3];
  EXPECT_EQ(arrow.animation.name(), "confirm");
  EXPECT_DOUBLE_EQ(arrow.offset.x, (arrow.frameWidth - arrow.width) / 2 - 13);
  EXPECT_EQ(PlayState::cpuStrums->members[0]->animation.name(), "static");
  // Once the confirm has run, the frame update turns it back.
  host->h.stepSeconds(0.5);
  EXPECT_EQ(arrow.animation.name(), "static");
}

}  // namespace
