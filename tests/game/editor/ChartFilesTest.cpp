// The chart editor's files: Save through the dialog or the in-game prompt,
// the autosave in the editor's own slot, and loading a chart back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EditorHost.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "editor/ChartSaveDialog.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUITabMenu.h"

using editor_test::EditorHost;
using Json = nlohmann::ordered_json;
using play_test::chart;
using play_test::section;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that no line ending is translated on the way. A file that cannot be opened
// gives an empty string, not an error, so a missing file shows up in the checks that follow the
// call.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A chart with a member the game does not know.
Song chartWithExtras() {
  // At 150 bpm a step is 100 ms and a section 1600 ms, so the note at 1700 lies one step into the
  // second section, in column 6 with a 200 ms sustain.
  Song s = chart(150, {section(true, {{0, 1, 0}}), section(false, {{1700, 6, 200}})}, "Faceoff");
  // The nested object holds a string and a number, so a save that drops or flattens unknown
  // members is noticed.
  s.data["madeWith"] = Json::object({{"tool", "ours"}, {"rev", 3}});
  return s;
}

// Runs the screen until the autosave delay has surely passed.
void waitForAutosave(EditorHost& host) {
  host.h.stepSeconds(ChartingState::AUTOSAVE_DELAY + 0.1);
}

}  // namespace

TEST(ChartSaveDialog, ProposesAPlainBaseNameFromTheTitle) {
  struct Case {
    const char* title;
    const char* name;
  };
  // The expected names show the rules: letters become lower case, a slash or a tab becomes a dash,
  // leading dots go, and a title that leaves nothing falls back to chart.json. So "../up/Out" ends
  // as "-up-out.json", which cannot leave its folder.
  for (const auto& c : {Case{"Faceoff", "faceoff.json"}, Case{"Two Words", "two words.json"},
                        Case{"../up/Out", "-up-out.json"}, Case{"..", "chart.json"},
                        Case{"", "chart.json"}, Case{"a\tb", "a-b.json"}})
    EXPECT_EQ(ChartSaveDialog::proposedName(c.title), c.name) << c.title;
  // Refused are the empty name, the two dot names, both kinds of slash and a control character.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "x\ny"})
    EXPECT_FALSE(ChartSaveDialog::plainBaseName(bad)) << bad;
  EXPECT_TRUE(ChartSaveDialog::plainBaseName("faceoff.json"));
}

TEST(EditorFiles, SaveWritesCompactTextThatLoadsAsTheSameChart) {
  EditorHost host(chartWithExtras());
  std::string proposed;
  // Nothing in this test creates the "out" folder, so the path also covers a parent the test did
  // not prepare.
  const fs::path file = host.folder / "out" / "chosen.json";
  // The script answers in place of the dialog: it is given the proposed name and returns the
  // chosen path. It holds references to two locals, so both have to live until the save is done.
  ChartSaveDialog::script = [&](const std::string& name) {
    proposed = name;
    return std::optional<fs::path>(file);
  };
  host.open();
  host.editor().saveLevel();
  host.h.step();
  EXPECT_EQ(proposed, "faceoff.json");
  const std::string text = readFile(file);
  // Compact text has no line break and no blank after a colon. Searching for a colon with a blank
  // works because no string in this chart contains one.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  Song loaded = Song::parseJSONshit(text);
  EXPECT_TRUE(loaded.validScore());
  // A loaded chart reports a valid score whatever the edited one says, so the flag is taken out of
  // both sides before they are compared.
  loaded.data.erase("validScore");
  // A copy, so that erasing the flag leaves the chart under edit as it is.
  Json expected = PlayState::SONG.data;
  expected.erase("validScore");
  // ordered_json compares members in their order, so this also fails if the save shuffles them.
  EXPECT_EQ(loaded.data, expected);
  EXPECT_EQ(loaded.data["madeWith"]["tool"], "ours");
  EXPECT_TRUE(host.editor().message()->visible);
  // No temporary file may stay beside the chart after a successful save.
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(EditorFiles, AFailedSaveIsShownAndTracedAndACancelStaysSilent) {
  EditorHost host;
  host.open();
  // A folder stands where the file should go: the write fails.
  fs::create_directories(host.folder / "taken.json");
  ChartSaveDialog::script = [&](const std::string&) {
    return std::optional<fs::path>(host.folder / "taken.json");
  };
  host.editor().saveLevel();
  EXPECT_TRUE(host.h.traced("The chart could not be saved"));
  EXPECT_TRUE(host.editor().message()->visible);
  // The failed save must not have removed or replaced what stood at the target.
  EXPECT_TRUE(fs::is_directory(host.folder / "taken.json"));

  // Lets the failure message run out and empties the traces, so that whatever the checks below
  // find would come from the cancelled save.
  host.h.stepSeconds(5);
  host.h.clearTraces();
  // An empty optional is how the dialog reports a cancel.
  ChartSaveDialog::script = [](const std::string&) { return std::optional<fs::path>(); };
  host.editor().saveLevel();
  EXPECT_FALSE(host.editor().message()->visible);
  EXPECT_TRUE(host.h.traces().empty());
}

TEST(EditorFiles, TheInGamePromptSavesAPlainNameIntoItsFolder) {
  EditorHost host(chartWithExtras());
  ChartSaveDialog::promptOnly = true;
  ChartSaveDialog::promptFolder = host.folder;
  host.open();
  auto& e = host.editor();
  e.saveLevel();
  host.h.step();
  ASSERT_TRUE(e.saveDialog.prompt()->visible);
  // The prompt's name field has the focus as soon as it opens, so it can be fetched here without a
  // click.
  auto* field = FlxUIInputText::focused();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->getText(), "faceoff.json");
  // A name with a folder is refused; the prompt stays.
  field->setText("sub/x.json");
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(e.saveDialog.prompt()->visible);
  // ENTER outside the prompt starts play, so a null request shows that the key was used up by the
  // prompt.
  EXPECT_EQ(host.requested(), nullptr);
  // The proposed name is emptied first, so that the typed keys alone make up the new one.
  field->setText("");
  host.h.typeText("mine.json");
  host.h.step();
  host.h.tap(FlxKey::ENTER);
  EXPECT_FALSE(e.saveDialog.prompt()->visible);
  EXPECT_EQ(host.requested(), nullptr);
  EXPECT_EQ(Song::parseJSONshit(readFile(host.folder / "mine.json")).song(), "Faceoff");
  // ESCAPE cancels a second save without writing.
  e.saveLevel();
  host.h.step();
  host.h.tap(FlxKey::ESCAPE);
  EXPECT_FALSE(e.saveDialog.prompt()->visible);
  EXPECT_FALSE(e.saveDialog.busy());
}

