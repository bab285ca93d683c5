/*
 * Checks the scoring curve that turns a timing error in milliseconds into a weight, the erf
 * approximation it rests on, and the note counts read from the current song. The curve is tested
 * at scale 1 and then at two other scales, where its bounds move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TraceCapture.h"
#include "charts/EtternaFunctions.h"
#include "play/PlayState.h"

namespace {

TEST(EtternaFunctions, Wife3WeightsAtTheStandardWindow) {
  struct Case {
    double maxms;
    double weight;
    double tolerance;
  };
  // Full weight lasts up to 5 ms, the curve crosses zero at 65, and from there it falls in a
  // straight line to -5.5 at 180. Halfway, at 65 + 57.5 = 122.5, it gives -2.75. A tolerance of 0
  // asks for the exact value.
  const Case cases[] = {
      {0, 1, 0},
      {5, 1, 0},
      {5.01, 0.99981, 1e-5},
      {30, 0.97078, 1e-5},
      {45, 0.78724, 1e-5},
      {65, 0, 1e-8},
      {90, -1.19565, 1e-5},
      {122.5, -2.75, 1e-9},
      {166, -4.83043, 1e-5},
      {180, -5.5, 1e-12},
      {200, -5.5, 0},
      {1e9, -5.5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EtternaFunctions::wife3(c.maxms, 1), c.weight, c.tolerance) << c.maxms;
  }
  // The approximation does not reach exactly 0 at the zero point.
  const double atZero = EtternaFunctions::wife3(65, 1);
  EXPECT_NE(atZero, 0);
  // At 0 the approximation's polynomial reduces to the plain sum of its coefficients, which is not
  // quite 1. The tiny rest is what the curve returns here.
  EXPECT_NEAR(atZero,
              1 - (EtternaFunctions::a1 + EtternaFunctions::a2 + EtternaFunctions::a3 +
                   EtternaFunctions::a4 + EtternaFunctions::a5),
              1e-15);
}

TEST(EtternaFunctions, BoundsFollowTheTimingScale) {
  struct Case {
    double ts;
    double perfect;
    double zero;
    double miss;
  };
  // The outer bounds grow in proportion: 5 * 150/166 = 4.518 and 180 * 150/166 = 162.651. The zero
  // point moves less, as 65 * ts^0.75, which gives 60.242.
  const Case cases[] = {{150.0 / 166, 4.518, 60.242, 162.651},
                        {183.0 / 166, 5.512, 69.931, 198.434}};
  for (const auto& c : cases) {
    EXPECT_EQ(EtternaFunctions::wife3(c.perfect - 0.001, c.ts), 1);
    EXPECT_LT(EtternaFunctions::wife3(c.perfect + 0.001, c.ts), 1);
    EXPECT_NEAR(EtternaFunctions::wife3(c.zero, c.ts), 0, 1e-3);
    // The table is rounded to three decimals, so the sign on either side pins the crossing.
    EXPECT_GT(EtternaFunctions::wife3(c.zero - 0.01, c.ts), 0);
    EXPECT_LT(EtternaFunctions::wife3(c.zero + 0.01, c.ts), 0);
    EXPECT_GT(EtternaFunctions::wife3(c.miss - 0.01, c.ts), -5.5);
    EXPECT_EQ(EtternaFunctions::wife3(c.miss + 0.01, c.ts), -5.5);
  }
}

TEST(EtternaFunctions, ErfIsOddAndClose) {
  EXPECT_NEAR(EtternaFunctions::erf(1), 0.8427007, 1.5e-7);
  EXPECT_DOUBLE_EQ(EtternaFunctions::erf(-1), -EtternaFunctions::erf(1));
  // Steps of 0.25 are exact in binary, so the loop does reach 3.
  for (double x = -3; x <= 3; x += 0.25) {
    EXPECT_NEAR(EtternaFunctions::erf(x), std::erf(x), 1.5e-7) << x;
  }
}

TEST(EtternaFunctions, ChartCounts) {
  const testing_support::TraceCapture quiet;
  PlayState::SONG = Song::parseJSONshit(R"({"song":{"notes":[]}})");
  EXPECT_EQ(EtternaFunctions::getNotes(), 0);
  EXPECT_EQ(EtternaFunctions::getHolds(), 0);
  EXPECT_EQ(EtternaFunctions::getMapMaxScore(), 0);

  // Covers an entry with a time alone, a negative lane and a section without notes. The five
  // entries come out as 3 + 2, and the top score of 1050 is 3 * 350.
  PlayState::SONG =
      Song::parseJSONshit(R"({"song":{"notes":[{"sectionNotes":[[0,0,0],[1,3,0],[2],[3,-1,5]]},{},)"
                          R"({"sectionNotes":[[4,5,100]]}]}})");
  EXPECT_EQ(EtternaFunctions::getNotes(), 3);
  EXPECT_EQ(EtternaFunctions::getHolds(), 2);
  EXPECT_EQ(EtternaFunctions::getMapMaxScore(), 1050);
  // SONG is static, so it is emptied for the tests that follow.
  PlayState::SONG = Song();
}

}  // namespace
