// The chart editor drawn from the built asset tree through the real GL
// renderer, with notes, sustains and each tab, written as PNG files under
// <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include "../menus/MenuDrawSupport.h"
#include "core/FlxG.h"
#include "editor/ChartingState.h"
#include "play/PlayState.h"
#include "ui/FlxUITabMenu.h"

namespace {

using menu_draw::Pixels;
using testing_support::GLScene;

}  // namespace

TEST(ChartEditorDraw, NotesSustainsAndEachTab) {
  menu_draw::OnBuiltAssets assets;
  PlayState::SONG = Song::loadFromJson("faceoff", "faceoff");
  GLScene scene(1280, 720, [] { return std::make_shared<ChartingState>(); });
  int w = 0, h = 0;
  menu_draw::run(
      scene, [] { return false; }, 5);
  auto* editor = dynamic_cast<ChartingState*>(FlxG::state.get());
  ASSERT_TRUE(editor);
  // A section with notes in both halves, one of them held.
  editor->addNote(editor->editor().sectionStartTime() + 400, 1);
  editor->changeNoteSustain(600);
  editor->addNote(editor->editor().sectionStartTime() + 800, 6);
  for (const char* tab : {"Song", "Section", "Note", "Assets"}) {
    editor->UI_box->setSelectedTabId(tab);
    menu_draw::run(
        scene, [] { return false; }, 3);
    Pixels px = scene.frame(w, h);
    menu_draw::save(px, w, h, std::string("chart-editor-") + tab + ".png");
    // The grid (left of the middle, where the camera puts it) and the panel.
    EXPECT_GT(menu_draw::litShare(px, w, 330, 400, 630, 700), 0.5) << tab;
    EXPECT_GT(menu_draw::litShare(px, w, 640, 40, 940, 420), 0.2) << tab;
  }
}
