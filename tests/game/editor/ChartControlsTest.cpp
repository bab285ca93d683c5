// The chart editor's keys and mouse, row by row of its control table, at
// 150 bpm: a step is 100 ms and 40 pixels, a section 1600 ms.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "beat/Conductor.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUINumericStepper.h"
#include "ui/FlxUITabMenu.h"

using editor_test::EditorHost;
using Json = nlohmann::ordered_json;
using play_test::chart;
using play_test::section;

namespace {

// With n = 8 the chart covers 12800 ms, with section indices 0 to 7.
Song emptySections(int n) {
  return chart(150, std::vector<Json>(static_cast<size_t>(n), section(true, {})));
}

// Columns of the section's entries, in order.
std::vector<int> columns(const Json& notes) {
  // An entry is {time in ms, column, sustain in ms}, so index 1 is the column.
  std::vector<int> out;
  for (const auto& n : notes) out.push_back(n[1].get<int>());
  return out;
}

// Every test starts from its own eight empty sections with the editor already open.
struct EditorControls : testing::Test {
  EditorHost host{emptySections(8)};
  void SetUp() override { host.open(); }
  ChartingState& e() { return host.editor(); }
};

}  // namespace

TEST_F(EditorControls, NumberKeysAddAtThePlayPositionOrDeleteTheirColumnsNote) {
  struct Case {
    const char* name;
    std::vector<Json> before;
    std::vector<int> keys;
    std::vector<int> after;
  };
  // The keys are offsets from ONE, and play stands at time 0. In the second row the note of column
  // 4 stays and column 0 is appended, giving {4, 0}. In the fifth, FIVE deletes column 4 in the
  // same frame, so ONE adds nothing. The note at 800 is not at the play position and survives.
  const std::vector<Case> cases = {
      {"eight keys add eight columns", {}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"ONE leaves the other half's note and adds its own", {Json::array({0, 4, 0})}, {0}, {4, 0}},
      {"FIVE deletes the note of column 4", {Json::array({0, 4, 0})}, {4}, {}},
      {"ONE deletes the note of column 0", {Json::array({0, 0, 0})}, {0}, {}},
      {"a deletion cancels the frame's additions", {Json::array({0, 4, 0})}, {0, 4}, {}},
      {"a note elsewhere is not deleted", {Json::array({800, 0, 0})}, {0}, {0, 0}},
  };
  for (const auto& c : cases) {
    // This writes past the editor, so updateGrid must follow to bring its drawn notes in line.
    PlayState::SONG.data["notes"][0]["sectionNotes"] = c.before;
    e().updateGrid();
    // Relies on the codes of the number keys being consecutive.
    for (int k : c.keys) host.h.press(FlxKey::ONE + k);
    host.h.step();
    for (int k : c.keys) host.h.release(FlxKey::ONE + k);
    // A frame with the keys up, so the next case starts with fresh presses.
    host.h.step();
    EXPECT_EQ(columns(host.notesOf(0)), c.after) << c.name;
  }
}

TEST_F(EditorControls, ControlTogglesTheWheelSnap) {
  host.h.tap(FlxKey::CONTROL);
  EXPECT_FALSE(e().doSnapShit);
  host.h.step();
  EXPECT_EQ(e().snapText->getText(),
            "Snap: 1/1 (Snap Disabled, Control to renable)\nAdd Notes: 1-8 (or click)\n");
  host.h.tap(FlxKey::CONTROL);
  EXPECT_TRUE(e().doSnapShit);
}

