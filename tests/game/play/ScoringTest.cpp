// What one hit or miss does: judgement, points, health, counters, combo,
// accuracy in both modes, the replay entry, the offset test and the HUD's
// rating sprite, timing text and combo digits. Hits are handed to the play
// directly, with the song clock set to the note's time plus the error.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxGraphic.h"
#include "display/FlxText.h"
#include "shell/Paths.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

// Plays on a 150 bpm chart whose section holds no notes, so the notes a test sees are those it
// adds itself. hit() goes through note() and then goodNoteHit(), and the tests read the results
// from the play's fields, the static PlayState counters and the sprites that shown() finds.
class Scoring : public ::testing::Test {
 protected:
  void SetUp() override { host.start(); }
  void TearDown() override {
    // These three are static and outlive the host's play. Left set, they would carry a pixel
    // stage, the offset test or replay mode into the next test.
    PlayState::curStage.clear();
    PlayState::offsetTesting = false;
    PlayState::loadRep = false;
  }

  PlayState& play() { return host.play(); }

  // Puts the note straight into the live notes group, past chart generation. mustPress marks it as
  // the player's. The returned pointer keeps the note readable after the play has destroyed it.
  NotePtr note(double time, int lane = 0, bool sustain = false) {
    auto n = std::make_shared<Note>(time, lane, nullptr, sustain);
    n->mustPress = true;
    play().notes->add(n);
    return n;
  }
  // A player note at `time` hit with the clock at `time + error` (positive: late).
  NotePtr hit(double error, double time = 1000, int lane = 0, bool sustain = false) {
    NotePtr n = note(time, lane, sustain);
    // The clock has to move before the hit, because the error is the distance between it and the
    // note's time. hit(-45) on a note at 1000 puts the clock at 955, which is 45 ms early.
    Conductor::songPosition = time + error;
    play().goodNoteHit(n);
    return n;
  }

  // The screen's sprites whose image id contains `part`.
  std::vector<std::shared_ptr<FlxSprite>> shown(const std::string& part) {
    // Results follow the order of the members, so sprites added later come later. ComboDigits
    // relies on this to read digits from left to right and to take the newest rating from the
    // back. Members that are empty, not sprites, not existing or without a graphic are passed
    // over.
    std::vector<std::shared_ptr<FlxSprite>> found;
    for (const auto& member : play().members) {
      auto sprite = std::dynamic_pointer_cast<FlxSprite>(member);
      if (sprite && sprite->exists && sprite->getGraphic() &&
          sprite->getGraphic()->key().find(part) != std::string::npos)
        found.push_back(sprite);
    }
    return found;
  }
  // indexOf gives a negative number for an object that is not a member of the play.
  bool onScreen(const std::shared_ptr<FlxBasic>& object) { return play().indexOf(object) >= 0; }

  PlayHost host{chart(150, {section(true, {})})};
};

// One row of the table: the error in ms and what the hit must leave behind. healthChange is
// relative to a health of 1. points goes with songScore and pointsDef with songScoreDef; the two
// part only at 170 ms, where the first loses 300 and the second stays at 0.
struct JudgementCase {
  double error;
  const char* rating;
  int points;
  int pointsDef;
  double healthChange;
  int sicks, goods, bads, shits, misses;
  int comboAfter;  // from 5
  std::uint32_t timingColour;
};

TEST_F(Scoring, TheFirstHitReadsNoPicture) {
  for (const char* key : {"sick", "good", "bad", "shit", "num0", "num9"})
    EXPECT_TRUE(FlxG::bitmap.checkCache(Paths::image(key))) << key;
  // Counted before the hit, so a picture loaded during it would show up as a higher count below.
  const std::size_t cached = FlxG::bitmap.count();
  hit(0);
  EXPECT_EQ(shown("sick").size(), 1u);
  EXPECT_EQ(FlxG::bitmap.count(), cached);
}

