/*
 * Checks ChartEditor's work on single notes: drawing, deleting, selecting, undoing and changing
 * sustains. Each test builds a Song with chartOf, edits it through the editor and reads the result
 * from song.data or from a new layout. An EntryRef is a section and an index in that section's
 * list, so removing an entry changes what later refs point at. Adding a note also selects it, and
 * several steps here build on that.
 */
#include <gtest/gtest.h>

#include "ChartFixtures.h"
#include "editor/ChartEditor.h"

using namespace chart_fixtures;

namespace {

// The drawn note of the section shown that stands for entry `index`.
const DrawnNote& drawn(const GridLayout& layout, int index) {
  for (const auto& n : layout.notes)
    if (n.entry.index == index) return n;
  throw std::runtime_error("no drawn note for that entry");
}

TEST(ChartEditorNotes, TheGridDrawsEveryEntryOfTheSectionShown) {
  // 150 bpm: 100 ms steps, sections of 1600 ms; section 1 is shown.
  Song song = chartOf(150, {{{note(0, 0)}},
                            {{note(1600, 1), note(1700, 5, 100), note(1650, 8), note(1800, -1),
                              note(1500, 2), note(3400, 3), note(1900, 6, 250)}}});
  ChartEditor editor(song, 1);
  GridLayout layout = editor.layout();
  EXPECT_EQ(layout.tempo, 150);
  EXPECT_EQ(layout.grid.height(), 640);
  ASSERT_EQ(layout.notes.size(), 7u) << "only the section shown";
  struct Expect {
    double x, y;
    int lane, barHeight;
  };
  // x is column * 40 and y is 40 pixels per 100 ms from the section's start at 1600: 1700 gives
  // 40, 1650 gives 20. Times past the end wrap by the grid height, so 3400 gives 720 - 640 = 80,
  // while 1500 lies before the start and stays at -40. The lane is the remainder of the column by
  // 4 with its sign kept: 5 gives 1, 8 gives 0, -1 gives -1. A sustain of 250 ms makes a bar of
  // 100.
  const Expect expected[] = {
      {40, 0, 1, 0},   {200, 40, 1, 40}, {320, 20, 0, 0},    {-40, 80, -1, 0},
      {80, -40, 2, 0}, {120, 80, 3, 0},  {240, 120, 2, 100},
  };
  for (int i = 0; i < 7; ++i) {
    const DrawnNote& n = layout.notes[i];
    EXPECT_EQ(n.entry, (EntryRef{1, i}));
    EXPECT_EQ(n.x, expected[i].x) << i;
    EXPECT_EQ(n.y, expected[i].y) << i;
    EXPECT_EQ(n.lane, expected[i].lane) << i;
    EXPECT_EQ(n.barHeight, expected[i].barHeight) << i;
  }
  const DrawnNote& held = layout.notes[1];
  // The bar starts at the middle of the 40 pixel cell and at its lower edge.
  EXPECT_EQ(held.barX, held.x + 20);
  EXPECT_EQ(held.barY, held.y + 40);
}

TEST(ChartEditorNotes, DeleteMatchesTheFullColumnAndEveryCopy) {
  struct Case {
    const char* what;
    std::vector<Json> notes;
    int clicked;
    std::vector<Json> left;
  };
  // Time and full column decide what goes. Columns 1 and 5 share lane 1 but are different notes,
  // while the copy with a sustain of 50 goes with the others because its sustain is not compared.
  const Case cases[] = {
      {"the other half stays", {note(400, 1), note(400, 5)}, 0, {note(400, 5)}},
      {"same time and column, side by side: both go",
       {note(400, 2), note(400, 2), note(400, 2, 50), note(500, 2)},
       1,
       {note(500, 2)}},
      {"a negative time can be deleted", {note(-50, 3), note(0, 3)}, 0, {note(0, 3)}},
      {"only that time", {note(400, 4), note(401, 4)}, 1, {note(400, 4)}},
  };
  for (const Case& c : cases) {
    Song song = chartOf(150, {{c.notes}});
    ChartEditor editor(song);
    // drawn() returns a reference into the temporary layout, so its entry has to be used within
    // this one statement.
    editor.deleteNote(drawn(editor.layout(), c.clicked).entry);
    EXPECT_EQ(song.data["notes"][0]["sectionNotes"], Json(c.left)) << c.what;
  }
}

TEST(ChartEditorNotes, SelectionFollowsItsEntryAndClearsWhenItGoes) {
  Song song = chartOf(150, {{{note(0, 0), note(100, 1), note(200, 2), note(-30, 7)}}});
  ChartEditor editor(song);
  EXPECT_TRUE(editor.selectNote({0, 3})) << "a negative time can be selected";
  EXPECT_EQ(*editor.selection(), (EntryRef{0, 3}));
  EXPECT_EQ(editor.layout().selected, 3);

  editor.deleteNote({0, 0});
  EXPECT_EQ(*editor.selection(), (EntryRef{0, 2})) << "an earlier entry went";
  // Index 2 must still be the -30 note that was selected as index 3; only its position changed.
  EXPECT_EQ((*editor.selectedEntry())[0], -30);

  // Three entries are left, so the new one lands at index 3 and takes the selection from the -30
  // note.
  editor.addNote(900, 6);
  EXPECT_EQ(*editor.selection(), (EntryRef{0, 3})) << "an added note becomes the selection";
  editor.deleteNote({0, 3});
  EXPECT_FALSE(editor.selection().has_value());
  EXPECT_EQ(editor.layout().selected, -1);

  // Of equal entries, the last one is selected.
  editor.addNote(100, 1);
  // Entry 0 is now [100, 1], the same time and column as the note just added at index 3, so asking
  // for 0 selects 3.
  editor.selectNote({0, 0});
  EXPECT_EQ(*editor.selection(), (EntryRef{0, 3}));
}

TEST(ChartEditorNotes, UndoTakesTheSelectedEntryAwayAndPutsItBackWhole) {
  // The fourth element is one that addNote has no argument for, so an undo that rebuilt the entry
  // from time, column and sustain would lose it.
  Json extra = Json::array({700, 6, 0, "alt"});
  Song song = chartOf(150, {{{note(0, 0), extra, note(900, 2)}}, {{note(1700, 3)}}});
  ChartEditor editor(song);
  editor.selectNote({0, 1});
  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::DELETED);
  EXPECT_FALSE(editor.selection().has_value());
  EXPECT_EQ(song.data["notes"][0]["sectionNotes"].size(), 2u);

  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::RESTORED);
  EXPECT_EQ(song.data["notes"][0]["sectionNotes"][1], extra) << "in its place, every element";
  EXPECT_EQ(*editor.selection(), (EntryRef{0, 1}));
  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::DELETED);

  // Deleted by a click, it comes back the same way; with the selected note
  // out of view, the key leaves the chart alone.
  editor.toggleSelectedNote();
  // The toggle above has put the entry back at index 1, so this removes the same note by the other
  // route.
  editor.deleteNote({0, 1});
  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::RESTORED);
  // The remembered note belongs to section 0, so showing section 1 takes it out of view.
  ASSERT_TRUE(editor.setCurSection(1));
  Json before = song.data;
  EXPECT_EQ(editor.toggleSelectedNote(), ChartEditor::Undo::NOTHING);
  EXPECT_EQ(song.data, before);

  // Without any selection there is nothing to undo.
  Song fresh = chartOf(150, {{{note(0, 0)}}});
  ChartEditor other(fresh);
  EXPECT_EQ(other.toggleSelectedNote(), ChartEditor::Undo::NOTHING);
}