TEST_F(EditorControls, ClicksAddDeleteAndSelectNotes) {
  // Row 3 is 3 * 100 = 300 ms; row 15 below is the section's last step.
  host.clickCell(2, 3);
  ASSERT_EQ(host.notesOf(0).size(), 1u);
  EXPECT_EQ(host.notesOf(0)[0], (Json::array({300.0, 2, 0.0})));
  host.clickCell(6, 15);
  EXPECT_EQ(host.notesOf(0)[1], (Json::array({1500.0, 6, 0.0})));
  // CONTROL + click selects; E and Q then change that note's sustain.
  host.h.press(FlxKey::CONTROL);
  host.clickCell(2, 3);
  host.h.release(FlxKey::CONTROL);
  host.h.step();
  host.h.tap(FlxKey::E);
  host.h.tap(FlxKey::E);
  host.h.tap(FlxKey::Q);
  EXPECT_DOUBLE_EQ(host.notesOf(0)[0][2].get<double>(), 100);
  EXPECT_DOUBLE_EQ(e().stepperSusLength->getValue(), 100);
  ASSERT_EQ(e().curRenderedSustains->length(), 1);
  // 100 ms of sustain is one step, so it is drawn 40 pixels high.
  EXPECT_EQ(e().curRenderedSustains->members[0]->height, 40);
  // A plain click on a note deletes it.
  host.clickCell(6, 15);
  EXPECT_EQ(columns(host.notesOf(0)), std::vector<int>{2});
  // Outside the grid nothing is added.
  host.clickAt(500, 100);
  EXPECT_EQ(host.notesOf(0).size(), 1u);
}

TEST_F(EditorControls, TheCursorCellSnapsToCellsUnlessShiftIsHeld) {
  host.moveTo(130, 95);
  host.h.step();
  // 130 falls in column 3, which starts at 3 * 40 = 120, and 95 in row 2, which starts at 80.
  EXPECT_EQ(e().dummyArrow->x, 120);
  EXPECT_EQ(e().dummyArrow->y, 80);
  host.h.press(FlxKey::SHIFT);
  host.h.step();
  EXPECT_EQ(e().dummyArrow->y, 95);
  host.h.release(FlxKey::SHIFT);
  // Outside the grid the cell stays.
  host.moveTo(400, 300);
  host.h.step();
  // Eight columns of 40 pixels end at 320, so 400 lies outside.
  EXPECT_EQ(e().dummyArrow->x, 120);
}

TEST_F(EditorControls, TabStepsThroughTheTabsBothWays) {
  auto& box = *e().UI_box;
  box.setSelectedTabId("Song");
  host.h.tap(FlxKey::TAB);
  EXPECT_EQ(box.getSelectedTabId(), "Assets");
  host.chord(FlxKey::SHIFT, FlxKey::TAB);
  EXPECT_EQ(box.getSelectedTabId(), "Song");
  // Four steps forward come round to the tab they started from.
  for (int i = 0; i < 4; ++i) host.h.tap(FlxKey::TAB);
  EXPECT_EQ(box.getSelectedTabId(), "Song");
}

// The click alone makes the new note the selected one, so the first chord removes it without a
// CONTROL click.
TEST_F(EditorControls, ControlZTakesTheSelectedNoteAwayAndPutsItBack) {
  host.clickCell(1, 1);
  host.chord(FlxKey::CONTROL, FlxKey::Z);
  EXPECT_TRUE(host.notesOf(0).empty());
  EXPECT_TRUE(host.h.traced("delete note"));
  host.chord(FlxKey::CONTROL, FlxKey::Z);
  EXPECT_EQ(columns(host.notesOf(0)), std::vector<int>{1});
  EXPECT_TRUE(host.h.traced("add note"));
}

