// The chart editor screen: what it shows and in which order, the chart it
// opens, the two tracks, the sections and the way into play.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "beat/Conductor.h"
#include "characters/HealthIcon.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "sound/FlxSound.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUITabMenu.h"

using editor_test::EditorHost;
using play_test::chart;
using play_test::section;

namespace {

// n sections of the test song at 150 bpm, one note at the start of each.
Song sections(int n) {
  // A section lasts 1600 ms at this tempo, and the column follows the index and wraps after 7.
  // Section 2 has its note at 3200 ms in column 2.
  std::vector<nlohmann::ordered_json> all;
  for (int i = 0; i < n; ++i) all.push_back(section(true, {{i * 1600.0, 1.0 * (i % 8)}}));
  return chart(150, all);
}

}  // namespace

TEST(ChartingState, DrawsGridIconsTextsAndTabsInItsOrder) {
  EditorHost host;
  host.open();
  auto& e = host.editor();
  // Members are drawn in this order, later ones over earlier ones, so moving one can hide another.
  // The pointers are compared, so each slot must hold that very object; more members may follow.
  const std::vector<std::shared_ptr<FlxBasic>> order = {
      e.gridBG,           e.gridBlackLine,       e.leftIcon,     e.rightIcon,
      e.bpmTxt,           e.strumLine,           e.dummyArrow,   e.UI_box,
      e.curRenderedNotes, e.curRenderedSustains, e.snapBackdrop, e.snapText};
  ASSERT_GE(e.members.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(e.members[i], order[i]) << "slot " << i;

  // Eight columns of 40 pixels make 320 and sixteen rows make 640. The black line at 160 parts the
  // two halves.
  EXPECT_EQ(e.gridBG->width, 320);
  EXPECT_EQ(e.gridBG->height, 640);
  EXPECT_EQ(e.gridBlackLine->x, 160);
  EXPECT_EQ(e.strumLine->width, 640);
  EXPECT_EQ(e.strumLine->height, 4);
  EXPECT_EQ(e.dummyArrow->width, 40);
  EXPECT_EQ(e.leftIcon->x, 0);
  EXPECT_EQ(e.leftIcon->y, -100);
  EXPECT_EQ(e.rightIcon->x, 160);
  EXPECT_EQ(e.leftIcon->height, 45);
  EXPECT_EQ(e.bpmTxt->x, 1000);
  EXPECT_EQ(e.bpmTxt->y, 50);
  EXPECT_EQ(e.snapBackdrop->getAlpha(), 0.3);
  EXPECT_EQ(e.snapText->scrollFactor.x, 0);
  EXPECT_EQ(e.UI_box->x, 640);
  EXPECT_EQ(e.UI_box->y, 20);
  EXPECT_EQ(e.UI_box->scrollFactor.y, 0);
  std::vector<std::string> tabs;
  for (const auto& tab : e.UI_box->tabs()) tabs.push_back(tab->name);
  EXPECT_EQ(tabs, (std::vector<std::string>{"Assets", "Note", "Section", "Song"}));
  EXPECT_TRUE(FlxG::mouse.getVisible());
  EXPECT_EQ(e.snapText->getText(), "Snap: 1/1 (Control to disable)\nAdd Notes: 1-8 (or click)\n");
}

TEST(ChartingState, WithoutAChartEditsTheDefaultOneWithOneSection) {
  EditorHost host;
  // A default Song stands for no chart at all, so every value checked below comes from the editor.
  PlayState::SONG = Song();
  host.open();
  const Song& s = host.editor().song();
  EXPECT_EQ(s.song(), "Test");
  EXPECT_EQ(s.bpm(), 150);
  EXPECT_EQ(s.player1(), "bf");
  EXPECT_EQ(s.player2(), "dad");
  EXPECT_EQ(s.stage(), "stage");
  EXPECT_FALSE(s.validScore());
  ASSERT_EQ(s.sectionCount(), 1u);
  EXPECT_EQ(s.section(0).lengthInSteps(), 16);
}

TEST(ChartingState, AddsASectionOnlyToAChartWithoutAny) {
  // Zero sections become one, while charts with one or three keep their count.
  for (int count : {0, 1, 3}) {
    EditorHost host(sections(count));
    host.open();
    host.h.step();
    EXPECT_EQ(host.editor().song().sectionCount(), static_cast<size_t>(std::max(count, 1)))
        << count << " sections";
    // The very chart of the play is edited.
    EXPECT_EQ(&host.editor().song(), &PlayState::SONG);
  }
}

TEST(ChartingState, OpensAtTheRememberedSectionKeptWithinTheChart) {
  // With four sections the last index is 3, so a remembered 9 opens 3 and -4 opens 0.
  for (auto [remembered, shown] : {std::pair{2, 2}, std::pair{9, 3}, std::pair{-4, 0}}) {
    EditorHost host(sections(4));
    // Has to be set before the editor opens, since that is when it is read.
    ChartingState::lastSection = remembered;
    host.open();
    EXPECT_EQ(host.editor().curSection(), shown) << remembered;
    // Both tracks stand at the start whatever section is shown.
    EXPECT_EQ(host.instTime(), 0);
    EXPECT_EQ(host.vocalTime(), 0);
    EXPECT_FALSE(FlxG::sound.music->getPlaying());
  }
}

TEST(ChartingState, ChangeSectionRefusesMissingSectionsAndMovesBothTracks) {
  EditorHost host(sections(3));
  host.open();
  auto& e = host.editor();
  // The two indexes just outside the valid range of 0 to 2.
  for (int missing : {-1, 3}) {
    host.h.clearTraces();
    e.changeSection(missing);
    // The first trace is written before the section is looked up, so it appears for a missing one
    // too; the second must not.
    EXPECT_TRUE(host.h.traced("changing section " + std::to_string(missing)));
    EXPECT_FALSE(host.h.traced("naw im not null"));
    EXPECT_EQ(e.curSection(), 0);
  }
  e.changeSection(2);
  EXPECT_EQ(e.curSection(), 2);
  EXPECT_DOUBLE_EQ(host.instTime(), 3200);
  EXPECT_DOUBLE_EQ(host.vocalTime(), 3200);
  // With false the shown section changes but the music does not: the track stays at 3200 ms, the
  // start of section 2.
  e.changeSection(1, false);
  EXPECT_EQ(e.curSection(), 1);
  EXPECT_DOUBLE_EQ(host.instTime(), 3200);
  // The shown section's note is drawn in its column at the top of the grid.
  ASSERT_EQ(e.curRenderedNotes->length(), 1);
  // The note of section 1 is in column 1, so x is one cell of 40 pixels. It lies at the section's
  // start, so y is 0.
  EXPECT_EQ(e.curRenderedNotes->members[0]->x, 40);
  EXPECT_EQ(e.curRenderedNotes->members[0]->y, 0);
}

TEST(ChartingState, ResetSectionGoesToTheSectionOrSongStart) {
  EditorHost host(sections(4));
  host.open();
  auto& e = host.editor();
  e.changeSection(3);
  // Section 3 runs from 4800 to 6400 ms, so 5000 is inside it and the reset has 200 ms to go back.
  e.seekTo(5000);
  e.resetSection(false);
  EXPECT_EQ(e.curSection(), 3);
  EXPECT_DOUBLE_EQ(host.instTime(), 4800);
  EXPECT_DOUBLE_EQ(host.vocalTime(), 4800);
  e.resetSection(true);
  EXPECT_EQ(e.curSection(), 0);
  EXPECT_EQ(host.instTime(), 0);
  EXPECT_EQ(host.vocalTime(), 0);
}

TEST(ChartingState, IconsShowTheSideTheCameraPointsTo) {
  EditorHost host;
  host.open();
  auto& e = host.editor();
  EXPECT_EQ(e.leftIcon->animation.name(), "bf");
  EXPECT_EQ(e.rightIcon->animation.name(), "dad");
  e.check_mustHitSection->setChecked(false);
  // The icons are set during an update, so they follow the box one step after it changes.
  host.h.step();
  EXPECT_EQ(e.leftIcon->animation.name(), "dad");
  EXPECT_EQ(e.rightIcon->animation.name(), "bf");
}

TEST(ChartingState, LoadsBothTracksPausedAndASilentVoiceWithoutAFile) {
  // The second title is the one without a voice file. Its vocals are still used below, so the
  // editor must have made a track for it.
  for (const char* title : {"Test Song", "Instrumental Only"}) {
    EditorHost host(chart(150, {section(true, {})}, title));
    host.open();
    auto& e = host.editor();
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->getVolume(), 0.6) << title;
    EXPECT_FALSE(FlxG::sound.music->getPlaying());
    EXPECT_FALSE(e.vocals->getPlaying());
    host.h.tap(FlxKey::SPACE);
    host.h.stepSeconds(0.5);
    EXPECT_TRUE(FlxG::sound.music->getPlaying()) << title;
    // Half a second of play should give 500 ms; the margin allows for the length of an update.
    EXPECT_NEAR(host.instTime(), 500, 30) << title;
  }
}

