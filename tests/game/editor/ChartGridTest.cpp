#include <gtest/gtest.h>

#include "ChartFixtures.h"
#include "beat/Conductor.h"
#include "editor/ChartEditor.h"
#include "editor/ChartGrid.h"
#include "editor/ChartTiming.h"

using namespace chart_fixtures;

namespace {

TEST(ChartGrid, TimeAndHeightMapBothWaysOverSixteenSteps) {
  struct Case {
    int length;
    double stepCrochet;
    double time;
    double y;
  };
  const Case cases[] = {
      {16, 100, 0, 0},         {16, 100, 100, 40},    {16, 100, 1600, 640}, {16, 125, 250, 80},
      {32, 100, 100, 80},      {32, 100, 1600, 1280}, {8, 150, 300, 40},    {0, 100, 1600, 40},
      {999999, 100, 100, 160}, {16, 100, -100, -40},
  };
  for (const Case& c : cases) {
    ChartGrid grid(c.length, c.stepCrochet);
    EXPECT_DOUBLE_EQ(grid.getYfromStrum(c.time), c.y) << c.length << " steps, " << c.time;
    EXPECT_DOUBLE_EQ(grid.getStrumTime(c.y), c.time) << c.length << " steps, " << c.y;
  }
}

TEST(ChartGrid, SizeAndColumnsKeepToTheGrid) {
  struct Case {
    int length;
    double height;
  };
  for (Case c : {Case{16, 640}, Case{32, 1280}, Case{0, 40}, Case{-5, 40}, Case{64, 2560},
                 Case{999999, 2560}, Case{2147483647, 2560}}) {
    ChartGrid grid(c.length, 100);
    EXPECT_EQ(grid.height(), c.height) << c.length;
    EXPECT_EQ(grid.width(), 320);
    EXPECT_EQ(grid.blackLineX(), 160);
  }
  ChartGrid grid(16, 100);
  struct Column {
    double x;
    int column;
  };
  for (Column c : {Column{0, 0}, Column{39.9, 0}, Column{40, 1}, Column{319, 7}, Column{320, 8},
                   Column{-0.5, -1}, Column{-1e300, -1000000000}}) {
    EXPECT_EQ(grid.columnAt(c.x), c.column) << c.x;
  }
  // Inside means strictly inside, on all four sides.
  EXPECT_TRUE(grid.contains(1, 1));
  EXPECT_TRUE(grid.contains(319, 639));
  EXPECT_FALSE(grid.contains(0, 10));
  EXPECT_FALSE(grid.contains(320, 10));
  EXPECT_FALSE(grid.contains(10, 0));
  EXPECT_FALSE(grid.contains(10, 640));
}

TEST(ChartGrid, NotesSitAtTheirPlaceInTheSectionsWindow) {
  struct Case {
    int length;
    double offset;  // ms from the section's start, step 100 ms
    double y;
  };
  const Case cases[] = {
      {16, 0, 0},       {16, 150, 60},  // half a step: no rounding to a row
      {16, 1700, 40},                   // past the window: its remainder
      {16, -100, -40},                  // before the start: above the grid
      {32, 1700, 1360},  // a 32-step section's notes past step 16 draw below the grid
      {32, 3300, 80},    // and past its 32 steps wrap to the remainder
      {16, 33.3, 13},    // whole pixels
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartGrid(c.length, 100).noteY(c.offset), c.y) << c.length << ", " << c.offset;
  }
  struct Bar {
    int length;
    double sustain;
    int height;
  };
  for (Bar b : {Bar{16, 100, 40}, Bar{16, 0, 0}, Bar{16, -50, 0}, Bar{32, 100, 40},
                Bar{16, 250, 100}, Bar{16, 1e12, ChartGrid::MAX_BAR_HEIGHT}}) {
    EXPECT_EQ(ChartGrid(b.length, 100).sustainBarHeight(b.sustain), b.height)
        << b.length << ", " << b.sustain;
  }
}

TEST(ChartTiming, SectionsStartAfterFourBeatsEachAtTheTempoInForce) {
  Song song = chartOf(
      150, {{{}, 16}, {{}, 32, 100.0}, {{}, 8}, {{}, 16, 0.0}, {{}, 16, -120.0}, {{}, 16, 300.0}});
  struct Case {
    int section;
    double tempo;
    double start;
  };
  const Case cases[] = {
      {0, 150, 0},
      {1, 100, 1600},
      {2, 100, 1600 + 2400},  // the 32-step section still lasts four beats
      {3, 1, 4000 + 2400},    // a tempo change to 0 counts as 1
      {4, 1, 6400 + 240000},
      {5, 300, 6400 + 480000},
      {6, 300, 486400 + 800},  // past the chart: the tempo reached
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartTiming::sectionTempo(song, c.section), c.tempo) << c.section;
    EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, c.section), c.start) << c.section;
  }
  EXPECT_EQ(ChartTiming::songTempo(chartOf(0, {})), 1);
  EXPECT_EQ(ChartTiming::songTempo(chartOf(-40, {})), 1);
}

TEST(ChartTiming, StepsFollowTheMusicByTheLastChangeBeforeIt) {
  const double savedBpm = Conductor::bpm;
  const auto savedMap = Conductor::bpmChangeMap;
  Conductor::changeBPM(100);  // 150 ms steps
  Conductor::bpmChangeMap = {{16, 1600, 100}, {48, 6400, 200}};
  struct Case {
    double musicTime;
    int step;
  };
  const Case cases[] = {
      {0, 0},     {1599, 10},
      {1600, 10},  // the change counts only strictly before the time
      {1750, 17}, {6400, 48},
      {6550, 49},  // the step length is the clock's current one, not the change's
      {-200, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChartTiming::recalculateSteps(c.musicTime), c.step) << c.musicTime;
  Conductor::bpmChangeMap = savedMap;
  Conductor::changeBPM(savedBpm);
}

TEST(ChartGrid, AClickOnARowAddsTheStepOfThatRow) {
  struct Case {
    double bpm;
    int section;
    int row;
    int column;
  };
  const Case cases[] = {
      {150, 0, 0, 0}, {150, 1, 3, 5}, {100, 2, 5, 7}, {120, 5, 15, 2}, {97, 3, 9, 4}};
  for (const Case& c : cases) {
    Song song = emptyChart(c.bpm, 6);
    ChartEditor editor(song, c.section);
    // The cursor cell stands at the top of the row; the mouse anywhere in
    // the column.
    editor.addNoteAt(40.0 * c.row, 40.0 * c.column + 33);
    const auto* added = editor.selectedEntry();
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ((*added)[0].get<double>(), c.section * 240000 / c.bpm + c.row * 15000 / c.bpm)
        << c.bpm << " bpm, section " << c.section << ", row " << c.row;
    EXPECT_EQ((*added)[1], c.column);
    EXPECT_EQ((*added)[2], 0);
    EXPECT_EQ(*editor.selection(), (EntryRef{c.section, 0}));
  }
  // With SHIFT the cursor follows the mouse's own y: no row.
  Song song = emptyChart(150, 1);
  ChartEditor editor(song);
  editor.addNoteAt(50, 10);
  EXPECT_DOUBLE_EQ((*editor.selectedEntry())[0].get<double>(), 125);
}

}  // namespace
