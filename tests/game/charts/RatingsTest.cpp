/*
 * Checks how a note's timing offset in milliseconds turns into a judgement, a score and the status
 * text. The tests set static state (the save data, the hit window and time scale in Conductor, the
 * counters in PlayState) and then call Ratings and ConvertScore, which answer from that state and
 * their arguments. The fixture resets all of it before and after each test, so no case depends on
 * the one run before. Most tests walk a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "beat/Conductor.h"
#include "charts/ConvertScore.h"
#include "charts/Ratings.h"
#include "core/FlxG.h"
#include "play/PlayState.h"

namespace {

// Every case starts from the standard window with no save keys and no
// counters, and leaves them so.
class Judgement : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    FlxG::save.data = nlohmann::ordered_json::object();
    Conductor::safeFrames = 10;
    Conductor::safeZoneOffset = 166;
    Conductor::timeScale = 1;
    counters(0, 0, 0, 0);
  }
  static void counters(int misses, int shits, int bads, int goods) {
    PlayState::misses = misses;
    PlayState::shits = shits;
    PlayState::bads = bads;
    PlayState::goods = goods;
  }
};

TEST_F(Judgement, WindowBoundsBelongToTheBetterJudgement) {
  struct Case {
    double noteDiff;
    const char* rating;
    int points;
  };
  // The limits 45, 90, 135 and 166 are inclusive and the sign is ignored: 90 and -45 keep the
  // better rating, 90.01 drops to "bad". Points alone can't tell "bad" from "miss", as both give
  // 0.
  const Case cases[] = {
      {0, "sick", 350},       {45, "sick", 350},   {45.01, "good", 200}, {-45, "sick", 350},
      {90, "good", 200},      {90.01, "bad", 0},   {135, "bad", 0},      {-100, "bad", 0},
      {135.01, "shit", -300}, {166, "shit", -300}, {-166, "shit", -300}, {166.01, "miss", 0},
      {1e6, "miss", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ratings::CalculateRating(c.noteDiff), c.rating) << c.noteDiff;
    EXPECT_EQ(ConvertScore::convertScore(c.noteDiff), c.points) << c.noteDiff;
  }
}

// The scale multiplies the rating limits: 45 * 0.9 = 40.5, so 42 is "good" while 40.5 is still
// "sick". A window passed as second argument replaces the scale: 166 restores the limit of 45, and
// 150 gives 45 * 150 / 166, about 40.7. At 183 / 166 the outer limit is 183, so 180 still rates,
// yet the unscaled score counts it as a miss.
TEST_F(Judgement, TimingScaleWidensOnlyTheJudgementNotTheScore) {
  Conductor::timeScale = 0.9;
  EXPECT_EQ(Ratings::CalculateRating(42), "good");
  EXPECT_EQ(Ratings::CalculateRating(40.5), "sick");
  EXPECT_EQ(ConvertScore::convertScore(42), 350);
  EXPECT_EQ(Ratings::CalculateRating(42, 166), "sick");
  EXPECT_EQ(Ratings::CalculateRating(42, 150), "good");
  Conductor::timeScale = 183.0 / 166;
  EXPECT_EQ(Ratings::CalculateRating(180), "shit");
  EXPECT_EQ(ConvertScore::convertScore(180), 0);
}

TEST_F(Judgement, BotplayJudgesEverythingGood) {
  FlxG::save.data["botplay"] = true;
  for (double diff : {0.0, 44.0, 120.0, 500.0}) {
    EXPECT_EQ(Ratings::CalculateRating(diff), "good");
    EXPECT_EQ(ConvertScore::convertScore(diff), 200);
  }
}

TEST_F(Judgement, LetterRanks) {
  struct Case {
    double accuracy;
    const char* rank;
  };
  // Counters stay at zero here, which fixes the tag at "(MFC)" and leaves accuracy to pick the
  // letters. Lower bounds are inclusive: 99.955 earns " AAAA", 99.95 falls to " AAA:". Anything
  // under 60, even -3, is " D".
  const Case cases[] = {
      {100, " AAAAA"},   {99.9935, " AAAAA"}, {99.9934, " AAAA:"}, {99.98, " AAAA:"},
      {99.97, " AAAA."}, {99.96, " AAAA"},    {99.955, " AAAA"},   {99.95, " AAA:"},
      {99.9, " AAA:"},   {99.8, " AAA."},     {99.7, " AAA"},      {99.69, " AA:"},
      {99, " AA:"},      {96.5, " AA."},      {93, " AA"},         {92.99, " A:"},
      {90, " A:"},       {85, " A."},         {80, " A"},          {79.9, " B"},
      {70, " B"},        {60, " C"},          {59.99, " D"},       {-3, " D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ratings::GenerateLetterRank(c.accuracy), std::string("(MFC)") + c.rank) << c.accuracy;
  }
}

TEST_F(Judgement, FullComboTags) {
  struct Case {
    int misses, shits, bads, goods;
    double accuracy;
    const char* text;
  };
  // Misses are looked at first: 1 to 9 give "SDCB", 10 or more "Clear". Without misses, a single
  // bad or shit makes it "FC", and goods alone "GFC".
  const Case cases[] = {
      {0, 0, 0, 0, 100, "(MFC) AAAAA"}, {0, 0, 0, 3, 98.2, "(GFC) AA."},
      {0, 0, 1, 0, 97, "(FC) AA."},     {0, 1, 0, 5, 97, "(FC) AA."},
      {1, 0, 0, 0, 93, "(SDCB) AA"},    {9, 0, 0, 0, 93, "(SDCB) AA"},
      {10, 0, 0, 0, 59, "(Clear) D"},   {250, 4, 4, 4, 61, "(Clear) C"},
  };
  for (const auto& c : cases) {
    counters(c.misses, c.shits, c.bads, c.goods);
    EXPECT_EQ(Ratings::GenerateLetterRank(c.accuracy), c.text) << c.misses << " " << c.accuracy;
  }
}

TEST_F(Judgement, LetterRankSpecialCases) {
  EXPECT_EQ(Ratings::GenerateLetterRank(0), "N/A");
  // NaN fails each comparison, so no letter is added after the tag.
  EXPECT_EQ(Ratings::GenerateLetterRank(std::nan("")), "(MFC)");
  FlxG::save.data["botplay"] = true;
  // Zero accuracy takes precedence over botplay.
  EXPECT_EQ(Ratings::GenerateLetterRank(0), "N/A");
  EXPECT_EQ(Ratings::GenerateLetterRank(95), "BotPlay");
}

TEST_F(Judgement, StatusLines) {
  struct Case {
    bool npsDisplay, botplay;
    int safeFrames, score, scoreDef, nps, maxNPS, misses;
    double accuracy;
    const char* line;
  };
  // The second score appears in brackets when safeFrames is not 10, as in the row with 8. Accuracy
  // is rounded to two decimals for display, so 61.256 shows as 61.26. Botplay drops everything but
  // the NPS part, leaving an empty line when that is off too.
  const Case cases[] = {
      {false, false, 10, 12345, 0, 0, 0, 2, 93.45,
       "Score:12345 | Combo Breaks:2 | Accuracy:93.45 % | (SDCB) AA"},
      {false, false, 10, 0, 0, 0, 0, 0, 0, "Score:0 | Combo Breaks:0 | Accuracy:0 % | N/A"},
      {false, false, 10, 10, 0, 0, 0, 0, 95.5,
       "Score:10 | Combo Breaks:0 | Accuracy:95.5 % | (MFC) AA"},
      {false, false, 10, 10, 0, 0, 0, 0, 99.999,
       "Score:10 | Combo Breaks:0 | Accuracy:100 % | (MFC) AAAAA"},
      {false, false, 8, 500, 480, 0, 0, 0, 100,
       "Score:500 (480) | Combo Breaks:0 | Accuracy:100 % | (MFC) AAAAA"},
      {true, false, 10, -300, 0, 7, 12, 12, 61.256,
       "NPS: 7 (Max 12) | Score:-300 | Combo Breaks:12 | Accuracy:61.26 % | (Clear) C"},
      {true, true, 10, 500, 0, 7, 12, 0, 90, "NPS: 7 (Max 12)"},
      {false, true, 10, 500, 0, 7, 12, 0, 90, ""},
  };
  for (const auto& c : cases) {
    FlxG::save.data["npsDisplay"] = c.npsDisplay;
    FlxG::save.data["botplay"] = c.botplay;
    Conductor::safeFrames = c.safeFrames;
    PlayState::misses = c.misses;
    EXPECT_EQ(Ratings::CalculateRanking(c.score, c.scoreDef, c.nps, c.maxNPS, c.accuracy), c.line);
  }
}

}  // namespace
