/*
 * Drives the options menu with simulated keys and clock steps, then compares its lines, their
 * alphas, the bottom line, the save data and the sounds with expected values. A test opens the
 * menu with chosen save data, may enter a category and select an entry, and then presses keys. The
 * menu has two levels, the category list and a category's entries, and the arrow keys mean
 * different things depending on the level and the selected entry. Save data, key bindings and
 * several menu fields are shared statics, so the tests open a new menu where a case must start
 * afresh.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "options/OptionsMenu.h"
#include "save/FlxSave.h"
#include "shell/HelperFunctions.h"
#include "shell/StateOrigin.h"
#include "util/FloatText.h"

namespace {

using options_test::Json;

const std::vector<std::string> kCategories = {"Gameplay", "Appearance", "Misc"};

// Builds the bottom line expected while no entry puts its own value there. The offset comes in as
// text, already rounded the way the menu shows it.
std::string offsetLine(const std::string& offset, const std::string& description) {
  return "Offset (Left, Right, Shift for slow): " + offset + " - Description - " + description;
}

class OptionsMenuTest : public options_test::OptionsTest {
 protected:
  std::vector<double> alphas() const {
    std::vector<double> values;
    for (const auto& l : menu().grpControls->members) values.push_back(l->getAlpha());
    return values;
  }
  // The key must be present and hold a number, since get<double> throws on the null that a missing
  // key would give.
  double offset() const { return FlxG::save.data["offset"].get<double>(); }
};

TEST_F(OptionsMenuTest, OpensWithTheBottomLineAndShowsTheListLater) {
  // The third decimal is there to show the rounding: 12.346 must appear as 12.35.
  auto& m = openMenu({{"offset", 12.346}});
  EXPECT_EQ(OptionsMenu::instance.lock().get(), &m);
  EXPECT_EQ(bottomLine(), offsetLine("12.35", "Please select a category"));
  EXPECT_EQ(lines(), kCategories);
  // The group already holds its three lines but is not yet a member of the state, which is why
  // lines() succeeds while indexOf is negative.
  EXPECT_LT(m.indexOf(m.grpControls), 0);

  auto text = OptionsMenu::versionShit.lock();
  ASSERT_NE(text, nullptr);
  EXPECT_DOUBLE_EQ(text->x, 5);
  EXPECT_EQ(text->getSize(), 16);
  EXPECT_DOUBLE_EQ(text->scrollFactor.x, 0);
  EXPECT_EQ(text->getBorderStyle(), FlxTextBorderStyle::OUTLINE);
  EXPECT_EQ(text->getBorderColor(), 0xFF000000u);
  // The band behind it is sized from the text it had when it was made.
  FlxText first(0, 0, 0, offsetLine("12.35", "none"), 12);
  // The measuring text needs the same font, size and border as the real one, or its width and
  // height would not match those the band was made from.
  first.setFormat(text->getFont(), 16, 0xFFFFFFFF, "left", FlxTextBorderStyle::OUTLINE, 0xFF000000);
  EXPECT_DOUBLE_EQ(m.blackBorder->x, -30);
  EXPECT_EQ(m.blackBorder->width, static_cast<int>(first.width + 900));
  EXPECT_EQ(m.blackBorder->height, static_cast<int>(first.height + 600));
  EXPECT_DOUBLE_EQ(m.blackBorder->getAlpha(), 0.5);
  EXPECT_EQ(m.indexOf(m.blackBorder) + 1, m.indexOf(text));
  EXPECT_GT(text->y, 720);

  // The two steps bracket the moment the list is added: still absent after 0.85 seconds, present
  // 0.1 seconds later.
  h->stepSeconds(0.85);
  EXPECT_LT(m.indexOf(m.grpControls), 0);
  h->stepSeconds(0.1);
  // Added last, so drawn above everything.
  EXPECT_EQ(m.indexOf(m.grpControls), m.length() - 1);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.6, 0}));

  // Long enough for the opening movement to end: the bottom line started below 720 and comes to
  // rest at 702 together with its band.
  h->stepSeconds(1.1);
  EXPECT_DOUBLE_EQ(m.bg->x, -600);
  EXPECT_DOUBLE_EQ(m.bg->y, -90);
  EXPECT_DOUBLE_EQ(text->y, 702);
  EXPECT_DOUBLE_EQ(m.blackBorder->y, 702);
}

TEST_F(OptionsMenuTest, SelectionWrapsAndOnlyTheBandAroundItShows) {
  struct Step {
    int key;
    int selected;
    std::vector<double> alphas;
  };
  openMenu();
  h->stepSeconds(1);
  // The steps run on one menu, so each starts from the selection the last one left: up from 0
  // wraps to 2, down from 2 wraps to 0, and S and W then act as down and up. A line at distance 0
  // has alpha 1, at distance 1 it has 0.6, and beyond that 0.
  const std::vector<Step> steps = {
      {FlxKey::UP, 2, {0, 0.6, 1}},     {FlxKey::DOWN, 0, {1, 0.6, 0}},
      {FlxKey::DOWN, 1, {0.6, 1, 0.6}}, {FlxKey::S, 2, {0, 0.6, 1}},
      {FlxKey::W, 1, {0.6, 1, 0.6}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    h->tap(s.key);
    EXPECT_EQ(menu().curSelected, s.selected);
    EXPECT_EQ(bottomLine(), offsetLine("0", "Please select a category"));
    h->stepSeconds(0.06);
    EXPECT_EQ(alphas(), s.alphas);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(line(k)->targetY, k - s.selected);
  }
}

TEST_F(OptionsMenuTest, TheLineLeavingTheBandVanishesAtOnce) {
  openMenu();
  openCategory(0);
  h->stepSeconds(1);
  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::DOWN);
  h->stepSeconds(0.06);
  EXPECT_DOUBLE_EQ(line(0)->getAlpha(), 0);
  EXPECT_DOUBLE_EQ(line(1)->getAlpha(), 0.6);
  h->tap(FlxKey::DOWN);
  // The line two above the new selection goes in that frame; the band
  // settles a moment later.
  EXPECT_DOUBLE_EQ(line(1)->getAlpha(), 0);
  EXPECT_DOUBLE_EQ(line(2)->getAlpha(), 1);
  EXPECT_DOUBLE_EQ(line(3)->getAlpha(), 0.6);
  h->stepSeconds(0.06);
  const std::vector<double> expected = {0, 0, 0.6, 1, 0.6, 0, 0, 0, 0};
  EXPECT_EQ(alphas(), expected);
}

TEST_F(OptionsMenuTest, EveryCategoryListsItsEntries) {
  struct Case {
    int category;
    std::vector<std::string> lines;
  };
  // The values are chosen to pin down both wordings of the switches, some on and some off. An
  // accuracyMod of 0 reads as Accurate, and a false ghost as No Ghost Tapping.
  const Json save = {{"downscroll", true},       {"ghost", false},        {"accuracyMod", 0},
                     {"resetButton", true},      {"distractions", false}, {"fpsRain", true},
                     {"accuracyDisplay", false}, {"npsDisplay", true},    {"songPosition", true},
                     {"cpuStrums", true},        {"fps", true},           {"flashing", false},
                     {"botplay", true}};
  const std::vector<Case> cases = {
      {0,
       {"Key Bindings", "Downscroll", "No Ghost Tapping", "Safe Frames", "FPS Cap", "Scroll Speed",
        "Accuracy Mode: Accurate", "Reset Button on", "Customize Gameplay"}},
      {1,
       {"Distractions off", "FPS Rainbow on", "Accuracy off", "NPS Display on", "Song Position on",
        "Light CPU Strums"}},
      {2, {"FPS Counter on", "Load replays", "Flashing Lights off", "Watermarks on", "BotPlay on"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    // The watermark line is driven by the static, not by a key in the save data above, so it has
    // to be set separately.
    openMenu(save, [] { Main::watermarks = true; });
    openCategory(c.category);
    EXPECT_TRUE(menu().isCat);
    EXPECT_EQ(menu().currentSelectedCat, menu().options[static_cast<size_t>(c.category)]);
    EXPECT_EQ(menu().curSelected, 0);
    EXPECT_EQ(lines(), c.lines);
    for (int k = 0; k < static_cast<int>(c.lines.size()); ++k) {
      EXPECT_DOUBLE_EQ(line(k)->targetY, k);
      EXPECT_TRUE(line(k)->isMenuItem);
      EXPECT_TRUE(line(k)->isBold);
    }
  }
}

TEST_F(OptionsMenuTest, TheBottomLineDescribesTheSelectedEntry) {
  struct Case {
    int category;
    int entry;
    std::string line;
  };
  // Entries 3, 4 and 5 of the first category put their own value in place of the offset; the other
  // entries listed here keep the offset part and change just the description. Entry 0 has an empty
  // description, so its line ends after the last dash.
  const std::vector<Case> cases = {
      {0, 0, offsetLine("0", "")},
      {0, 1, offsetLine("0", "Change the layout of the strumline.")},
      {0, 3,
       "Safe Frames: 10 - SIK: 45ms GD: 90ms BD: 135ms SHT: 155ms TOTAL: 166ms - Description - "
       "Customize your Hit Timings (LEFT or RIGHT)"},
      {0, 4, "Current FPS Cap: 120 - Description - Cap your FPS"},
      {0, 5,
       "Current Scroll Speed: 1 - Description - Change your scroll speed (1 = Chart dependent)"},
      {0, 8, offsetLine("0", "Drag'n'Drop Gameplay Modules around to your preference")},
      {1, 5, offsetLine("0", "CPU's strumline lights up when a note hits it.")},
      {2, 4, offsetLine("0", "Showcase your charts and mods with autoplay.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.entry));
    openMenu({{"frames", 10}, {"scrollSpeed", 1}, {"offset", 0}});
    openCategory(c.category);
    select(c.entry);
    EXPECT_EQ(bottomLine(), c.line);
  }
}

TEST_F(OptionsMenuTest, ArrowsStepTheOffsetFastOrWithShiftSlowly) {
  struct Case {
    std::string name;
    std::vector<int> keys;
    int frames;
    double offset;
  };
  // Without shift the offset moves by 0.1 in every frame the key is down, so three frames give
  // 0.3. With shift it moves once per press, so three frames still give 0.1.
  const std::vector<Case> cases = {
      {"right held", {FlxKey::RIGHT}, 3, 0.3},
      {"left held", {FlxKey::LEFT}, 4, -0.4},
      {"shift right held", {FlxKey::SHIFT, FlxKey::RIGHT}, 3, 0.1},
      {"shift left held", {FlxKey::SHIFT, FlxKey::LEFT}, 3, -0.1},
      {"right wins over left", {FlxKey::RIGHT, FlxKey::LEFT}, 2, 0.2},
      {"shift right wins too", {FlxKey::SHIFT, FlxKey::RIGHT, FlxKey::LEFT}, 2, 0.1},
      // The bound lane keys are not the arrows.
      {"lane key D", {FlxKey::D}, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openMenu({{"offset", 0}});
    hold(c.keys, c.frames);
    // Repeated steps of 0.1 do not add up exactly in binary, hence the tolerance.
    EXPECT_NEAR(offset(), c.offset, 1e-9);
    // In the category list the line keeps the old offset until the selection moves.
    EXPECT_EQ(bottomLine(), offsetLine("0", "Please select a category"));
    h->tap(FlxKey::DOWN);
    EXPECT_EQ(bottomLine(),
              offsetLine(vexa::floatToText(HelperFunctions::truncateFloat(c.offset, 2)),
                         "Please select a category"));
  }
}

TEST_F(OptionsMenuTest, InAnEntryListTheOffsetLineFollowsEveryFrame) {
  openMenu({{"offset", 1}});
  openCategory(1);
  // The key is down for two frames, taking 1 to 1.1 and then 1.2; the frame after the release adds
  // nothing. No selection move is needed to refresh the line here, unlike in the category list.
  h->press(FlxKey::RIGHT);
  h->step();
  EXPECT_EQ(bottomLine(),
            offsetLine("1.1", "Toggle stage distractions that can hinder your gameplay."));
  h->step();
  h->release(FlxKey::RIGHT);
  h->step();
  EXPECT_EQ(bottomLine(),
            offsetLine("1.2", "Toggle stage distractions that can hinder your gameplay."));
  // A missing offset counts as 0.
  FlxG::save.data.erase("offset");
  h->step();
  EXPECT_EQ(bottomLine(),
            offsetLine("0", "Toggle stage distractions that can hinder your gameplay."));
}

TEST_F(OptionsMenuTest, ArrowsStepAValuedEntryOncePerPressOrWithShiftEveryFrame) {
  struct Case {
    std::string name;
    std::vector<int> keys;
    int frames;
    double speed;
  };
  // Shift works the other way round than for the offset: here a plain arrow steps once per press
  // and shift steps every frame. Three frames from 2 give 2.1 without shift and 2.3 with it. Right
  // and left in the same frame both act and cancel out.
  const std::vector<Case> cases = {
      {"right held", {FlxKey::RIGHT}, 3, 2.1},
      {"left held", {FlxKey::LEFT}, 3, 1.9},
      {"shift right held", {FlxKey::SHIFT, FlxKey::RIGHT}, 3, 2.3},
      {"shift left held", {FlxKey::SHIFT, FlxKey::LEFT}, 4, 1.6},
      {"both in one frame", {FlxKey::RIGHT, FlxKey::LEFT}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openMenu({{"scrollSpeed", 2}, {"offset", 0}});
    openCategory(0);
    select(5);
    hold(c.keys, c.frames);
    EXPECT_NEAR(FlxG::save.data["scrollSpeed"].get<double>(), c.speed, 1e-9);
    // The arrows belong to the selected entry here, so the offset must not move along with it.
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(bottomLine(), "Current Scroll Speed: " + vexa::floatToText(c.speed) +
                                " - Description - Change your scroll speed (1 = Chart dependent)");
  }
}

TEST_F(OptionsMenuTest, RightActsBeforeLeftOnAValuedEntry) {
  // Right leaves 290 as it is, and left then lowers it to 280. The start value matters: in the
  // middle of the range the two steps would cancel out in either order and the test would prove
  // nothing.
  openMenu({{"fpsCap", 290}});
  openCategory(0);
  select(4);
  // Left first would come back up to 290.
  hold({FlxKey::RIGHT, FlxKey::LEFT}, 1);
  EXPECT_EQ(FlxG::save.data["fpsCap"], 280.0);
}

TEST_F(OptionsMenuTest, ResetZeroesTheOffsetInEitherList) {
  for (bool inCategory : {false, true}) {
    SCOPED_TRACE(inCategory);
    openMenu({{"offset", 4.5}});
    if (inCategory) openCategory(2);
    h->tap(FlxKey::R);
    EXPECT_EQ(FlxG::save.data["offset"], 0);
    // The comparison above would also accept 0.0, so the stored type is checked on its own.
    EXPECT_TRUE(FlxG::save.data["offset"].is_number_integer());
  }
  // The reset key follows its binding.
  openMenu({{"offset", 4.5}, {"killBind", "K"}});
  // The controls are told to read the bindings again after the save data has changed; from then on
  // R does nothing and K resets.
  PlayerSettings::player1->controls->loadKeyBinds();
  h->tap(FlxKey::R);
  EXPECT_EQ(offset(), 4.5);
  h->tap(FlxKey::K);
  EXPECT_EQ(offset(), 0);
}

TEST_F(OptionsMenuTest, AcceptOnASwitchRebuildsItsLineInPlace) {
  openMenu({{"ghost", true}});
  openCategory(0);
  select(2);
  h->stepSeconds(0.1);
  // This is a copy, whereas after refers to the live list. Two references would compare the list
  // with itself and hide the replacement.
  const auto before = menu().grpControls->members;
  h->tap(FlxKey::ENTER);
  EXPECT_EQ(FlxG::save.data["ghost"], false);
  const auto& after = menu().grpControls->members;
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < after.size(); ++k) {
    if (k == 2) continue;
    EXPECT_EQ(after[k], before[k]) << k;
  }
  EXPECT_NE(after[2], before[2]);
  EXPECT_EQ(after[2]->text, "No Ghost Tapping");
  EXPECT_TRUE(after[2]->isMenuItem);
  // The new line must be given the target of the selected line, 0, and not its index 2.
  EXPECT_EQ(after[2]->targetY, 0);
  EXPECT_EQ(menu().curSelected, 2);
  h->stepSeconds(0.06);
  EXPECT_DOUBLE_EQ(after[2]->getAlpha(), 1);
}

TEST_F(OptionsMenuTest, AcceptOnAnEntryThatDeclinesOnlyPlaysTheScrollSound) {
  openMenu({{"fpsCap", 120}});
  openCategory(0);
  select(4);
  h->stepSeconds(1);
  // Lines, save data and sound count are all taken before the key, so that the sound can be shown
  // to be the one thing that changed among them.
  const auto before = menu().grpControls->members;
  const Json data = FlxG::save.data;
  const auto sounds = soundVolumes("scrollMenu").size();
  h->tap(FlxKey::ENTER);
  EXPECT_EQ(menu().grpControls->members, before);
  EXPECT_EQ(FlxG::save.data, data);
  EXPECT_EQ(soundVolumes("scrollMenu").size(), sounds + 1);
  EXPECT_EQ(menu().curSelected, 4);
}

TEST_F(OptionsMenuTest, EverySelectionChangePlaysTheScrollSoundQuietly) {
  openMenu();
  // Opening the menu has already played the sound once, which makes the total below four and not
  // three.
  EXPECT_EQ(soundVolumes("scrollMenu"), (std::vector<double>{0.4}));
  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::ENTER);
  h->tap(FlxKey::ESCAPE);
  // One each for the move, the opening and the return.
  EXPECT_EQ(soundVolumes("scrollMenu"), (std::vector<double>(4, 0.4)));
}

TEST_F(OptionsMenuTest, BackClosesTheCategoryThenLeavesForTheMainMenu) {
  openMenu();
  openCategory(2);
  select(3);
  h->tap(FlxKey::ESCAPE);
  EXPECT_FALSE(menu().isCat);
  EXPECT_EQ(lines(), kCategories);
  // The first category, not the one just left.
  EXPECT_EQ(menu().curSelected, 0);
  EXPECT_EQ(bottomLine(), offsetLine("0", "Please select a category"));
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 0);
  // Leaving a category must not ask for another state; that happens on the next back key, from the
  // category list.
  EXPECT_EQ(h->game().requestedState(), nullptr);

  h->tap(FlxKey::BACKSPACE);
  EXPECT_EQ(StateOrigin::stateFrom, "freeplay");
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 1);
  // The key has only requested the switch; one more frame is needed before the main menu is the
  // current state.
  h->step();
  EXPECT_TRUE(h->is<MainMenuState>());
  EXPECT_TRUE(h->traced("Came from freeplay"));
}

TEST_F(OptionsMenuTest, TheFrameThatLeavesStillRunsItsOtherKeys) {
  openMenu({{"offset", 3}});
  // Both keys go down before a single step, so the menu handles them in the same frame. The reset
  // must still happen although a switch has been requested.
  h->press(FlxKey::ESCAPE);
  h->press(FlxKey::R);
  h->step();
  EXPECT_NE(h->game().requestedState(), nullptr);
  EXPECT_EQ(FlxG::save.data["offset"], 0);
}

TEST_F(OptionsMenuTest, TheSlotIsFlushedEveryFrameEvenWithoutInput) {
  openMenu({{"offset", 0}});
  // Bound only now, so the data the scene began with is kept.
  const Json start = FlxG::save.data;
  ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
  FlxG::save.data = start;
  // Reads the file anew on each call. With the last argument false, text that does not parse gives
  // a discarded value instead of throwing.
  auto onDisk = [&] {
    std::ifstream in(FlxG::save.filePath());
    return Json::parse(in, nullptr, false);
  };
  hold({FlxKey::RIGHT}, 2);
  EXPECT_NEAR(onDisk()["offset"].get<double>(), 0.2, 1e-9);

  // With input refused, the arrow leaves the offset at 0.2 and enter opens no category.
  menu().acceptInput = false;
  hold({FlxKey::RIGHT}, 2);
  h->tap(FlxKey::ENTER);
  EXPECT_FALSE(menu().isCat);
  EXPECT_NEAR(offset(), 0.2, 1e-9);
  // Changed directly in memory, so the 7 can reach the file only if the frame writes it out, even
  // while input is refused.
  FlxG::save.data["offset"] = 7;
  h->step();
  EXPECT_EQ(onDisk()["offset"], 7);
}

}  // namespace
