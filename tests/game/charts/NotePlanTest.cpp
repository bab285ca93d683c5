/*
 * Checks how a chart is turned into a plan of notes before play: unusable entries are left out and
 * counted, holds are cut into pieces one step long, and both have upper limits. Each test wraps
 * raw JSON entries in a song, runs NotePlan::of with a step length, and reads the notes, the
 * counters and the messages made from them.
 */
#include "charts/NotePlan.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/ChartLimits.h"

namespace {

using Json = nlohmann::ordered_json;

// Puts the entries into a single section, so the cases need to spell out just the notes.
Song songOf(Json sectionNotes, bool mustHit = true) {
  Json section = Json::object();
  section["sectionNotes"] = std::move(sectionNotes);
  section["mustHitSection"] = mustHit;
  return Song("Plan", Json::array({section}), 150);
}

TEST(NotePlan, EntriesThatAreNotListsOfNumbersAreLeftOutAndCounted) {
  struct Case {
    Json entry;
    bool kept;
  };
  // A missing or null field is tolerated and extra fields are ignored, but a text, a boolean, a
  // list or NaN in one of the first three places drops the entry.
  const Case cases[] = {
      {Json::array({100, 1, 0}), true},
      {Json::array({100, 5}), true},
      {Json::array({100}), true},              // no lane: lane 0
      {Json::array({100, nullptr, 0}), true},  // null reads as 0
      {Json::array({100, 1, 0, "extra"}), true},
      {"not a note", false},
      {42, false},
      {nullptr, false},
      {Json::object({{"time", 1}}), false},
      {Json::array({"100", 1, 0}), false},
      {Json::array({100, "1", 0}), false},
      {Json::array({100, 1, "long"}), false},
      {Json::array({true, 1, 0}), false},
      {Json::array({100, Json::array({1}), 0}), false},
      {Json::array({100, 1, std::nan("")}), false},
  };
  for (const Case& c : cases) {
    const NotePlan plan = NotePlan::of(songOf(Json::array({c.entry})), 100, 0);
    EXPECT_EQ(plan.notes.size(), c.kept ? 1u : 0u) << c.entry.dump();
    EXPECT_EQ(plan.notNumbers, c.kept ? 0 : 1) << c.entry.dump();
  }
  const NotePlan mixed = NotePlan::of(
      songOf(Json::array({"x", Json::array({250, 6, 0}), Json::array({"1"})})), 100, 0);
  ASSERT_EQ(mixed.notes.size(), 1u);
  // In a section the player must hit, lane 6 belongs to the other side: 6 - 4 = 2, and mustPress
  // is false.
  EXPECT_EQ(mixed.notes[0].lane, 2);
  EXPECT_FALSE(mixed.notes[0].mustPress);
  // The two bad entries share one message.
  ASSERT_EQ(mixed.problems().size(), 1u);
  EXPECT_EQ(mixed.problems()[0],
            "Left out 2 chart notes whose time, lane or length is not a number");
}

TEST(NotePlan, HoldsAndChartsHaveABoundedCost) {
  using namespace chart_limits;
  struct Case {
    double sustain;
    double step;
    int pieces;
    double sustainLength;
    bool cut;
  };
  // Pieces are whole steps: 250 / 100 gives 2, and the length stays 250. At 15 per step 600000
  // would need 40000 pieces, so the hold and its length are cut to the limit. The 1e12 hold is cut
  // by time instead, to 600000 / 1000 = 600 pieces.
  const Case cases[] = {
      {250, 100, 2, 250, false},
      {kMaxPiecesPerNote * 100.0, 100, kMaxPiecesPerNote, kMaxPiecesPerNote * 100.0, false},
      {600000, 15, kMaxPiecesPerNote, kMaxPiecesPerNote * 15.0, true},
      {1e12, 1000, 600, 600000, true},  // longer than ten minutes
      {5000, 0, 0, 5000, false},        // no usable step: no pieces
      {-10, 100, 0, -10, false},
  };
  for (const Case& c : cases) {
    const NotePlan plan =
        NotePlan::of(songOf(Json::array({Json::array({0, 1, c.sustain})})), c.step, 0);
    ASSERT_EQ(plan.notes.size(), 1u);
    EXPECT_EQ(plan.notes[0].pieces, c.pieces) << c.sustain;
    EXPECT_DOUBLE_EQ(plan.notes[0].sustainLength, c.sustainLength) << c.sustain;
    EXPECT_EQ(plan.shortened, c.cut ? 1 : 0) << c.sustain;
    // Pieces count towards the total along with their note.
    EXPECT_EQ(plan.totalNotes, 1 + c.pieces);
  }

  // Past the most notes a chart may have, the rest is left out; a hold at
  // the edge keeps what fits.
  Json many = Json::array();
  for (int i = 0; i < kMaxNotes - 10; ++i) many.push_back(Json::array({i, i % 4, 0}));
  // Ten places are left: the hold's head takes one, so 9 of its pieces fit, and the 500 notes
  // after it find no room.
  many.push_back(Json::array({1e6, 0, 100000}));
  for (int i = 0; i < 500; ++i) many.push_back(Json::array({2e6 + i, 1, 0}));
  const NotePlan plan = NotePlan::of(songOf(many), 100, 0);
  EXPECT_EQ(plan.totalNotes, kMaxNotes);
  EXPECT_EQ(plan.notes.back().pieces, 9);
  EXPECT_EQ(plan.overLimit, 500);
  EXPECT_EQ(plan.shortened, 1);
  // One message for the shortened hold and one for the notes left out.
  EXPECT_EQ(plan.problems().size(), 2u);
}

}  // namespace
