// The chart editor's widget tabs: what each holds and what using a widget
// does to the chart, through the screen's event handler.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "ui/FlxButton.h"
#include "ui/FlxUI.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUIDropDownMenu.h"
#include "ui/FlxUINumericStepper.h"
#include "ui/FlxUITabMenu.h"

using editor_test::EditorHost;
using Json = nlohmann::ordered_json;
using play_test::chart;
using play_test::section;

namespace {

// Finds widgets of type T or derived from it, in the group's member order, which tests that pick
// by index rely on. The pointers are not owned and last as long as the tab's group.
template <typename T>
std::vector<T*> widgets(ChartingState& e, const char* tab) {
  std::vector<T*> found;
  for (const auto& m : e.UI_box->getTabGroup(tab)->group->members)
    if (auto* w = dynamic_cast<T*>(m.get())) found.push_back(w);
  return found;
}

// Throws when no button has the text, so a renamed button fails the test with its name instead of
// through a null pointer.
FlxButton& button(ChartingState& e, const char* tab, const std::string& text) {
  for (auto* b : widgets<FlxButton>(e, tab))
    if (b->getText() == text) return *b;
  throw std::runtime_error("no button " + text);
}

// Several steppers can share a name; nth picks one of them, counted from 0. The count goes down
// only on a matching name, because && skips the second test otherwise: with nth 1 the first match
// is passed over and the second returned.
FlxUINumericStepper& stepper(ChartingState& e, const char* tab, const std::string& name,
                             int nth = 0) {
  for (auto* s : widgets<FlxUINumericStepper>(e, tab))
    if (s->name == name && nth-- == 0) return *s;
  throw std::runtime_error("no stepper " + name);
}

FlxUICheckBox& box(ChartingState& e, const char* tab, const std::string& text) {
  for (auto* b : widgets<FlxUICheckBox>(e, tab))
    if (b->getText() == text) return *b;
  throw std::runtime_error("no check box " + text);
}

// Sets a stepper as typing would and tells the screen.
void change(ChartingState& e, FlxUINumericStepper& s, double value) {
  s.setValue(value);
  // The handler may put a corrected value back into the stepper, so read the stepper again after
  // this call and do not rely on the value passed in.
  e.getEvent("change_numeric_stepper", &s, value, {});
}

// Clicks the middle of a widget that stays on the screen.
void clickOnScreen(EditorHost& host, const FlxObject& widget) {
  // The mouse lands five pixels in from the widget's top left corner. Moving, pressing and
  // releasing each get their own update, so the screen sees them one after the other.
  host.h.moveMouse(widget.x + 5, widget.y + 5);
  host.h.step();
  host.h.mouseDown();
  host.h.step();
  host.h.mouseUp();
  host.h.step();
}

// Each test gets a fresh host with two notes in the first section and none in the second.
// current() reads section 0 whichever section the screen shows.
struct Tabs : testing::Test {
  EditorHost host{chart(150, {section(true, {{0, 1, 0}, {400, 6, 0}}), section(false, {})})};
  void SetUp() override { host.open(); }
  ChartingState& e() { return host.editor(); }
  Json& current() { return PlayState::SONG.data["notes"][0]; }
};

}  // namespace

TEST_F(Tabs, EachTabHoldsItsWidgetsWhereTheyBelong) {
  auto& bpm = stepper(e(), "Song", "song_bpm");
  EXPECT_EQ(bpm.getValue(), 150);
  EXPECT_EQ(bpm.getMax(), 5000);
  EXPECT_EQ(stepper(e(), "Song", "song_shiftnotems", 1).getDecimals(), 2);
  auto& save = button(e(), "Song", "Save");
  auto& reload = button(e(), "Song", "Reload Audio");
  // The second button starts ten pixels after the right edge of the first.
  EXPECT_EQ(reload.x - save.x, save.width + 10);
  EXPECT_EQ(button(e(), "Song", "load autosave").y - save.y, 60);
  EXPECT_EQ(e().typingShit->getText(), "Test Song");
  EXPECT_TRUE(box(e(), "Song", "Has voice track").getChecked());
  EXPECT_EQ(box(e(), "Song", "Play hitsounds").y - e().UI_box->y,
            stepper(e(), "Song", "song_instvol").y - e().UI_box->y + 60);
  EXPECT_EQ(widgets<FlxUIDropDownMenu>(e(), "Assets").size(), 5u);
  EXPECT_EQ(stepper(e(), "Section", "section_length").getValue(), 16);
  EXPECT_TRUE(e().check_mustHitSection->getChecked());
  // At 150 bpm a step is 100 ms, so the longest sustain is four 16-step sections, 6400 ms, and one
  // click of the stepper is half a step.
  EXPECT_EQ(e().stepperSusLength->getMax(), 100 * 16 * 4);
  EXPECT_EQ(e().stepperSusLength->step, 50);
}