TEST_F(Scoring, JudgementTable) {
  // The sign of the error does not change the judgement: 45 ms early scores the same as a perfect
  // hit. A "shit" also counts as a miss and breaks the combo, yet the hit itself still counts, so
  // a combo of 5 ends at 1 and not at 0.
  const JudgementCase cases[] = {
      {0, "sick", 350, 350, 0.1, 1, 0, 0, 0, 0, 6, 0xFF00FFFF},
      {-45, "sick", 350, 350, 0.1, 1, 0, 0, 0, 0, 6, 0xFF00FFFF},
      {60, "good", 200, 200, 0.04, 0, 1, 0, 0, 0, 6, 0xFF008000},
      {-100, "bad", 0, 0, -0.06, 0, 0, 1, 0, 0, 6, 0xFFFF0000},
      {150, "shit", -300, -300, -0.2, 0, 0, 0, 1, 1, 1, 0xFFFF0000},
      // Past the last window (the hit flags are a frame old): the worst hit.
      {170, "miss", -300, 0, -0.2, 0, 0, 0, 1, 1, 1, 0xFFFF0000},
  };
  for (const auto& c : cases) {
    auto& p = play();
    // The rows share one play and the counters add up, so each row starts again from zero points,
    // health 1 and combo 5.
    PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = 0;
    PlayState::misses = 0;
    p.songScore = p.songScoreDef = 0;
    p.health = 1;
    p.combo = 5;
    NotePtr n = hit(c.error);
    EXPECT_EQ(n->rating, c.rating) << c.error;
    EXPECT_EQ(p.songScore, c.points) << c.error;
    EXPECT_EQ(p.songScoreDef, c.pointsDef) << c.error;
    EXPECT_NEAR(p.health, 1 + c.healthChange, 1e-12) << c.error;
    EXPECT_EQ(PlayState::sicks, c.sicks) << c.error;
    EXPECT_EQ(PlayState::goods, c.goods) << c.error;
    EXPECT_EQ(PlayState::bads, c.bads) << c.error;
    EXPECT_EQ(PlayState::shits, c.shits) << c.error;
    EXPECT_EQ(PlayState::misses, c.misses) << c.error;
    EXPECT_EQ(p.combo, c.comboAfter) << c.error;
    // Fatal on purpose, as the next line reads through the pointer.
    ASSERT_TRUE(p.currentTimingShown);
    EXPECT_EQ(p.currentTimingShown->getColor(), c.timingColour) << c.error;
    EXPECT_TRUE(n->wasGoodHit);
    EXPECT_TRUE(n->destroyed());
  }
}

// The cap is compared with the health before the hit. At 1.95 a "sick" still adds its full 0.1 and
// overshoots to 2.05, while at exactly 2 a "good" adds nothing. Losses ignore the cap: a "bad"
// takes 2 down to 1.94.
TEST_F(Scoring, HealthGainsOnlyBelowTheCap) {
  auto& p = play();
  p.health = 1.95;
  hit(0);
  EXPECT_NEAR(p.health, 2.05, 1e-12);  // the frame update caps it later
  p.health = 2;
  hit(60);
  EXPECT_EQ(p.health, 2);
  hit(100);
  EXPECT_NEAR(p.health, 1.94, 1e-12);
}

// In mode 0 a "sick" weighs 1 and a "good" 0.75, so the two hits give 1.75 / 2 = 87.5%. The miss
// raises only the number of notes played, which makes it 1.75 / 3, about 58.3%.
TEST_F(Scoring, AccuracyByFixedWeights) {
  FlxG::save.data["accuracyMod"] = 0;
  auto& p = play();
  hit(0);
  EXPECT_EQ(p.accuracy, 100);
  hit(60);
  EXPECT_EQ(p.accuracy, 87.5);
  p.noteMiss(0);  // no weight taken off in this mode
  EXPECT_NEAR(p.accuracy, 1.75 / 3 * 100, 1e-9);
}

// Here the weight falls with the size of the error: 3 ms still earns a full 1, 45 ms early earns
// 0.78724. Each miss takes off 1, so three of them bring 1.78724 down to -1.21276. The sum may go
// below zero, but the accuracy shown stops at 0.
TEST_F(Scoring, AccuracyByTheTimingCurve) {
  auto& p = play();
  hit(3);
  EXPECT_EQ(p.totalNotesHit, 1);
  EXPECT_EQ(p.accuracy, 100);
  hit(-45);
  EXPECT_NEAR(p.totalNotesHit, 1.78724, 1e-5);
  p.noteMiss(0);
  p.noteMiss(0);
  p.noteMiss(0);
  EXPECT_NEAR(p.totalNotesHit, -1.21276, 1e-5);
  EXPECT_EQ(p.accuracy, 0);
  EXPECT_EQ(p.totalPlayed, 5);
}

