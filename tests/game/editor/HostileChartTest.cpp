/*
 * Opens ChartEditor on malformed charts and runs its edits over them, checking that drawing stays
 * finite and bounded and that the section count does not run away. The first test walks every
 * section of one bad chart, edits it and empties it, with expectBounded looking at the layout
 * before and after. The second starts from a chart whose notes are not a list at all. Both read
 * the results back from song.data, which the editor changes in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TraceCapture.h"
#include "beat/Conductor.h"
#include "charts/Song.h"
#include "editor/ChartEditor.h"

using testing_support::TraceCapture;

namespace {

// A chart file that no editor would write: lengths of 0, 999999, below 0
// and the largest int, tempos of 0 and below, sections and entries that
// are not what they should be, and absurd times, columns and sustains.
const char* kHostileChart = R"({"song": {
  "song": "Hostile", "bpm": 0, "speed": -3,
  "notes": [
    {"lengthInSteps": 0, "mustHitSection": true,
     "sectionNotes": [[100, 3, 1e12], [5, 1, -40]]},
    {"lengthInSteps": 999999, "changeBPM": true, "bpm": -120,
     "sectionNotes": [[5000, 1, 100], [1e300, 2000000000, 5], "junk", [], [null, "x"], [1, 2, 3, 4, 5]]},
    {"lengthInSteps": -5, "changeBPM": true, "bpm": 0, "sectionNotes": "not a list"},
    "not a section",
    {"lengthInSteps": 2147483647, "changeBPM": true, "bpm": 1e-9},
    {"sectionNotes": [[-1e300, -2000000000, 0]]}
  ]}})";

// The height limits are 1 and 64 steps at 40 pixels a step: 1 * 40 = 40 and 64 * 40 = 2560. The
// section number is only there to label a failure.
void expectBounded(const GridLayout& layout, int section) {
  EXPECT_GE(layout.grid.height(), 40) << section;
  EXPECT_LE(layout.grid.height(), 2560) << section;
  EXPECT_GE(layout.tempo, 1) << section;
  for (const DrawnNote& n : layout.notes) {
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y)) << section;
    EXPECT_GE(n.barHeight, 0) << section;
    EXPECT_LE(n.barHeight, ChartGrid::MAX_BAR_HEIGHT) << section;
  }
}

TEST(HostileChart, OpensDrawsAndTakesEveryEditWithoutCrashingOrGrowing) {
  TraceCapture traces;
  // Conductor's tempo and change map are static, so they are kept here and put back at the end;
  // otherwise later tests in the process would run on this chart's tempos.
  const double savedBpm = Conductor::bpm;
  const auto savedMap = Conductor::bpmChangeMap;
  Song song = Song::parseJSONshit(kHostileChart);
  Conductor::mapBPMChanges(song);

  // 99 lies past the end, so the editor opens on the last of the six list elements, index 5. The
  // plain string among them counts as a section too.
  ChartEditor editor(song, 99);
  ASSERT_EQ(editor.sectionCount(), 6);
  EXPECT_EQ(editor.curSection(), 5);
  for (int s = 0; s < editor.sectionCount(); ++s) {
    ASSERT_TRUE(editor.setCurSection(s));
    GridLayout layout = editor.layout();
    expectBounded(layout, s);
    EXPECT_TRUE(std::isfinite(editor.sectionStartTime())) << s;
    for (const DrawnNote& n : layout.notes) {
      // These refs come from a layout taken before the loop. That works because a sustain change
      // neither adds nor removes entries.
      editor.selectNote(n.entry);
      editor.changeNoteSustain(editor.stepCrochet());
    }
    editor.addNoteAt(20, 100);
    editor.copySection(1);
    editor.swapSection();
    expectBounded(editor.layout(), s);
    // Every note drawn can be deleted, whatever its shape.
    while (!editor.layout().notes.empty()) {
      // The layout is fetched anew each time because a deletion moves later indexes and can take
      // several copies at once. Requiring a count above 0 also keeps the loop from running
      // forever.
      ASSERT_GT(editor.deleteNote(editor.layout().notes.front().entry), 0) << s;
    }
  }
  EXPECT_EQ(editor.sectionCount(), 6);
  EXPECT_TRUE(song.data["notes"][3].is_object()) << "an edited non-section became a section";
  EXPECT_EQ(song.data["speed"], -3) << "what the editor does not edit stays";

  // A section of notes beyond reach makes the shift refuse, not grow.
  ASSERT_TRUE(editor.setCurSection(0));
  editor.addNote(1e300, 0);
  // A full copy, so that a shift which gave up halfway would show as a difference.
  nlohmann::ordered_json before = song.data;
  EXPECT_FALSE(editor.shiftNotes(0, 1, 0));
  EXPECT_EQ(song.data, before);
  editor.clearSong();
  // With the far note cleared, the same editor accepts a shift again.
  EXPECT_TRUE(editor.shiftNotes(3, 0, 0));
  EXPECT_LE(editor.sectionCount(), ChartEditor::MAX_SECTIONS);

  Conductor::bpmChangeMap = savedMap;
  Conductor::changeBPM(savedBpm);
}

TEST(HostileChart, AChartWithoutAListOfSectionsGetsOneOnItsFirstSection) {
  TraceCapture traces;
  // This is the inner song object on its own, without the outer "song" wrapper that the text given
  // to parseJSONshit has.
  Song song(nlohmann::ordered_json::parse(R"({"song": "Odd", "bpm": -1, "notes": {"a": 1}})"));
  ChartEditor editor(song);
  EXPECT_EQ(editor.sectionCount(), 0);
  // A chart with no sections still has to give a drawable grid.
  expectBounded(editor.layout(), 0);
  EXPECT_FALSE(editor.copySection(1));
  editor.addSection();
  EXPECT_EQ(editor.sectionCount(), 1);
  EXPECT_TRUE(traces.contains("not a list of sections"));
  editor.addNoteAt(0, 0);
  EXPECT_EQ(song.data["notes"][0]["sectionNotes"].size(), 1u);
}

}  // namespace
