/*
 * Checks the arithmetic of the song clock: beat and step lengths from a tempo, the hit window from
 * the saved frame count, and the map of tempo changes from a chart's sections. All results land in
 * Conductor's statics, so the fixture puts the tempo, map and window back before each of its
 * tests. Charts are built as JSON by two small helpers, which lets a case leave a field out or
 * give it the wrong type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TraceCapture.h"
#include "beat/Conductor.h"
#include "charts/Song.h"
#include "core/FlxG.h"

// Kept outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup and
// prints entries as values when two maps differ.
void PrintTo(const BpmChangeEntry& e, std::ostream* os) {
  *os << "{" << e.stepTime << ", " << e.songTime << ", " << e.bpm << "}";
}

namespace {

using Json = nlohmann::ordered_json;
using testing_support::TraceCapture;

class ConductorTest : public ::testing::Test {
 protected:
  // The saved data goes too, since recalculateTimings reads the frame count from it.
  void SetUp() override {
    FlxG::save.data = Json::object();
    Conductor::changeBPM(100);
    Conductor::bpmChangeMap.clear();
    Conductor::safeFrames = 10;
    Conductor::safeZoneOffset = 166;
    Conductor::timeScale = 1;
  }
};

// A field is written only when it is asked for, so a section can have a tempo without the change
// flag, or the flag without a tempo.
Json section(int length, std::optional<double> bpm = std::nullopt, bool change = false) {
  Json s = Json::object();
  s["lengthInSteps"] = length;
  if (bpm) s["bpm"] = *bpm;
  if (change) s["changeBPM"] = true;
  return s;
}

// Always writes a bpm; a test that needs a chart without one has to erase it.
Json chart(double bpm, std::vector<Json> sections) {
  Json c = Json::object();
  c["song"] = "Test";
  c["bpm"] = bpm;
  c["notes"] = Json::array();
  for (auto& s : sections) c["notes"].push_back(std::move(s));
  return c;
}

// A plain TEST, so the fixture's SetUp cannot put these values in place first.
TEST(ConductorStatics, StartAtTheDerivedDefaults) {
  EXPECT_EQ(Conductor::bpm, 100);
  EXPECT_EQ(Conductor::crochet, 600);
  EXPECT_EQ(Conductor::stepCrochet, 150);
  EXPECT_EQ(Conductor::songPosition, 0);
  EXPECT_EQ(Conductor::safeFrames, 10);
  EXPECT_EQ(Conductor::safeZoneOffset, 166);
  EXPECT_EQ(Conductor::timeScale, 1.0);
  EXPECT_TRUE(Conductor::bpmChangeMap.empty());
}

TEST_F(ConductorTest, ChangeBpmSetsBeatAndStepLengthsOnly) {
  // The map is filled beforehand to show that a new tempo leaves it alone.
  Conductor::bpmChangeMap = {{16, 2400, 150}};
  Conductor::changeBPM(150);
  EXPECT_EQ(Conductor::bpm, 150);
  // 60000 / 150 = 400 ms a beat, and a quarter of it, 100, a step.
  EXPECT_DOUBLE_EQ(Conductor::crochet, 400);
  EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 100);
  EXPECT_EQ(Conductor::bpmChangeMap, (std::vector<BpmChangeEntry>{{16, 2400, 150}}));
}

TEST_F(ConductorTest, ChangeBpmIgnoresTemposOutsideTheRangeAChartMayUse) {
  TraceCapture log;
  // Beyond 1000 bpm one long hold would cost millions of sustain pieces;
  // below 1 the beat lengths run toward infinity.
  for (double bad : {0.0, -120.0, std::nan(""), HUGE_VAL, 1e-9, 0.5, 1000.5, 10000.0, 1e6}) {
    Conductor::changeBPM(bad);
    // A refused tempo keeps the old one and is not clamped: 1000.5 leaves 100, not 1000.
    EXPECT_EQ(Conductor::bpm, 100) << bad;
    EXPECT_EQ(Conductor::stepCrochet, 150) << bad;
  }
  EXPECT_TRUE(log.contains("unusable bpm"));
  // Both ends of the range belong to it.
  for (double edge : {1.0, 1000.0}) {
    Conductor::changeBPM(edge);
    EXPECT_EQ(Conductor::bpm, edge);
  }
}

struct WindowCase {
  Json frames;  // null: key absent
  int safeFrames;
  double safeZoneOffset;
  double timeScale;
};

TEST_F(ConductorTest, HitWindowFollowsSavedFrames) {
  // Frames become milliseconds at 60 a second with the fraction cut: 5 * 1000 / 60 = 83.3 gives
  // 83, and 20 gives 333. The time scale is that window over the default 166, so 5 frames give
  // 0.5.
  const std::vector<WindowCase> cases = {
      {5, 5, 83, 0.5},
      {10, 10, 166, 1.0},
      {20, 20, 333, 333.0 / 166},
      {1, 1, 16, 16.0 / 166},
      {5.9, 5, 83, 0.5},  // fractional frames are truncated
      // A window wider than any the options offer is taken as the widest.
      {21, 20, 333, 333.0 / 166},
      {25, 20, 333, 333.0 / 166},
      // No usable value gives the default window, not a zero one.
      {nullptr, 10, 166, 1.0},
      {0, 10, 166, 1.0},
      {-4, 10, 166, 1.0},
      {0.5, 10, 166, 1.0},
      {"12", 10, 166, 1.0},
      {true, 10, 166, 1.0},
  };
  for (const auto& c : cases) {
    FlxG::save.data = Json::object();
    if (!c.frames.is_null()) FlxG::save.data["frames"] = c.frames;
    // A value no case expects, so the default of 10 must have been written by the call and not
    // left over.
    Conductor::safeFrames = -1;
    Conductor::recalculateTimings();
    EXPECT_EQ(Conductor::safeFrames, c.safeFrames) << c.frames.dump();
    EXPECT_EQ(Conductor::safeZoneOffset, c.safeZoneOffset) << c.frames.dump();
    EXPECT_DOUBLE_EQ(Conductor::timeScale, c.timeScale) << c.frames.dump();
  }
}

TEST_F(ConductorTest, TempoMapOfSectionChanges) {
  TraceCapture log;
  // Sixteen steps at 100 bpm last 16 * 150 = 2400 ms, which is where 150 begins. The third section
  // repeats that tempo and adds no entry, but its time counts: 32 steps of 100 ms bring the change
  // to 120 to step 48 at 2400 + 3200 = 5600.
  Conductor::mapBPMChanges(Song(chart(
      100, {section(16), section(16, 150, true), section(16, 150, true), section(16, 120, true)})));
  EXPECT_EQ(Conductor::bpmChangeMap,
            (std::vector<BpmChangeEntry>{{16, 2400, 150}, {48, 5600, 120}}));
  // One line for the whole map, not one for each entry.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("new BPM map BUDDY [{stepTime: 16, songTime: 2400, bpm: 150},"
                                "{stepTime: 48, songTime: 5600, bpm: 120}]"),
            std::string::npos)
      << log.lines()[0];
}

TEST_F(ConductorTest, TempoMapEdgeCases) {
  struct Case {
    const char* name;
    Json chart;
    std::vector<BpmChangeEntry> map;
  };
  Json noNotes = Json::object();
  noNotes["bpm"] = 100;
  Json nullSection = chart(100, {section(16), section(16, 200, true)});
  // The null goes in front, where counting it as 16 steps would move the change from step 16 to
  // step 32.
  nullSection["notes"].insert(nullSection["notes"].begin(), nullptr);
  // The first section has no length, so it takes no steps and the change falls at step 0.
  Json absentFields = chart(100, {Json::object(), section(8, 200, true)});
  // In the case of a bpm without the flag, the first section lasts 16 * 150 = 2400 ms at the
  // chart's 100 bpm; using its own 200 would give 1200.
  const std::vector<Case> cases = {
      {"no tempo changes", chart(100, {section(16), section(16)}), {}},
      {"first section changes", chart(100, {section(16, 180, true), section(16)}), {{0, 0, 180}}},
      {"same tempo adds nothing", chart(100, {section(16, 100, true)}), {}},
      {"bpm without changeBPM is counted at the running tempo",
       chart(100, {section(16, 200), section(16, 50, true)}),
       {{16, 2400, 50}}},
      {"changeBPM without bpm is no change",
       chart(100, {section(16), section(16, std::nullopt, true), section(16, 200, true)}),
       {{32, 4800, 200}}},
      {"zero and negative tempos are no change",
       chart(100, {section(16, 0, true), section(16, -50, true), section(16, 200, true)}),
       {{32, 4800, 200}}},
      {"absent fields count as false and 0", absentFields, {{0, 0, 200}}},
      {"null section counts as empty", nullSection, {{16, 2400, 200}}},
      {"no notes list gives an empty map", noNotes, {}},
  };
  for (const auto& c : cases) {
    // A stale entry, so the cases that expect an empty map also prove that the old one is cleared.
    Conductor::bpmChangeMap = {{1, 1, 1}};
    Conductor::mapBPMChanges(Song(c.chart));
    EXPECT_EQ(Conductor::bpmChangeMap, c.map) << c.name;
    // A tempo of 0 let into the sum would make every later time infinite.
    for (const auto& e : Conductor::bpmChangeMap) EXPECT_TRUE(std::isfinite(e.songTime)) << c.name;
  }
}

TEST_F(ConductorTest, UnusableSectionTempoIsReported) {
  TraceCapture log;
  Json bad = chart(100, {section(16, std::nullopt, true)});
  // A string where a number belongs: the section is skipped as no change, and a trace says so.
  bad["notes"][0]["bpm"] = "fast";
  Conductor::mapBPMChanges(Song(bad));
  EXPECT_TRUE(Conductor::bpmChangeMap.empty());
  EXPECT_TRUE(log.contains("unusable bpm"));
}

TEST_F(ConductorTest, ChartWithoutTempoIsMappedAtTheCurrentTempo) {
  Conductor::changeBPM(150);
  // The helper's bpm is erased again below. The first section then runs at the current 150 bpm, 16
  // * 100 = 1600 ms.
  Json c = chart(0, {section(16), section(16, 120, true)});
  c.erase("bpm");
  Conductor::mapBPMChanges(Song(c));
  EXPECT_EQ(Conductor::bpmChangeMap, (std::vector<BpmChangeEntry>{{16, 1600, 120}}));
}

TEST_F(ConductorTest, RemappingReplacesTheMapAndLeavesTheTempo) {
  // Differs from the chart's 100 on purpose: the entries follow the chart, at 150 ms a step, while
  // the current tempo stays at 130.
  Conductor::changeBPM(130);
  Conductor::mapBPMChanges(Song(chart(100, {section(16), section(16, 150, true)})));
  // A copy, so the second mapping cannot alter it.
  auto held = Conductor::bpmChangeMap;
  Conductor::mapBPMChanges(Song(chart(100, {section(4), section(16, 200, true)})));
  EXPECT_EQ(held, (std::vector<BpmChangeEntry>{{16, 2400, 150}}));
  EXPECT_EQ(Conductor::bpmChangeMap, (std::vector<BpmChangeEntry>{{4, 600, 200}}));
  EXPECT_EQ(Conductor::bpm, 130);
  EXPECT_DOUBLE_EQ(Conductor::crochet, 60000.0 / 130);
  EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 15000.0 / 130);
}

}  // namespace