// With a mode of 2 neither a head hit nor a miss changes the sum. A sustain piece adds its 1
// regardless, since that weight does not depend on the mode.
TEST_F(Scoring, OtherAccuracyModesAddNoWeight) {
  FlxG::save.data["accuracyMod"] = 2;
  auto& p = play();
  hit(0);
  p.noteMiss(0);
  EXPECT_EQ(p.totalNotesHit, 0);
  hit(0, 1100, 0, true);
  EXPECT_EQ(p.totalNotesHit, 1);
}

// A sustain piece goes round the judgement: no points, no rating counter and no combo step. It
// still adds 1 to both accuracy totals, poses the singer, lights the strum of its lane and enters
// the replay, rounded to 1234.57.
TEST_F(Scoring, SustainPieceCountsWithoutJudgement) {
  auto& p = play();
  p.combo = 3;
  hit(20, 1234.5678, 2, true);
  EXPECT_EQ(p.songScore, 0);
  EXPECT_EQ(p.combo, 3);
  EXPECT_EQ(p.totalNotesHit, 1);
  EXPECT_EQ(p.totalPlayed, 1);
  EXPECT_EQ(PlayState::sicks, 0);
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "singUP");
  EXPECT_EQ(p.saveNotes, std::vector<double>{1234.57});
  EXPECT_EQ(PlayState::playerStrums->members[2]->animation.name(), "confirm");
  EXPECT_TRUE(p.notesHitArray.empty());  // only head notes count per second
}

// 100.125 is exact in binary and so a true half, which goes up to 100.13. The double nearest to
// 1.005 lies just below the half, so it becomes 1.
TEST_F(Scoring, ReplayEntriesRoundHalfUpToTwoDecimals) {
  auto& p = play();
  for (double time : {1234.5678, 100.125, 1.005, 2000.0}) hit(0, time);
  EXPECT_EQ(p.saveNotes, (std::vector<double>{1234.57, 100.13, 1, 2000}));
  // While a replay is playing, hits are not recorded, so the list keeps its four entries.
  PlayState::loadRep = true;
  hit(0, 3000);
  EXPECT_EQ(p.saveNotes.size(), 4u);
}

// The mean keeps its sign and is rounded to two decimals: (10 + 20 - 5) / 3 gives 8.33. With more
// than six errors the three lowest and three highest are left out first, so 1 to 7 and 100 leave 4
// and 5, with a mean of 4.5.
TEST_F(Scoring, OffsetTestStoresTheTrimmedSignedMean) {
  struct Case {
    std::vector<double> errors;
    double offset;
  };
  const Case cases[] = {
      {{10, 20, -5}, 8.33},
      {{-30, -20}, -25},
      {{1, 2, 3, 4, 5, 100}, 19.17},           // six: nothing dropped
      {{1, 2, 3, 4, 5, 6, 7, 100}, 4.5},       // the three lowest and highest go
      {{100, -100, 40, 41, 42, -90, 90}, 41},  // seven: only the middle one stays
  };
  PlayState::offsetTesting = true;
  auto& p = play();
  for (const auto& c : cases) {
    // The mean covers all hits kept so far, so each case has to begin with an empty list.
    p.hits.clear();
    p.offsetTest = 0;
    double time = 1000;
    for (double error : c.errors) {
      hit(error, time);
      time += 500;
    }
    EXPECT_EQ(p.offsetTest, c.offset) << c.errors.size();
    // Trimming affects only the mean; the stored list keeps every error.
    EXPECT_EQ(p.hits.size(), c.errors.size());
  }
}

TEST_F(Scoring, NoOffsetMeasuredOutsideTheOffsetTest) {
  hit(30);
  EXPECT_EQ(play().offsetTest, 0);
  EXPECT_TRUE(play().hits.empty());
}

