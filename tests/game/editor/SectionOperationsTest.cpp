/*
 * Checks the ChartEditor operations that work on whole sections: making, clearing, copying,
 * shifting, swapping halves and setting the tempo. Note times count from the start of the song, so
 * copies and shifts have to rewrite each time as well as move the entry to the right list. A step
 * lasts 15000 / bpm ms, which makes a 16-step section 1600 ms at 150 bpm and 2400 ms at 100.
 * Refused operations are compared with a full copy of song.data taken beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChartFixtures.h"
#include "TraceCapture.h"
#include "editor/ChartEditor.h"
#include "editor/ChartTiming.h"

using namespace chart_fixtures;
using testing_support::TraceCapture;

namespace {

// The section and its "sectionNotes" must exist, because indexing const JSON does not create what
// is absent. The reference looks into the chart and so shows later edits; copy it to keep an
// earlier state.
const Json& notesOf(const Song& song, int section) {
  return song.data["notes"][static_cast<size_t>(section)]["sectionNotes"];
}

std::vector<double> timesOf(const Song& song, int section) {
  std::vector<double> times;
  for (const auto& e : notesOf(song, section)) times.push_back(e[0].get<double>());
  return times;
}

TEST(ChartEditorSections, TheTwoSectionMakersHaveTheirOwnDefaults) {
  Song song = chartOf(165, {});
  ChartEditor editor(song);
  editor.addSection();
  editor.addSection(32);
  ASSERT_EQ(editor.sectionCount(), 2);
  // The tempo comes from the chart's 165 bpm. The two flags are the reverse of newSection's
  // defaults, which shiftNotes uses for the sections it adds.
  const Json& added = song.data["notes"][0];
  EXPECT_EQ(added, Json::parse(R"({"lengthInSteps":16,"bpm":165.0,"changeBPM":false,
      "mustHitSection":true,"sectionNotes":[],"typeOfSection":0,"altAnim":false})"));
  EXPECT_EQ(song.data["notes"][1]["lengthInSteps"], 32);

  Json made = editor.newSection();
  EXPECT_EQ(made["mustHitSection"], false);
  EXPECT_EQ(made["altAnim"], true);
  EXPECT_EQ(made["lengthInSteps"], 16);
  EXPECT_EQ(editor.newSection(8, true, false)["altAnim"], false);
  EXPECT_EQ(editor.sectionCount(), 2) << "newSection adds nothing";
}

TEST(ChartEditorSections, ClearingEmptiesTheSectionShownOrAll) {
  Song song = chartOf(150, {{{note(0, 0), note(100, 4)}}, {{note(1600, 1)}}, {{note(3200, 2)}}});
  ChartEditor editor(song, 1);
  // Selected first, so that the clear has an entry to remember: toggleSelectedNote can then bring
  // that one note back after the selection is gone.
  editor.selectNote({1, 0});
  editor.clearSection();
  EXPECT_TRUE(notesOf(song, 1).empty());
  EXPECT_EQ(notesOf(song, 0).size(), 2u);
  EXPECT_EQ(notesOf(song, 2).size(), 1u);
  EXPECT_FALSE(editor.selection().has_value()) << "its entry is gone";
  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::RESTORED);
  EXPECT_EQ(notesOf(song, 1), Json::array({note(1600, 1)}));

  editor.clearSong();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(notesOf(song, i).empty()) << i;
  EXPECT_EQ(editor.sectionCount(), 3) << "the sections themselves stay";
  EXPECT_EQ(song.data["notes"][0]["mustHitSection"], true);
}

TEST(ChartEditorSections, CopyBringsNotesOnBySectionsOfTheTargetsLength) {
  struct Case {
    const char* what;
    int sections;
    double bpm;
    int shown;
    int count;
    int source, target;
    double shift;
  };
  // The target is the larger of the section shown and the count, and the source is the target
  // minus the count. Showing 1 with count 4 copies 0 into 4; showing 1 with count -2 copies 3 into
  // 1. Times move by count * section length: 3 * 2400 = 7200 at 100 bpm, -2 * 2000 = -4000 at 120.
  const Case cases[] = {
      {"one back from section 0 fills section 1", 2, 150, 0, 1, 0, 1, 1600},
      {"three back from section 5 at 100 bpm", 6, 100, 5, 3, 2, 5, 7200},
      {"more back than there are: from 0 into the count", 6, 100, 1, 4, 0, 4, 9600},
      {"a negative count copies from later, earlier", 4, 120, 1, -2, 3, 1, -4000},
  };
  for (const Case& c : cases) {
    std::vector<SectionSpec> specs(static_cast<size_t>(c.sections));
    specs[static_cast<size_t>(c.source)].notes = {note(10, 1, 30), note(20, 6)};
    Song song = chartOf(c.bpm, specs);
    ChartEditor editor(song, c.shown);
    // A copy, not a reference, since it has to hold the state before the edit.
    Json sourceBefore = notesOf(song, c.source);
    ASSERT_TRUE(editor.copySection(c.count)) << c.what;
    EXPECT_EQ(notesOf(song, c.target),
              Json::array({note(10 + c.shift, 1, 30), note(20 + c.shift, 6)}))
        << c.what;
    EXPECT_EQ(notesOf(song, c.source), sourceBefore) << c.what;
  }
}

TEST(ChartEditorSections, CopyOfZeroDoublesTheNotesAndOutOfRangeDoesNothing) {
  Song song = chartOf(150, {{{note(5, 0)}}, {{note(1600, 2), note(1700, 3)}}});
  ChartEditor editor(song, 1);
  // Source and target are the same list here, so only the two notes present at the start may be
  // copied, not the ones being added.
  EXPECT_TRUE(editor.copySection(0));
  EXPECT_EQ(timesOf(song, 1), (std::vector<double>{1600, 1700, 1600, 1700}));

  Json before = song.data;
  EXPECT_FALSE(editor.copySection(2)) << "section 2 does not exist";
  EXPECT_FALSE(editor.copySection(-1)) << "nor does section 2 as a source";
  // This is the smallest int. Subtracting it from the target index would overflow, so it has to be
  // turned down before such a sum.
  EXPECT_FALSE(editor.copySection(-2147483647 - 1));
  EXPECT_EQ(song.data, before);

  // The target's length is counted as 1..64 steps.
  Song wide = chartOf(150, {{{note(0, 0)}}, {{}, 999}});
  ChartEditor wideEditor(wide, 1);
  wideEditor.copySection(1);
  // 64 steps * 100 ms = 6400; the stored length of 999 would have given 99900.
  EXPECT_EQ(timesOf(wide, 1), std::vector<double>{6400});
}

TEST(ChartEditorSections, ShiftMovesNotesBySectionsStepsAndMilliseconds) {
  // Three sections at 100 bpm (2400 ms each), each with its own flags.
  auto threeSections = [] {
    // The values after the notes are the length in steps, an optional tempo change, mustHitSection
    // and altAnim. The flags differ between sections so that a mix-up shows.
    return chartOf(100, {{{note(0, 0), note(2300, 1)}, 16, {}, true, false},
                         {{note(2400, 2)}, 16, {}, false, true},
                         {{note(4800, 3), note(7000, 4)}, 16, {}, true, true}});
  };
  {
    Song song = threeSections();
    ChartEditor editor(song);
    EXPECT_TRUE(editor.shiftNotes(1, 0, 0));
    ASSERT_EQ(editor.sectionCount(), 4);
    // The section put in front has newSection's defaults, and the old ones move up by one index
    // with their flags. Their notes gain 2400 ms: 2300 becomes 4700.
    const Json& first = song.data["notes"][0];
    EXPECT_TRUE(first["sectionNotes"].empty());
    EXPECT_EQ(first["mustHitSection"], false);
    EXPECT_EQ(first["altAnim"], true);
    EXPECT_EQ(timesOf(song, 1), (std::vector<double>{2400, 4700}));
    EXPECT_EQ(timesOf(song, 2), std::vector<double>{4800});
    EXPECT_EQ(timesOf(song, 3), (std::vector<double>{7200, 9400}));
    // Built anew, because the shift has already changed the first chart.
    const Song original = threeSections();
    for (int d = 0; d < 3; ++d) {
      const Json& now = song.data["notes"][d + 1];
      const Json& was = original.data["notes"][d];
      EXPECT_EQ(now["mustHitSection"], was["mustHitSection"]) << d;
      EXPECT_EQ(now["altAnim"], was["altAnim"]) << d;
    }
  }
  {
    Song song = chartOf(120, {{{note(0, 0), note(1000, 1)}}, {{note(2000, 2)}}});
    ChartEditor editor(song);
    EXPECT_TRUE(editor.shiftNotes(0, 2, 0));
    EXPECT_EQ(editor.sectionCount(), 2) << "two steps are no whole section";
    // A step at 120 bpm is 125 ms, so two steps add 250.
    EXPECT_EQ(timesOf(song, 0), (std::vector<double>{250, 1250}));
    EXPECT_EQ(timesOf(song, 1), std::vector<double>{2250});
  }
  {
    Song song = threeSections();
    ChartEditor editor(song);
    EXPECT_TRUE(editor.shiftNotes(-1, 0, 0));
    ASSERT_EQ(editor.sectionCount(), 3);
    // 0 and 2300 would fall below 0 and are held there, and 2400 lands on 0 exactly, so all three
    // meet in section 0. The section count does not shrink; the last section is left empty.
    EXPECT_EQ(timesOf(song, 0), (std::vector<double>{0, 0, 0})) << "held at 0";
    EXPECT_EQ(timesOf(song, 1), (std::vector<double>{2400, 4600}));
    EXPECT_TRUE(notesOf(song, 2).empty());
    EXPECT_EQ(song.data["notes"][0]["mustHitSection"], false) << "old section 1's flags";
  }
}

TEST(ChartEditorSections, ShiftKeepsEachSectionsSettingsAndAddsSectionsAtTheEnd) {
  // 120 bpm: sections of 2000 ms; section 1 changes to 240 bpm (1000 ms),
  // is 32 steps long and of another type.
  Song song =
      chartOf(120, {{{note(0, 0)}}, {{note(2000, 1), note(2900, 5)}, 32, 240.0, false, false, 1}});
  ChartEditor editor(song);
  // The last note is selected because it moves twice, first with its section and then out of it,
  // and the selection must follow both times.
  editor.selectNote({1, 1});
  EXPECT_TRUE(editor.shiftNotes(1, 0, 0));
  ASSERT_EQ(editor.sectionCount(), 3);
  const Json& moved = song.data["notes"][2];
  EXPECT_EQ(moved["changeBPM"], true);
  EXPECT_EQ(moved["bpm"], 240);
  EXPECT_EQ(moved["lengthInSteps"], 32);
  EXPECT_EQ(moved["typeOfSection"], 1);
  EXPECT_EQ(timesOf(song, 2), (std::vector<double>{4000, 4900}));
  EXPECT_EQ(*editor.selection(), (EntryRef{2, 1})) << "the selection follows its entry";

  // 150 ms more: the last note passes its section's end; a section of the
  // new-section defaults takes it.
  EXPECT_TRUE(editor.shiftNotes(0, 0, 150));
  ASSERT_EQ(editor.sectionCount(), 4);
  EXPECT_EQ(timesOf(song, 2), std::vector<double>{4150});
  EXPECT_EQ(timesOf(song, 3), std::vector<double>{5050});
  EXPECT_EQ(song.data["notes"][3]["altAnim"], true);
  EXPECT_EQ(*editor.selection(), (EntryRef{3, 0}));
  // 2000 + 2000 + 1000. The section at 240 bpm counts as 16 steps of 62.5 ms here, although its
  // lengthInSteps is 32. The note at 4900 + 150 = 5050 is therefore past its end and opens section
  // 3.
  EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, 3), 5000);
}

TEST(ChartEditorSections, AShiftOfNothingChangesNothingAndAHugeOneIsRefused) {
  // The note at 3000 lies beyond its section's 2400 ms. A shift that adds up to nothing must not
  // sort it into section 1 either.
  Song song = chartOf(100, {{{note(0, 0), note(3000, 1)}}, {{note(2400, 2)}, 16, 200.0}});
  Json before = song.data;
  ChartEditor editor(song);
  long long revision = editor.revision();
  EXPECT_FALSE(editor.shiftNotes(0, 0, 0));
  EXPECT_FALSE(editor.shiftNotes(1, -16, 0)) << "one section forward, sixteen steps back";
  EXPECT_EQ(song.data, before);
  EXPECT_EQ(editor.revision(), revision);

  TraceCapture traces;
  // At 2400 ms a section, reaching 1e12 would take over 400 million sections.
  Song far = chartOf(100, {{{note(1e12, 0)}}});
  Json farBefore = far.data;
  ChartEditor farEditor(far);
  EXPECT_FALSE(farEditor.shiftNotes(0, 0, 1));
  EXPECT_FALSE(farEditor.shiftNotes(2147483647, 0, 0));
  EXPECT_EQ(far.data, farBefore) << "a refused shift leaves the chart as it was";
  EXPECT_TRUE(traces.contains("shift refused"));
  // The smallest int again, now as a section count: the time goes far below 0 and is held at 0, so
  // no section has to be added.
  EXPECT_TRUE(farEditor.shiftNotes(-2147483647 - 1, 0, 0)) << "back to 0 needs no section";
  EXPECT_EQ(timesOf(far, 0), std::vector<double>{0});
}

TEST(ChartEditorSections, SwapTradesTheHalvesAndTwiceRestoresThem) {
  Song song =
      chartOf(150, {{{note(0, 0), note(10, 5), note(20, 7), note(30, 9), note(40, -1)}}, {}});
  ChartEditor editor(song);
  editor.swapSection();
  std::vector<int> columns;
  for (const auto& e : notesOf(song, 0)) columns.push_back(e[1].get<int>());
  // The new column is (column + 4) % 8: 5 gives 9 % 8 = 1, 9 gives 13 % 8 = 5 and -1 gives 3.
  EXPECT_EQ(columns, (std::vector<int>{4, 1, 3, 5, 3}));
  // Only columns 0 to 7 survive two swaps. 9 would go to 5 and then to 1, so this chart leaves
  // such columns out.
  Song original = chartOf(150, {{{note(0, 0), note(10, 5), note(20, 7)}}});
  ChartEditor other(original);
  Json first = original.data;
  other.swapSection();
  other.swapSection();
  EXPECT_EQ(original.data, first);

  ASSERT_TRUE(editor.setCurSection(1));
  Json beforeEmpty = song.data;
  editor.swapSection();
  EXPECT_EQ(song.data, beforeEmpty);
}

TEST(ChartEditorSections, TheSectionTempoIsStoredWholeAndAtLeastOne) {
  struct Case {
    double typed;
    Json stored;
  };
  // The fraction is dropped before the lower limit applies: 150.7 gives 150, and 0.1 gives 0,
  // which is raised to 1.
  const Case cases[] = {{150.7, 150}, {999, 999}, {1.9, 1}, {0.1, 1}, {0, 1}, {-20, 1}};
  for (const Case& c : cases) {
    Song song = chartOf(120, {{{note(0, 0)}, 16, 120.0}, {{note(2000, 1)}}});
    ChartEditor editor(song);
    EXPECT_TRUE(editor.setSectionTempo(c.typed)) << c.typed;
    EXPECT_EQ(song.data["notes"][0]["bpm"], c.stored) << c.typed;
    EXPECT_EQ(editor.tempo(), c.stored.get<double>()) << c.typed;
    // Section 1 starts after a section timed by the new tempo, so a stored 0 would show up here as
    // a division by zero.
    EXPECT_TRUE(std::isfinite(ChartTiming::sectionStartTime(song, 1))) << c.typed;
  }
  Song song = emptyChart(120, 1);
  ChartEditor editor(song);
  Json before = song.data;
  // NaN and infinity have no whole value to store, so they are refused instead of being raised to
  // 1.
  EXPECT_FALSE(editor.setSectionTempo(std::nan("")));
  EXPECT_FALSE(editor.setSectionTempo(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(song.data, before);
}

}  // namespace