TEST_F(Tabs, SteppersApplyTheirFloorsAndChangeTheChart) {
  struct Case {
    const char* tab;
    const char* name;
    double typed;
    double shown;
  };
  // The cases run in order on one chart, so the last length typed, 32, is the one checked below. A
  // length under 4 is raised to 4 and a vocal volume of 0 to 0.1; the other values are shown as
  // typed.
  for (const auto& c :
       {Case{"Section", "section_length", 2, 4}, Case{"Section", "section_length", 0, 4},
        Case{"Section", "section_length", 32, 32}, Case{"Song", "song_speed", 2.5, 2.5},
        Case{"Song", "song_bpm", 150.5, 150.5}, Case{"Song", "song_vocalvol", 0, 0.1},
        Case{"Song", "song_instvol", 0.5, 0.5}, Case{"Section", "section_bpm", 90.7, 90.7}}) {
    auto& s = stepper(e(), c.tab, c.name);
    change(e(), s, c.typed);
    EXPECT_DOUBLE_EQ(s.getValue(), c.shown) << c.name << " " << c.typed;
  }
  host.h.step();
  EXPECT_EQ(current()["lengthInSteps"], 32);
  EXPECT_EQ(PlayState::SONG.speed(), 2.5);
  // The stepper shows 150.5 but the chart keeps 150. The section's 90.7 becomes 90 and not 91, so
  // the fraction is cut off, not rounded.
  EXPECT_EQ(e().tempBpm, 150);
  EXPECT_EQ(PlayState::SONG.bpm(), 150);
  EXPECT_DOUBLE_EQ(e().vocals->getVolume(), 0.1);
  EXPECT_DOUBLE_EQ(FlxG::sound.music->getVolume(), 0.5);
  EXPECT_EQ(current()["bpm"], 90);
  // A section tempo of 0 is kept at 1, so the section still has a length.
  change(e(), stepper(e(), "Section", "section_bpm"), 0);
  EXPECT_EQ(current()["bpm"], 1);
}

TEST_F(Tabs, TheSustainStepperChangesOnlyASelectedNote) {
  const Json before = PlayState::SONG.data;
  change(e(), *e().stepperSusLength, 300);
  // With no note selected the whole chart must stay equal, not just its notes.
  EXPECT_EQ(PlayState::SONG.data, before);
  host.clickCell(5, 5);
  change(e(), *e().stepperSusLength, 300);
  // The click added a note at 500 ms, after the two at 0 and 400, so it is the last entry. Index 2
  // of an entry is its sustain.
  EXPECT_EQ(host.notesOf(0).back()[2], 300.0);
}

TEST_F(Tabs, SectionBoxesSetTheCurrentSectionsFlags) {
  // The mouse can reach only the widgets of the shown tab, so the tab is chosen and updated before
  // the clicks.
  e().UI_box->setSelectedTabId("Section");
  host.h.step();
  clickOnScreen(host, *e().check_mustHitSection);
  EXPECT_EQ(current()["mustHitSection"], false);
  clickOnScreen(host, *e().check_changeBPM);
  EXPECT_EQ(current()["changeBPM"], true);
  // Another section's values are shown when it is.
  e().changeSection(1);
  EXPECT_FALSE(e().check_changeBPM->getChecked());
  EXPECT_FALSE(e().check_mustHitSection->getChecked());
  e().changeSection(0);
  // Back on section 0 the box is checked again, so its state comes from the chart and not from the
  // last click.
  EXPECT_TRUE(e().check_changeBPM->getChecked());
}