TEST(EditorFiles, WhileThePromptIsOpenNothingElseEditsTheChart) {
  EditorHost host(chartWithExtras());
  ChartSaveDialog::promptOnly = true;
  ChartSaveDialog::promptFolder = host.folder;
  host.open();
  auto& e = host.editor();
  // A copy taken before the prompt opens; a reference would follow the edits it is meant to
  // reveal.
  const Json notes = host.notesOf(0);
  e.saveLevel();
  host.h.step();
  // Clicks on the grid (under the prompt and beside it) and the editor's
  // keys change nothing; the tabs wait.
  host.clickCell(3, 0);
  host.clickCell(1, 6);
  // E lengthens a note and SPACE starts the music when the editor has the keyboard, so both would
  // leave a mark if they got through.
  host.h.tap(FlxKey::E);
  host.h.tap(FlxKey::SPACE);
  EXPECT_FALSE(e.UI_box->active);
  EXPECT_EQ(host.notesOf(0), notes);
  EXPECT_EQ(e.curSection(), 0);
  // The name field kept the keyboard: ENTER still saves, then all is back.
  auto* field = FlxUIInputText::focused();
  ASSERT_TRUE(field);
  field->setText("held.json");
  host.h.tap(FlxKey::ENTER);
  EXPECT_FALSE(e.saveDialog.busy());
  EXPECT_EQ(host.requested(), nullptr);
  EXPECT_TRUE(fs::exists(host.folder / "held.json"));
  // The tabs are checked one update after the prompt has closed.
  host.h.step();
  EXPECT_TRUE(e.UI_box->active);
  // The same cell that was ignored under the prompt now takes a note, which proves that the
  // earlier click was aimed at the grid.
  host.clickCell(1, 6);
  EXPECT_EQ(host.notesOf(0).size(), notes.size() + 1);
}

TEST(EditorFiles, EveryChangeReachesTheAutosaveWithinASecond) {
  EditorHost host;
  host.open();
  auto& e = host.editor();
  host.clickCell(3, 2);
  // The click alone writes nothing; the autosave waits for its delay.
  EXPECT_FALSE(e.editorSave.data.contains("autosave"));
  waitForAutosave(host);
  ASSERT_TRUE(e.editorSave.data["autosave"].is_string());
  // The file is read back from disk, as the data in memory would look the same without a flush.
  const fs::path slot = e.editorSave.filePath();
  EXPECT_NE(readFile(slot).find("autosave"), std::string::npos);
  EXPECT_EQ(slot.parent_path().filename(), ChartingState::SAVE_PATH);
  EXPECT_EQ(slot.stem(), ChartingState::SAVE_NAME);
  Song saved = Song::parseJSONshit(e.editorSave.data["autosave"].get<std::string>());
  EXPECT_EQ(saved.section(0).sectionNotes().size(), 1u);
  // A change that is not to the notes is saved too.
  host.chord(FlxKey::SHIFT, FlxKey::RIGHT);
  // Written straight into the chart's data without an editor call, and the next autosave still has
  // to hold it.
  PlayState::SONG.data["speed"] = 2.5;
  waitForAutosave(host);
  EXPECT_EQ(Song::parseJSONshit(e.editorSave.data["autosave"].get<std::string>()).speed(), 2.5);
}