TEST_F(EditorControls, SectionKeysMoveOneOrFourAndStopAtTheEnds) {
  struct Case {
    int from;
    std::vector<int> modifiers;
    int key;
    int to;
  };
  // A jump that would pass the end is dropped, not shortened: from 4, four more would be 8, beyond
  // the last index 7, so the editor stays at 4. CONTROL keeps RIGHT from moving at all.
  const std::vector<Case> cases = {
      {0, {}, FlxKey::RIGHT, 1},
      {0, {}, FlxKey::D, 1},
      {3, {}, FlxKey::LEFT, 2},
      {3, {}, FlxKey::A, 2},
      {0, {}, FlxKey::LEFT, 0},
      {7, {}, FlxKey::RIGHT, 7},
      {1, {FlxKey::SHIFT}, FlxKey::RIGHT, 5},
      {4, {FlxKey::SHIFT}, FlxKey::RIGHT, 4},
      {5, {FlxKey::SHIFT}, FlxKey::A, 1},
      {2, {FlxKey::CONTROL}, FlxKey::RIGHT, 2},
  };
  for (const auto& c : cases) {
    e().changeSection(c.from);
    for (int m : c.modifiers) host.h.press(m);
    // The modifiers are held for a frame before the key is tapped.
    host.h.step();
    host.h.tap(c.key);
    for (int m : c.modifiers) host.h.release(m);
    host.h.step();
    EXPECT_EQ(e().curSection(), c.to) << c.from << " key " << c.key;
    EXPECT_DOUBLE_EQ(host.instTime(), 1600.0 * c.to);
    EXPECT_DOUBLE_EQ(host.vocalTime(), host.instTime());
  }
}

TEST_F(EditorControls, SpacePlaysAndPausesBothTracksTogether) {
  host.h.tap(FlxKey::SPACE);
  host.h.stepSeconds(0.25);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_TRUE(e().vocals->getPlaying());
  host.h.tap(FlxKey::SPACE);
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  EXPECT_FALSE(e().vocals->getPlaying());
  EXPECT_NEAR(host.instTime(), 250, 30);
  EXPECT_NEAR(host.vocalTime(), host.instTime(), 30);
}

TEST_F(EditorControls, RReturnsToTheSectionOrSongStart) {
  e().changeSection(2);
  // 3700 lies 500 ms into section 2, which starts at 3200.
  e().seekTo(3700);
  host.h.tap(FlxKey::R);
  EXPECT_EQ(e().curSection(), 2);
  EXPECT_DOUBLE_EQ(host.instTime(), 3200);
  e().seekTo(3700);
  host.chord(FlxKey::SHIFT, FlxKey::R);
  EXPECT_EQ(e().curSection(), 0);
  EXPECT_EQ(host.instTime(), 0);
  EXPECT_EQ(host.vocalTime(), 0);
}

TEST_F(EditorControls, TheWheelMovesByStepsOrFreely) {
  struct Case {
    bool snapped;
    int notches;
    double to;
  };
  // Snapped, 550 lies in the step that starts at 500, and one notch lands a step either side of
  // it, at 400 or 600. Unsnapped, a notch is 40 ms: 550 - 40 = 510 and 550 + 80 = 630. Positive
  // notches go back in time.
  for (const auto& c :
       {Case{true, 1, 400}, Case{true, -1, 600}, Case{false, 1, 510}, Case{false, -2, 630}}) {
    e().doSnapShit = c.snapped;
    e().seekTo(550);
    host.h.step();
    host.h.wheel(c.notches);
    host.h.step();
    EXPECT_DOUBLE_EQ(host.instTime(), c.to) << c.snapped << " " << c.notches;
    EXPECT_DOUBLE_EQ(host.vocalTime(), c.to);
  }
}

TEST_F(EditorControls, WAndSScrollByTimeOrByTwoSteps) {
  e().seekTo(1000);
  host.h.step();
  host.h.hold(FlxKey::W, 60);  // half a second at 120 frames a second
  // Scrolling runs at 700 ms a second: half a second back is 1000 - 350 = 650, and the full second
  // forward ends at 1350.
  EXPECT_NEAR(host.instTime(), 650, 1e-6);
  EXPECT_DOUBLE_EQ(host.vocalTime(), host.instTime());
  host.h.hold(FlxKey::S, 120);
  EXPECT_NEAR(host.instTime(), 1350, 1e-6);
  e().seekTo(1000);
  // With SHIFT one press moves 200 ms once, however long the frame is.
  host.chord(FlxKey::SHIFT, FlxKey::W);
  EXPECT_DOUBLE_EQ(host.instTime(), 800);
  host.chord(FlxKey::SHIFT, FlxKey::S);
  EXPECT_DOUBLE_EQ(host.instTime(), 1000);
}