TEST(ChartEditorNotes, SustainsGrowAndShrinkInStepsAndNeverBelowZero) {
  Song song = chartOf(150, {{{note(0, 0, 0), Json::array({100, 1})}}});
  ChartEditor editor(song);
  EXPECT_FALSE(editor.changeNoteSustain(100)) << "no selection";
  EXPECT_FALSE(editor.selectedSustain().has_value());

  editor.selectNote({0, 0});
  EXPECT_TRUE(editor.changeNoteSustain(editor.stepCrochet()));
  EXPECT_TRUE(editor.changeNoteSustain(editor.stepCrochet()));
  EXPECT_EQ(*editor.selectedSustain(), 200);
  // At 150 bpm a step is 100 ms, so two steps make 200 ms, drawn as 2 * 40 = 80 pixels.
  EXPECT_EQ(editor.layout().notes[0].barHeight, 80);
  // Four steps down from 200 would reach -200; the value has to stop at 0.
  for (int i = 0; i < 4; ++i) editor.changeNoteSustain(-editor.stepCrochet());
  EXPECT_EQ(*editor.selectedSustain(), 0);

  // This sets the sustain outright, where changeNoteSustain adds to it.
  EXPECT_TRUE(editor.setSelectedSustain(75));
  EXPECT_EQ(song.data["notes"][0]["sectionNotes"][0][2], 75);

  // An entry without a sustain element keeps its shape under E and Q.
  editor.selectNote({0, 1});
  EXPECT_FALSE(editor.changeNoteSustain(100));
  EXPECT_EQ(song.data["notes"][0]["sectionNotes"][1], Json::array({100, 1}));
  EXPECT_EQ(*editor.selectedSustain(), 0);
}

TEST(ChartEditorNotes, EditsNeedASectionAndEachOneCounts) {
  Song song = chartOf(150, {});
  ChartEditor editor(song);
  EXPECT_FALSE(editor.hasCurSection());
  editor.addNote(0, 0);
  EXPECT_EQ(editor.sectionCount(), 0);
  EXPECT_EQ(editor.layout().grid.height(), 640) << "an empty grid of the default length";
  EXPECT_FALSE(editor.setCurSection(0));

  // Four edits follow, and each must raise the revision by exactly one. changeNoteSustain counts
  // only because addNote left its new note selected.
  long long start = editor.revision();
  editor.addSection();
  editor.addNote(10, 1);
  editor.changeNoteSustain(5);
  editor.setSectionValue("mustHitSection", false);
  EXPECT_EQ(editor.revision(), start + 4);
  EXPECT_FALSE(editor.setCurSection(-1));
  EXPECT_FALSE(editor.setCurSection(1));
  EXPECT_EQ(editor.curSection(), 0);

  // Opening at a section past the chart shows its last one.
  Song three = emptyChart(150, 3);
  // The constructor clamps a bad index, 7 to 2 and -2 to 0, where setCurSection refuses it and
  // stays where it is.
  EXPECT_EQ(ChartEditor(three, 7).curSection(), 2);
  EXPECT_EQ(ChartEditor(three, -2).curSection(), 0);
}

}  // namespace