TEST(EditorFiles, LoadAutosaveRestoresTheChartInANewEditor) {
  EditorHost host;
  host.open();
  host.clickCell(3, 2);
  // Called before the autosave delay has run, so the note just clicked must reach the slot before
  // the slot is loaded.
  host.editor().loadAutosave();
  // The screen is a ChartingState before and after the switch, so its type alone proves nothing.
  // The wait also needs the pending request to be gone.
  ASSERT_TRUE(
      host.h.stepUntil([&] { return host.h.is<ChartingState>() && !host.requested(); }, 600));
  host.h.step();
  EXPECT_EQ(host.notesOf(0).size(), 1u);
  EXPECT_TRUE(PlayState::SONG.validScore());
}

TEST(EditorFiles, ResetChartAutosavesFirst) {
  EditorHost host;
  host.open();
  host.clickCell(3, 2);
  host.editor().resetChart();
  EXPECT_TRUE(host.notesOf(0).empty());
  // No delay passes between the reset and this read: the slot already holds the chart with its one
  // note, while the edited chart is empty.
  Song saved = Song::parseJSONshit(host.editor().editorSave.data["autosave"].get<std::string>());
  EXPECT_EQ(saved.section(0).sectionNotes().size(), 1u);
}

TEST(EditorFiles, BadAutosavesAndMissingChartsLeaveTheChartInPlace) {
  struct Case {
    const char* name;
    std::optional<std::string> autosave;  // none: Reload JSON instead
    std::string title;
  };
  // A case takes one of three ways: no value asks loadJson for the title, an empty string removes
  // the autosave key, and other text is put into the slot as it stands.
  const std::vector<Case> cases = {
      {"no autosave", std::string(), ""},
      {"not JSON", std::string("{broken"), ""},
      {"no song key", std::string("{\"notes\":[]}"), ""},
      {"no chart file", std::nullopt, "No Such Song"},
      {"a title naming no folder", std::nullopt, "../x"},
  };
  for (const auto& c : cases) {
    EditorHost host;
    host.open();
    auto& e = host.editor();
    host.clickCell(1, 1);
    // Lets the pending autosave run first, so that it cannot replace the bad text put into the
    // slot below.
    waitForAutosave(host);
    const Json before = PlayState::SONG.data;
    if (c.autosave) {
      if (c.autosave->empty())
        e.editorSave.data.erase("autosave");
      else
        e.editorSave.data["autosave"] = *c.autosave;
      e.loadAutosave();
    } else {
      e.loadJson(c.title);
    }
    host.h.step();
    // With no request pending, the failed load did not start a new editor.
    EXPECT_EQ(host.requested(), nullptr) << c.name;
    EXPECT_TRUE(host.h.is<ChartingState>()) << c.name;
    EXPECT_TRUE(host.h.traced("Could not load")) << c.name;
    EXPECT_TRUE(e.message()->visible) << c.name;
    EXPECT_EQ(PlayState::SONG.data["notes"], before["notes"]) << c.name;
  }
}

TEST(EditorFiles, ReloadJsonLoadsTheSongsChartFromItsFolder) {
  EditorHost host(chart(120, {section(true, {})}, "Second"));
  host.open();
  host.editor().loadJson("Second");
  ASSERT_TRUE(
      host.h.stepUntil([&] { return host.h.is<ChartingState>() && !host.requested(); }, 600));
  host.h.step();
  EXPECT_EQ(PlayState::SONG.song(), "Second");
  // The title proves little, since the edited chart already had it. The voice flag is what tells
  // the chart from the folder apart.
  EXPECT_FALSE(PlayState::SONG.needsVoices());
}

TEST(EditorFiles, TheGameSlotKeepsEveryChangeMadeAfterTheEditor) {
  EditorHost host;
  // Bound before the editor opens, so the test can see whether the editor's own slot takes the
  // place of the game's.
  FlxG::save.bind("gameslot", "ourgame");
  host.open();
  host.clickCell(1, 1);
  waitForAutosave(host);
  host.h.tap(FlxKey::ENTER);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 600));
  FlxG::save.data["scrollSpeed"] = 3;
  ASSERT_TRUE(FlxG::save.flush());
  // After the editor has closed, the global save must still point to the game's slot, or the flush
  // above went to the wrong file.
  EXPECT_EQ(FlxG::save.name, "gameslot");
  const std::string text = readFile(FlxG::save.filePath());
  EXPECT_NE(text.find("\"scrollSpeed\": 3"), std::string::npos);
  EXPECT_EQ(text.find("autosave"), std::string::npos);
  // A second save object bound to the editor's slot shows what that slot holds, apart from the
  // editor that wrote it.
  FlxSave editorSlot;
  ASSERT_TRUE(editorSlot.bind(ChartingState::SAVE_NAME, ChartingState::SAVE_PATH));
  EXPECT_TRUE(editorSlot.data["autosave"].is_string());
  EXPECT_FALSE(editorSlot.data.contains("scrollSpeed"));
}