TEST_F(EditorControls, ATimeBeforeTheStartGoesBackToZeroForBothTracks) {
  e().seekTo(100);
  host.h.step();
  // Half a second would take 350 ms from 100 and end below zero.
  host.h.hold(FlxKey::W, 60);
  host.h.step();
  EXPECT_EQ(host.instTime(), 0);
  EXPECT_EQ(host.vocalTime(), 0);
}

TEST_F(EditorControls, WhileAFieldHasTheFocusKeysOnlyType) {
  e().UI_box->setSelectedTabId("Song");
  host.h.step();
  auto& field = *e().typingShit;
  field.setHasFocus(true);
  field.setText("");
  const double before = host.instTime();
  // Outside a field these keys edit, play, scroll or change tabs.
  for (int key : {FlxKey::ONE, FlxKey::E, FlxKey::SPACE, FlxKey::RIGHT, FlxKey::W, FlxKey::TAB,
                  FlxKey::ENTER, FlxKey::R})
    host.h.tap(key);
  host.h.typeText("New 1");
  host.h.step(2);
  EXPECT_TRUE(host.notesOf(0).empty());
  EXPECT_EQ(e().curSection(), 0);
  EXPECT_EQ(host.instTime(), before);
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  EXPECT_EQ(e().UI_box->getSelectedTabId(), "Song");
  // No other state was asked for either.
  EXPECT_EQ(host.requested(), nullptr);
  // The title follows the typed text.
  EXPECT_EQ(e().song().song(), "New 1");
  // The mouse still edits.
  host.clickCell(0, 0);
  EXPECT_EQ(host.notesOf(0).size(), 1u);
}

TEST_F(EditorControls, HitSoundsPlayOncePerNoteUntilArmedAgain) {
  PlayState::SONG.data["notes"][0]["sectionNotes"] =
      Json::array({Json::array({100, 0, 0}), Json::array({300, 5, 0})});
  e().updateGrid();
  e().playClaps = true;
  host.h.tap(FlxKey::SPACE);
  // 600 ms pass both notes, at 100 and 300. Over many frames each is still entered in claps once.
  host.h.stepSeconds(0.6);
  EXPECT_EQ(e().claps.size(), 2u);
  host.h.tap(FlxKey::SPACE);
  // Pausing empties the record, so the notes can sound again on the next playback.
  EXPECT_TRUE(e().claps.empty());
}

TEST_F(EditorControls, PlaybackAdvancesSectionsAndAddsOnePastTheEnd) {
  // Sections 0 to 6 remain and end at 11200 ms. Playback starts at 11100, so 0.3 seconds carry it
  // into a section 7 that must be created.
  PlayState::SONG.data["notes"].erase(7);
  e().changeSection(6);
  e().seekTo(6 * 1600 + 1500);
  host.h.tap(FlxKey::SPACE);
  host.h.stepSeconds(0.3);
  EXPECT_EQ(e().curSection(), 7);
  EXPECT_EQ(e().song().sectionCount(), 8u);
  // The tracks play on: the advance does not move them.
  EXPECT_GT(host.instTime(), 7 * 1600);
}

TEST_F(EditorControls, TheReadOutShowsTimeSectionStepAndBeat) {
  e().changeSection(3);
  // 5250 ms is step 52 and beat 52 / 4 = 13, inside section 3, which runs from 4800 to 6400.
  e().seekTo(5250);
  host.h.step();
  host.h.step();
  EXPECT_EQ(e().bpmTxt->getText(), "5.25 / 12\nSection: 3\nCurStep: 52\nCurBeat: 13");
}