TEST_F(Scoring, MissCostsAndSadGirlfriend) {
  auto& p = play();
  // The pose check further down depends on this girlfriend having a "sad" animation.
  ASSERT_TRUE(PlayState::gf->animOffsets.count("sad"));
  // Losing a combo of 6 makes her sad; the second miss, at 5, shows that 5 is not enough.
  p.combo = 6;
  p.songScore = 100;
  p.noteMiss(1);
  EXPECT_NEAR(p.health, 0.96, 1e-12);
  EXPECT_EQ(p.combo, 0);
  EXPECT_EQ(PlayState::misses, 1);
  EXPECT_EQ(p.songScore, 90);
  EXPECT_EQ(p.totalNotesHit, -1);
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "singDOWNmiss");
  EXPECT_EQ(PlayState::gf->animation.name(), "sad");

  // Takes her out of the sad pose first, so that a second "sad" would be noticed.
  PlayState::gf->playAnim("danceLeft");
  p.combo = 5;
  p.noteMiss(3);
  EXPECT_EQ(PlayState::gf->animation.name(), "danceLeft");
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "singRIGHTmiss");

  // Only the pose is skipped for an unknown lane; the miss itself counts, which makes three.
  p.noteMiss(7);  // no such lane: no pose
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "singRIGHTmiss");
  EXPECT_EQ(PlayState::misses, 3);
}

TEST_F(Scoring, StunnedPlayerTakesNoMiss) {
  auto& p = play();
  // The stun stops a miss before any bookkeeping, so the note does not count as played either.
  PlayState::boyfriend->stunned = true;
  p.noteMiss(0);
  EXPECT_EQ(PlayState::misses, 0);
  EXPECT_EQ(p.health, 1);
  EXPECT_EQ(p.totalPlayed, 0);
}

// The digits show the combo as it was before the hit is counted: 42 gives "042", and 9 shows
// nothing although it becomes 10. They appear from 10 upwards, padded to three places, or as a
// single "0" when the combo is 0. A "shit" at 50 clears the combo first and therefore shows "0".
TEST_F(Scoring, ComboDigits) {
  struct Case {
    int comboBefore;
    double error;
    std::string shownDigits;
  };
  const Case cases[] = {
      {7, 0, ""}, {9, 0, ""}, {0, 0, "0"}, {42, 0, "042"}, {123, 0, "123"}, {50, 150, "0"},
  };
  for (const auto& c : cases) {
    // No time passes between the cases, so the old digits would still be on screen and mix with
    // the new ones. The ratings do stay, which is why the last one found is used.
    for (const auto& digit : shown("/num")) play().remove(digit, true);
    play().combo = c.comboBefore;
    hit(c.error);
    std::string digits;
    const auto ratings = shown(c.error > 135 ? "shit" : "sick");
    ASSERT_FALSE(ratings.empty());
    const auto& rating = ratings.back();
    int i = 0;
    for (const auto& digit : shown("/num")) {
      const std::string& key = digit->getGraphic()->key();
      digits += key[key.find("/num") + 4];
      // Digits are 43 pixels apart, starting 50 to the left of the rating: for "042" at -50, -7
      // and +36.
      EXPECT_EQ(digit->x, rating->x + 43 * i - 50) << c.comboBefore;
      EXPECT_EQ(digit->width, play_test::kDigitWidth * 0.5) << c.comboBefore;
      EXPECT_TRUE(digit->antialiasing);
      ++i;
    }
    EXPECT_EQ(digits, c.shownDigits) << c.comboBefore;
  }
}

TEST_F(Scoring, RatingSpritePlacement) {
  hit(0);
  auto ratings = shown("images/sick");
  ASSERT_EQ(ratings.size(), 1u);
  EXPECT_EQ(ratings[0]->x, 1280 * 0.55 - 125);
  EXPECT_EQ(ratings[0]->y, 360 - play_test::kRatingHeight / 2.0 - 50);
  EXPECT_EQ(ratings[0]->width, static_cast<int>(play_test::kRatingWidth * 0.7));
  EXPECT_TRUE(ratings[0]->antialiasing);
  EXPECT_EQ(ratings[0]->getCameras(), std::vector<std::shared_ptr<FlxCamera>>{play().camHUD});
  // The upward speed is checked against a bound, not an exact value.
  EXPECT_LT(ratings[0]->velocity.y, -139);
  EXPECT_EQ(ratings[0]->acceleration.y, 550);

  // With changedHit set, the saved position replaces the default one from the next hit on. The
  // timing text follows the rating, 100 pixels lower: 200.5 becomes 300.5.
  FlxG::save.data["changedHit"] = true;
  FlxG::save.data["changedHitX"] = 100;
  FlxG::save.data["changedHitY"] = 200.5;
  hit(60);
  ratings = shown("images/good");
  ASSERT_EQ(ratings.size(), 1u);
  EXPECT_EQ(ratings[0]->x, 100);
  EXPECT_EQ(ratings[0]->y, 200.5);

  const auto& text = play().currentTimingShown;
  EXPECT_EQ(text->getText(), "60ms");
  EXPECT_EQ(text->y, 300.5);
  EXPECT_EQ(text->getSize(), 20);
}

