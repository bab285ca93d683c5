/*
 * Checks the options entries that lead to another screen instead of changing a setting. The key
 * bindings open as a substate over the menu; gameplay customisation and replay loading replace the
 * menu, and ESCAPE brings up a new one. Those tests go through the keyboard, while the offset
 * test's entry is created and pressed directly over a plain screen, so its effects are read from
 * the PlayState statics, the traces and the requested state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "OptionsScene.h"
#include "core/FlxG.h"
#include "core/FlxSubState.h"
#include "input/FlxKey.h"
#include "options/GameplayCustomizeState.h"
#include "options/KeyBindMenu.h"
#include "options/LoadReplayState.h"
#include "options/OffsetMenu.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "save/FlxSave.h"
#include "shell/Paths.h"

namespace {

using options_test::Json;

class ScreenEntriesTest : public options_test::OptionsTest {};

TEST_F(ScreenEntriesTest, KeyBindingsOpenAnOverlayThatHoldsTheInput) {
  openMenu({{"offset", 0}});
  openCategory(0);
  h->tap(FlxKey::ENTER);
  auto overlay = std::dynamic_pointer_cast<KeyBindMenu>(menu().subState);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(menu().acceptInput);
  // The entry's line stays as it was.
  EXPECT_EQ(lines().front(), "Key Bindings");

  // The screen below is not updated: it neither reads keys nor flushes.
  const Json start = FlxG::save.data;
  // Gives the slot a file path, so a flush would show up as a file. The data is copied before and
  // put back after, so the offset checked below does not depend on what binding loads.
  ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
  FlxG::save.data = start;
  hold({FlxKey::RIGHT}, 3);
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(FlxG::save.data["offset"], 0);
  EXPECT_EQ(menu().curSelected, 0);
  EXPECT_FALSE(std::filesystem::exists(FlxG::save.filePath()));

  // One ESCAPE closes the overlay (after its fade) and nothing else.
  h->tap(FlxKey::ESCAPE);
  h->stepSeconds(1.2);
  EXPECT_EQ(menu().subState, nullptr);
  EXPECT_TRUE(menu().acceptInput);
  // Still inside the category, so the ESCAPE that closed the overlay did not also reach the menu.
  EXPECT_TRUE(menu().isCat);
  // The file appears once the menu is updated again, which shows that the earlier check could have
  // caught a flush.
  EXPECT_TRUE(std::filesystem::exists(FlxG::save.filePath()));
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(menu().curSelected, 1);
}

TEST_F(ScreenEntriesTest, TheOtherScreensAreLeftForAndComeBackToANewOptionsScreen) {
  struct Case {
    int category;
    int entry;
    std::function<bool(Harness&)> opened;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {0, 8, [](Harness& h) { return h.is<GameplayCustomizeState>(); }, "Customize Gameplay"},
      {2, 1, [](Harness& h) { return h.is<LoadReplayState>(); }, "Load replays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    openMenu();
    openCategory(c.category);
    select(c.entry);
    h->clearTraces();
    h->tap(FlxKey::ENTER);
    EXPECT_TRUE(h->traced("switch"));
    // The line is not rebuilt before the switch.
    EXPECT_EQ(lines().at(static_cast<size_t>(c.entry)), c.shown);
    // The requested state becomes current on this step; until then menu() still finds the old
    // screen.
    h->step();
    ASSERT_TRUE(c.opened(*h));

    h->tap(FlxKey::ESCAPE);
    h->step();
    ASSERT_TRUE(h->is<OptionsMenu>());
    EXPECT_FALSE(menu().isCat);
    EXPECT_EQ(menu().curSelected, 0);
    EXPECT_EQ(OptionsMenu::instance.lock().get(), &menu());
  }
}

TEST_F(ScreenEntriesTest, TheOffsetTestPlaysTheTutorialChart) {
  openGame();
  auto entry = Option::create<OffsetMenu>();
  EXPECT_EQ(entry->getDisplay(), "Time your offset");
  // Start values that differ from the three expected below, so the checks prove that the press
  // wrote them.
  PlayState::isStoryMode = true;
  PlayState::storyWeek = 3;
  PlayState::storyDifficulty = 2;
  h->clearTraces();
  EXPECT_FALSE(entry->press());
  EXPECT_EQ(entry->getDisplay(), "Time your offset");
  EXPECT_EQ(PlayState::SONG.song(), "Tutorial");
  EXPECT_FALSE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::storyWeek, 0);
  // The chart without a suffix is the normal one.
  EXPECT_EQ(PlayState::storyDifficulty, 1);
  EXPECT_TRUE(PlayState::offsetTesting);
  EXPECT_TRUE(h->traced("switch"));
  EXPECT_TRUE(h->traced("loading tutorial/tutorial"));
  EXPECT_TRUE(h->traced("CUR WEEK0"));
  // No frame is stepped after the press, so the play state is only requested, not yet current.
  EXPECT_NE(std::dynamic_pointer_cast<PlayState>(h->game().requestedState()), nullptr);
  EXPECT_EQ(Paths::currentLevel.value_or(""), "week0");
}

TEST_F(ScreenEntriesTest, AnUnreadableTutorialChartLeavesEverythingAsItWas) {
  openGame();
  const auto chart = menu_test::tree().root() / "assets/data/tutorial/tutorial.json";
  std::string kept;
  {
    std::ifstream in(chart, std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(chart, std::ios::binary) << "{ not a chart";
  auto entry = Option::create<OffsetMenu>();
  const bool result = entry->press();
  // Put back before the checks, since later tests may read the chart from the same tree.
  std::ofstream(chart, std::ios::binary) << kept;

  // A press that works returns false too, so the flag and the requested state below tell the two
  // apart.
  EXPECT_FALSE(result);
  EXPECT_FALSE(PlayState::offsetTesting);
  EXPECT_EQ(PlayState::storyDifficulty, 1);
  EXPECT_EQ(h->game().requestedState(), nullptr);
  EXPECT_TRUE(h->traced("could not start the offset test: "));
}

}  // namespace