TEST(ChartingState, AtTheEndOfTheInstrumentalBothTracksPlayOnFromSectionZero) {
  EditorHost host(sections(8));
  host.open();
  auto& e = host.editor();
  // Starts 300 ms before the end and plays for 600, so the music wraps and should stand near 300
  // ms.
  e.seekTo(play_test::kTestSongSeconds * 1000 - 300);
  host.h.tap(FlxKey::SPACE);
  host.h.stepSeconds(0.6);
  EXPECT_LT(host.instTime(), 500);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_TRUE(e.vocals->getPlaying());
  // The voices must have wrapped with the instrumental, or they would be almost a whole song
  // apart.
  EXPECT_NEAR(host.vocalTime(), host.instTime(), 30);
  EXPECT_EQ(e.curSection(), 0);
}

TEST(ChartingState, EnterPlaysTheEditedChartAndReturnsToItsSection) {
  EditorHost host(sections(3));
  host.open();
  host.editor().changeSection(2);
  // Adds a second note to section 2, which later shows that play uses the chart as edited.
  host.clickCell(4, 4);
  host.h.tap(FlxKey::ENTER);
  auto* loading = host.requested();
  ASSERT_TRUE(loading);
  // The section is remembered when the editor is left, so the next editor can open there.
  EXPECT_EQ(ChartingState::lastSection, 2);
  EXPECT_FALSE(FlxG::mouse.getVisible());
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  // The music is stopped and rewound by the time the switch is requested, not when the next screen
  // opens.
  EXPECT_EQ(host.instTime(), 0);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 600));
  // The section's own note and the clicked one, so the chart was not read again from a file.
  EXPECT_EQ(host.notesOf(2).size(), 2u);
  // SEVEN opens the editor again, at the section it was left on.
  ASSERT_TRUE(host.h.stepUntil([&] { return host.play().startedCountdown; }, 600));
  // Pressed only after the countdown has started, hence the wait before it.
  host.h.tap(FlxKey::SEVEN);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<ChartingState>(); }, 600));
  host.h.step();
  EXPECT_EQ(host.editor().curSection(), 2);
  // Opening the editor again must not add another section.
  EXPECT_EQ(host.editor().song().sectionCount(), 3u);
}
