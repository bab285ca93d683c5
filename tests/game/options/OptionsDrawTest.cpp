// The options screen drawn from the built asset tree through the real GL
// renderer: the category list and each category's entries, written as PNG
// files under <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "../menus/MenuDrawSupport.h"
#include "TestPaths.h"
#include "app/Stage.h"
#include "beat/Conductor.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "options/GameplayCustomizeState.h"
#include "options/LoadReplayState.h"
#include "options/OptionsMenu.h"
#include "save/FlxSave.h"
#include "shell/Main.h"
#include "shell/TarnEngineData.h"

namespace {

using menu_draw::litShare;
using menu_draw::Pixels;
using testing_support::GLScene;

void tap(GLScene& scene, int key) {
  KeyEvent e;
  e.keyCode = key;
  int w = 0, h = 0;
  scene.app->stage().dispatchKeyDown(e);
  scene.frame(w, h);
  scene.app->stage().dispatchKeyUp(e);
  scene.frame(w, h);
}

// Lets the list settle, then takes the frame.
Pixels settled(GLScene& scene, int& w, int& h) {
  menu_draw::run(
      scene, [] { return false; }, 40);
  return scene.frame(w, h);
}

TEST(OptionsDraw, TheCategoriesAndTheirEntries) {
  menu_draw::OnBuiltAssets assets;
  TarnEngineData::initSave();
  GLScene scene(1280, 720, [](FlxState&) { FlxG::switchState(std::make_shared<OptionsMenu>()); });
  int w = 0, h = 0;
  // Past the list's delay and the bottom line's spring.
  menu_draw::run(
      scene, [] { return false; }, 150);
  Pixels categories = scene.frame(w, h);
  menu_draw::save(categories, w, h, "options-categories.png");
  // The selected line sits in the middle of the left half; the bottom line
  // lies on its dark band.
  EXPECT_GT(litShare(categories, w, 90, 330, 640, 420), 0.05);
  EXPECT_GT(litShare(categories, w, 5, 704, 600, 718), 0.05);

  const char* names[] = {"gameplay", "appearance", "misc"};
  // Far enough down that a line shows above the selection; in the gameplay
  // entries, onto the hit window, whose value takes the bottom line.
  const int entry[] = {3, 1, 1};
  for (int category = 0; category < 3; ++category) {
    SCOPED_TRACE(names[category]);
    for (int i = 0; i < category; ++i) tap(scene, FlxKey::DOWN);
    tap(scene, FlxKey::ENTER);
    for (int i = 0; i < entry[category]; ++i) tap(scene, FlxKey::DOWN);
    Pixels entries = settled(scene, w, h);
    menu_draw::save(entries, w, h, std::string("options-") + names[category] + ".png");
    EXPECT_GT(litShare(entries, w, 90, 330, 900, 420), 0.05);
    tap(scene, FlxKey::ESCAPE);
  }
  OptionsMenu::resetStatics();
  Main::watermarks = false;
  FlxG::save.data = nlohmann::ordered_json::object();
  Conductor::recalculateTimings();
}

TEST(OptionsDraw, TheKeyBindingOverlay) {
  menu_draw::OnBuiltAssets assets;
  TarnEngineData::initSave();
  GLScene scene(1280, 720, [](FlxState&) { FlxG::switchState(std::make_shared<OptionsMenu>()); });
  int w = 0, h = 0;
  menu_draw::run(
      scene, [] { return false; }, 150);
  tap(scene, FlxKey::ENTER);
  tap(scene, FlxKey::ENTER);
  tap(scene, FlxKey::DOWN);
  Pixels overlay = settled(scene, w, h);
  menu_draw::save(overlay, w, h, "options-keybinds.png");
  // The four lanes in the middle, the help line below them.
  EXPECT_GT(litShare(overlay, w, 340, 280, 940, 440), 0.03);
  EXPECT_GT(litShare(overlay, w, 340, 580, 940, 610), 0.03);
  OptionsMenu::resetStatics();
  Main::watermarks = false;
  FlxG::save.data = nlohmann::ordered_json::object();
  Conductor::recalculateTimings();
}

TEST(OptionsDraw, TheHudLayoutScreen) {
  menu_draw::OnBuiltAssets assets;
  TarnEngineData::initSave();
  GLScene scene(1280, 720,
                [](FlxState&) { FlxG::switchState(std::make_shared<GameplayCustomizeState>()); });
  int w = 0, h = 0;
  // Past the help line's spring.
  menu_draw::run(
      scene, [] { return false; }, 150);
  Pixels screen = scene.frame(w, h);
  menu_draw::save(screen, w, h, "options-hud-layout.png");
  // The rating at its default place, the help line at the bottom.
  EXPECT_GT(litShare(screen, w, 569, 310, 769, 390), 0.3);
  EXPECT_GT(litShare(screen, w, 5, 704, 400, 718), 0.05);
  FlxG::mouse.setVisible(false);
  Conductor::changeBPM(100);
  Conductor::songPosition = 0;
  FlxG::save.data = nlohmann::ordered_json::object();
  Conductor::recalculateTimings();
}

TEST(OptionsDraw, TheReplayList) {
  testing_support::TempDir saves;
  FlxSave::setStorageRoot(saves.path());
  menu_draw::OnBuiltAssets assets;
  TarnEngineData::initSave();
  std::filesystem::create_directories(Replay::replayFolder());
  for (const auto& [file, song, diff] :
       {std::tuple{"replay-Hopscotch-time1767139445000.tarnReplay", "hopscotch", 2},
        std::tuple{"replay-Fresh-time1767139500000.tarnReplay", "fresh", 0}}) {
    std::ofstream(Replay::replayFolder() / file, std::ios::binary) << nlohmann::ordered_json{
        {"timestamp", "2026-12-30 21:04:05"},
        {"noteSpeed", 1.5},
        {"replayGameVer", "1.0"},
        {"songNotes", {600.0}},
        {"isDownscroll", false},
        {"songDiff", diff},
        {"songName", song}}.dump();
  }
  GLScene scene(1280, 720,
                [](FlxState&) { FlxG::switchState(std::make_shared<LoadReplayState>()); });
  int w = 0, h = 0;
  Pixels screen = settled(scene, w, h);
  menu_draw::save(screen, w, h, "options-replays.png");
  // The details at the top left, the selected line in the middle.
  EXPECT_GT(litShare(screen, w, 5, 34, 400, 110), 0.05);
  EXPECT_GT(litShare(screen, w, 90, 330, 900, 420), 0.05);
  FlxSave::setStorageRoot(std::nullopt);
  FlxG::save.data = nlohmann::ordered_json::object();
  Conductor::recalculateTimings();
}

}  // namespace