TEST_F(Scoring, PixelStagesUsePixelArt) {
  // Set before the hit, because the stage decides which pictures that hit uses.
  PlayState::curStage = "school";
  hit(0);
  const auto ratings = shown("retro/pixelUI/sick-pixel");
  ASSERT_EQ(ratings.size(), 1u);
  EXPECT_EQ(ratings[0]->width, 168);  // 40 x 6 x 0.7
  EXPECT_FALSE(ratings[0]->antialiasing);
}

// The text drops the sign and any trailing zeros: -12.3456 reads "12.346ms" and 7 reads "7ms".
// Only the text is replaced by a new hit; the two rating sprites stay on screen together.
TEST_F(Scoring, TimingTextShowsTheErrorToThreeDecimals) {
  hit(-12.3456);
  EXPECT_EQ(play().currentTimingShown->getText(), "12.346ms");
  const auto first = play().currentTimingShown;
  EXPECT_TRUE(onScreen(first));
  hit(7);
  // A second hit within the beat takes the first text off at once.
  EXPECT_FALSE(onScreen(first));
  EXPECT_TRUE(onScreen(play().currentTimingShown));
  EXPECT_EQ(play().currentTimingShown->getText(), "7ms");
  EXPECT_EQ(shown("images/sick").size(), 2u);
}

// Botplay rates the hit "good" whatever the clock says: 120 ms off is worse than the 100 ms that
// earns a "bad" in the table, yet it scores 200. The timing text is still made, reading "0ms", but
// is not added to the screen.
TEST_F(Scoring, BotplayShowsOnlyTheDigits) {
  FlxG::save.data["botplay"] = true;
  auto n = hit(120);
  EXPECT_EQ(n->rating, "good");
  EXPECT_EQ(play().songScore, 200);
  EXPECT_NEAR(play().health, 1.04, 1e-12);
  EXPECT_TRUE(shown("images/good").empty());
  ASSERT_TRUE(play().currentTimingShown);
  EXPECT_FALSE(onScreen(play().currentTimingShown));
  EXPECT_EQ(play().currentTimingShown->getText(), "0ms");
  EXPECT_EQ(shown("/num0").size(), 1u);
}

TEST_F(Scoring, DisplayFadesAwayOnItsSchedule) {
  auto& h = host.h;
  ASSERT_TRUE(h.stepUntil([&] { return play().startedCountdown; }, 10));
  hit(0);
  // Holding the pointers keeps both sprites readable after the play has removed and destroyed
  // them.
  const auto rating = shown("images/sick").at(0);
  const auto digit = shown("/num").at(0);
  // At 150 bpm a beat is 0.4 s, so the checks fall at about 0.5, 0.65 and 1.05 s after the hit.
  // The rating is part faded at the first and gone at the second, when the digit is still fully
  // opaque; the digit is gone at the third.
  const double beat = Conductor::crochet / 1000;
  h.stepSeconds(beat + 0.1);
  EXPECT_GT(rating->getAlpha(), 0);
  EXPECT_LT(rating->getAlpha(), 1);
  h.stepSeconds(0.15);
  EXPECT_TRUE(rating->destroyed());
  EXPECT_FALSE(onScreen(rating));
  EXPECT_FALSE(digit->destroyed());
  EXPECT_EQ(digit->getAlpha(), 1);
  h.stepSeconds(beat);
  EXPECT_TRUE(digit->destroyed());
  EXPECT_FALSE(onScreen(digit));
  // The text went with the display after its 20 fading updates.
  EXPECT_FALSE(play().currentTimingShown);
}

}  // namespace