TEST_F(Tabs, SwapResetAndCopyButtons) {
  // Calls the button's handler directly, so the tab need not be shown and no mouse is involved.
  auto click = [&](const char* tab, const char* text) { button(e(), tab, text).onUp(); };
  click("Section", "Swap Section");
  // A swap moves a note four columns to the other half: 1 becomes 5 and 6 becomes 2. A second swap
  // brings it back.
  EXPECT_EQ(host.notesOf(0)[0][1], 5);
  EXPECT_EQ(host.notesOf(0)[1][1], 2);
  click("Section", "Swap Section");
  EXPECT_EQ(host.notesOf(0)[0][1], 1);
  e().changeSection(1);
  click("Section", "Copy last section");
  EXPECT_EQ(host.notesOf(1).size(), 2u);
  // The copy keeps each note's place within its section: 400 ms plus one section of 1600 ms gives
  // 2000.
  EXPECT_EQ(host.notesOf(1)[1][0], 2000.0);
  click("Section", "Clear Section");
  EXPECT_TRUE(host.notesOf(1).empty());
  click("Song", "Reset Chart");
  // The reset empties the notes but keeps both sections, and it leaves section 1 for section 0.
  EXPECT_EQ(PlayState::SONG.sectionCount(), 2u);
  EXPECT_TRUE(host.notesOf(0).empty());
  EXPECT_EQ(e().curSection(), 0);
}

TEST_F(Tabs, ShiftMovesNotesByTheWholeStepperValues) {
  // Only the value is set, with no event, because the Shift button reads the stepper when it is
  // used. The 12.75 counts as 12, so 400 becomes 412.
  stepper(e(), "Song", "song_shiftnotems", 1).setValue(12.75);
  button(e(), "Song", "Shift").onUp();
  EXPECT_EQ(host.notesOf(0)[0][0], 12.0);
  EXPECT_EQ(host.notesOf(0)[1][0], 412.0);
}

TEST_F(Tabs, SongBoxesSetVoicesMuteAndHitSounds) {
  e().UI_box->setSelectedTabId("Song");
  host.h.step();
  clickOnScreen(host, box(e(), "Song", "Has voice track"));
  EXPECT_FALSE(PlayState::SONG.needsVoices());
  // The box starts checked, so this click unchecks it; the trace is written all the same.
  EXPECT_TRUE(host.h.traced("CHECKED!"));
  // A volume other than 1 makes the unmute below telling: it sets the volume to 1 and does not
  // bring back 0.4.
  change(e(), stepper(e(), "Song", "song_instvol"), 0.4);
  clickOnScreen(host, box(e(), "Song", "Mute Instrumental (in editor)"));
  EXPECT_EQ(FlxG::sound.music->getVolume(), 0);
  clickOnScreen(host, box(e(), "Song", "Mute Instrumental (in editor)"));
  EXPECT_EQ(FlxG::sound.music->getVolume(), 1);
  clickOnScreen(host, box(e(), "Song", "Play hitsounds"));
  EXPECT_TRUE(e().playClaps);
  // The Song tab's boxes leave the section alone.
  EXPECT_EQ(current()["mustHitSection"], true);
}

TEST_F(Tabs, AssetMenusListTrimmedLinesAndSetTheirKey) {
  auto menus = widgets<FlxUIDropDownMenu>(e(), "Assets");
  // Player 2 is the fifth menu; its list has "  gf  " trimmed.
  auto* player2 = menus[4];
  EXPECT_EQ(player2->getSelectedLabel(), "dad");
  ASSERT_EQ(player2->getData().size(), 3u);
  EXPECT_EQ(player2->getData()[2].label, "gf");
  EXPECT_EQ(player2->getData()[2].name, "2");
  // A menu reports the id of the chosen line, which is the line's index as text, so "2" is the
  // third entry.
  player2->callback("2");
  EXPECT_EQ(PlayState::SONG.player2(), "gf");
  menus[0]->callback("1");
  EXPECT_EQ(PlayState::SONG.noteStyle(), "pixel");
  // An id that names no line changes nothing.
  menus[0]->callback("7");
  EXPECT_EQ(PlayState::SONG.noteStyle(), "pixel");
}
