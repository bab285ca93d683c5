// A whole session: a chart built from nothing with the mouse and keys,
// saved, then played to its end by botplay.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EditorHost.h"
#include "core/FlxG.h"
#include "editor/ChartSaveDialog.h"
#include "input/FlxKey.h"
#include "menus/FreeplayState.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "ui/FlxButton.h"
#include "ui/FlxUI.h"
#include "ui/FlxUITabMenu.h"
#include "util/JsonText.h"

using editor_test::EditorHost;
namespace fs = std::filesystem;

TEST(ChartEditorSession, BuildsSavesAndPlaysAChartFromNothing) {
  EditorHost host(play_test::chart(150, {}));
  FlxG::save.data["botplay"] = true;
  const fs::path file = host.folder / "made.json";
  ChartSaveDialog::script = [&](const std::string&) { return std::optional<fs::path>(file); };
  host.open();
  auto& e = host.editor();
  ASSERT_EQ(e.song().sectionCount(), 1u);

  // Section 0: the player's half (columns 0-3) by mouse, one sustained.
  host.clickCell(0, 4);
  host.clickCell(2, 8);
  host.h.tap(FlxKey::E);
  host.h.tap(FlxKey::E);
  host.clickCell(6, 12);
  // Play into section 1, which the editor adds, and key in two notes there.
  host.h.tap(FlxKey::SPACE);
  ASSERT_TRUE(host.h.stepUntil([&] { return e.curSection() == 1 && host.instTime() > 2000; }, 600));
  host.h.tap(FlxKey::SPACE);
  host.h.tap(FlxKey::TWO);
  host.h.tap(FlxKey::SEVEN);
  ASSERT_EQ(e.song().sectionCount(), 2u);
  ASSERT_EQ(host.notesOf(0).size(), 3u);
  ASSERT_EQ(host.notesOf(1).size(), 2u);

  // Save with the Song tab's button, clicked.
  e.UI_box->setSelectedTabId("Song");
  host.h.step();
  std::shared_ptr<FlxButton> save;
  for (const auto& m : e.UI_box->getTabGroup("Song")->group->members)
    if (auto b = std::dynamic_pointer_cast<FlxButton>(m); b && b->getText() == "Save") save = b;
  ASSERT_TRUE(save);
  host.h.moveMouse(save->x + 10, save->y + 10);
  host.h.step();
  host.h.mouseDown();
  host.h.step();
  host.h.mouseUp();
  host.h.step();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Song saved = Song::parseJSONshit(text.str());
  // The same chart, its times written in the game's float text.
  EXPECT_EQ(vexa::toCompactJson(saved.data["notes"]),
            vexa::toCompactJson(PlayState::SONG.data["notes"]));
  EXPECT_EQ(saved.section(0).sectionNotes()[1].sustainLength(), 200);

  host.h.tap(FlxKey::ENTER);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 600));
  int score = 0;
  ASSERT_TRUE(host.h.stepUntil(
      [&] {
        if (host.h.is<PlayState>()) score = host.play().songScore;
        return host.h.is<FreeplayState>();
      },
      play_test::kTestSongSeconds * 120 * 2));
  // The player's notes (columns 0-3 of sections whose camera is on the
  // player) were all hit.
  EXPECT_GT(score, 0);
  EXPECT_EQ(PlayState::misses, 0);
}
