/*
 * Changes settings through the menu's own keys, starts the game a second time on the same save
 * folder, and checks that the settings come back. The first half compares the file on disk with
 * the expected values; the second half checks the loaded data, the live settings made from it and
 * the text of the menu. Both starts go through one helper, which rebuilds the host and binds the
 * slot before filling in defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "TestPaths.h"
#include "app/Stage.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "options/OptionsMenu.h"
#include "shell/Main.h"
#include "shell/TarnEngineData.h"

namespace {

using options_test::Json;

class OptionsPersistenceTest : public options_test::OptionsTest {
 protected:
  // Starts the game as the start-up does: the slot bound and its defaults
  // filled, then the options screen.
  // `prepare` runs once the new host has put the statics back at their start.
  void startGame(const std::function<void()>& prepare = {}) {
    // The old scene goes before the new one is built, and h has to be set again below because it
    // points into the scene.
    scene.reset();
    Harness::Options options;
    options.saveRoot = saveRoot.path();
    scene = std::make_unique<menu_test::MenuScene>(Json::object(), options);
    h = &scene->harness;
    if (prepare) prepare();
    root = std::make_shared<options_test::CounterMain>();
    h->app().root()->addChild(root);
    // Binding comes before initSave, so that the defaults are filled in around values already
    // stored. A failed assertion here returns from this helper alone; the test body carries on.
    ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
    FlxG::save.data.update(Json{{"upBind", "W"},
                                {"downBind", "S"},
                                {"leftBind", "A"},
                                {"rightBind", "D"},
                                {"killBind", "R"}});
    TarnEngineData::initSave();
    h->start<OptionsMenu>();
    h->step();
  }

  // Starts from the category list and returns to it with escape, so calls can follow one another.
  void pressEntry(int category, int entry) {
    openCategory(category);
    select(entry);
    h->tap(FlxKey::ENTER);
    h->tap(FlxKey::ESCAPE);
  }
  void stepEntry(int category, int entry, int key) {
    openCategory(category);
    select(entry);
    h->tap(key);
    h->tap(FlxKey::ESCAPE);
  }
  // Goes to the file itself, so a value that was changed only in memory does not pass.
  Json onDisk() const {
    std::ifstream in(saveRoot / "vexa/save.json");
    return Json::parse(in, nullptr, false);
  }

  // Belongs to the fixture and not to one start, which is what lets the second start find the
  // first one's file.
  testing_support::TempDir saveRoot{"vexa-options"};
};

TEST_F(OptionsPersistenceTest, ARestartKeepsEveryChangedSetting) {
  startGame();
  // Gameplay: the four switches and the three values.
  for (int entry : {1, 2, 6, 7}) pressEntry(0, entry);
  for (int entry : {3, 4, 5}) stepEntry(0, entry, FlxKey::RIGHT);
  // Appearance: all six switches.
  for (int entry = 0; entry < 6; ++entry) pressEntry(1, entry);
  // Misc: the three switches.
  for (int entry : {2, 3, 4}) pressEntry(2, entry);
  // The note offset, from the category list.
  hold({FlxKey::SHIFT, FlxKey::LEFT}, 2);

  // One right step takes the safe frames from 10 to 11, the cap from 120 to 130 and the scroll
  // speed from 1 to 1.1. The offset is -0.1 after two frames because shift steps it once per
  // press.
  const Json changed = {{"downscroll", true},       {"ghost", false},        {"accuracyMod", 0},
                        {"resetButton", true},      {"frames", 11},          {"fpsCap", 130.0},
                        {"scrollSpeed", 1.1},       {"distractions", false}, {"fpsRain", true},
                        {"accuracyDisplay", false}, {"npsDisplay", true},    {"songPosition", true},
                        {"cpuStrums", true},        {"flashing", false},     {"watermark", false},
                        {"botplay", true},          {"offset", -0.1}};
  const Json written = onDisk();
  for (const auto& [key, value] : changed.items()) EXPECT_EQ(written[key], value) << key;

  // The next start reads them back.
  startGame([] {
    // Both statics are set to values other than the saved ones, so the false and the 11 checked
    // below must come from the save data.
    Main::watermarks = true;
    Conductor::safeFrames = 10;
  });
  for (const auto& [key, value] : changed.items()) EXPECT_EQ(FlxG::save.data[key], value) << key;
  EXPECT_FALSE(Main::watermarks);
  EXPECT_EQ(Conductor::safeFrames, 11);
  EXPECT_EQ(h->app().stage().frameRate(), 130);

  EXPECT_EQ(bottomLine(),
            "Offset (Left, Right, Shift for slow): -0.1 - Description - Please "
            "select a category");
  openCategory(0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Key Bindings", "Downscroll", "No Ghost Tapping",
                                               "Safe Frames", "FPS Cap", "Scroll Speed",
                                               "Accuracy Mode: Accurate", "Reset Button on",
                                               "Customize Gameplay"}));
  select(5);
  EXPECT_EQ(bottomLine(),
            "Current Scroll Speed: 1.1 - Description - Change your scroll speed (1 "
            "= Chart dependent)");
  h->tap(FlxKey::ESCAPE);
  openCategory(1);
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"Distractions off", "FPS Rainbow on", "Accuracy off",
                                      "NPS Display on", "Song Position on", "Light CPU Strums"}));
  h->tap(FlxKey::ESCAPE);
  openCategory(2);
  // The first two entries of this category were not pressed above, so only the last three lines
  // show changed settings.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"FPS Counter off", "Load replays", "Flashing Lights off",
                                      "Watermarks off", "BotPlay on"}));
}

}  // namespace
