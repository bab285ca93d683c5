/*
 * Checks the options entries that change by being pressed. Most are plain on/off switches over one
 * key of the save and run through a shared table, from four start values each. The entries with
 * rules of their own get separate tests: the watermark follows a static flag, the counter entry
 * only logs, and the accuracy mode keeps a number. A game is opened only where a test reads traces
 * or the counter's colour; the others work on the save data alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "core/FlxG.h"
#include "options/AccuracyDOption.h"
#include "options/AccuracyOption.h"
#include "options/BotPlay.h"
#include "options/CpuStrums.h"
#include "options/DistractionsAndEffectsOption.h"
#include "options/DownscrollOption.h"
#include "options/FPSOption.h"
#include "options/FlashingLightsOption.h"
#include "options/GhostTapOption.h"
#include "options/NPSDisplayOption.h"
#include "options/RainbowFPSOption.h"
#include "options/ResetButtonOption.h"
#include "options/SongPositionOption.h"
#include "options/WatermarkOption.h"
#include "shell/Main.h"

namespace {

using options_test::Json;

class SwitchOptionsTest : public options_test::OptionsTest {};

struct Switch {
  std::string key;
  std::function<OptionPtr()> make;
  std::string onText;
  std::string offText;
};

// Hides the entry's class behind a common function type, so that different classes fit in one
// table. The description given here is the one the table test reads back.
template <typename T>
std::function<OptionPtr()> maker() {
  return [] { return Option::create<T>("help"); };
}

const std::vector<Switch>& switches() {
  // Entries belong here if their own key drives them and an absent key reads as off; the
  // watermark, counter and accuracy mode entries follow other rules.
  static const std::vector<Switch> all = {
      {"downscroll", maker<DownscrollOption>(), "Downscroll", "Upscroll"},
      {"ghost", maker<GhostTapOption>(), "Ghost Tapping", "No Ghost Tapping"},
      {"resetButton", maker<ResetButtonOption>(), "Reset Button on", "Reset Button off"},
      {"distractions", maker<DistractionsAndEffectsOption>(), "Distractions on",
       "Distractions off"},
      {"fpsRain", maker<RainbowFPSOption>(), "FPS Rainbow on", "FPS Rainbow off"},
      {"accuracyDisplay", maker<AccuracyOption>(), "Accuracy on", "Accuracy off"},
      {"npsDisplay", maker<NPSDisplayOption>(), "NPS Display on", "NPS Display off"},
      {"songPosition", maker<SongPositionOption>(), "Song Position on", "Song Position off"},
      {"cpuStrums", maker<CpuStrums>(), "Light CPU Strums", "CPU Strums stay static"},
      {"flashing", maker<FlashingLightsOption>(), "Flashing Lights on", "Flashing Lights off"},
      {"botplay", maker<BotPlay>(), "BotPlay on", "BotPlay off"},
  };
  return all;
}

TEST_F(SwitchOptionsTest, EachSwitchShowsFlipsAndStoresItsKey) {
  struct Start {
    const char* name;
    Json value;  // discarded: absent
    bool shownOn;
    bool afterOnePress;
    Json afterTwoPresses;
  };
  // An absent or null key reads as off, so the first press stores true and the second false: the
  // key ends as a real boolean, not as it began. For the two booleans the second press restores
  // the start value.
  const std::vector<Start> starts = {
      {"absent", Json::value_t::discarded, false, true, false},
      {"null", nullptr, false, true, false},
      {"true", true, true, false, true},
      {"false", false, false, true, false},
  };
  for (const auto& s : switches()) {
    for (const auto& start : starts) {
      SCOPED_TRACE(s.key + " " + start.name);
      FlxG::save.data = Json::object();
      if (!start.value.is_discarded()) FlxG::save.data[s.key] = start.value;
      auto entry = s.make();
      EXPECT_EQ(entry->getDisplay(), start.shownOn ? s.onText : s.offText);
      EXPECT_FALSE(entry->getAccept());
      EXPECT_EQ(entry->getDescription(), "help");

      EXPECT_TRUE(entry->press());
      EXPECT_EQ(FlxG::save.data[s.key], start.afterOnePress);
      EXPECT_EQ(entry->getDisplay(), start.afterOnePress ? s.onText : s.offText);
      EXPECT_EQ(entry->updateDisplay(), entry->getDisplay());

      EXPECT_TRUE(entry->press());
      EXPECT_EQ(FlxG::save.data[s.key], start.afterTwoPresses);
      EXPECT_EQ(entry->getDisplay(), start.shownOn ? s.onText : s.offText);
      // Nothing else in the slot moved.
      EXPECT_EQ(FlxG::save.data.size(), 1u);
    }
  }
}

TEST_F(SwitchOptionsTest, TheTextFollowsTheSlotOnlyWhenRebuilt) {
  FlxG::save.data = {{"downscroll", false}};
  auto entry = Option::create<DownscrollOption>("help");
  FlxG::save.data["downscroll"] = true;
  // The menu text is taken at construction and at each press.
  EXPECT_EQ(entry->getDisplay(), "Upscroll");
  EXPECT_EQ(entry->updateDisplay(), "Downscroll");
  // The slot holds true by now, so the press stores false and shows Upscroll. Had it flipped the
  // setting its old text stood for, the result would be Downscroll.
  entry->press();
  EXPECT_EQ(entry->getDisplay(), "Upscroll");
}

TEST_F(SwitchOptionsTest, BotPlayLogsEachNewValue) {
  openGame({{"botplay", false}});
  auto entry = Option::create<BotPlay>("help");
  entry->press();
  EXPECT_TRUE(h->traced("BotPlay : true"));
  // Traces are not cleared between the presses, so this check has to come before the second one.
  EXPECT_FALSE(h->traced("BotPlay : false"));
  entry->press();
  EXPECT_TRUE(h->traced("BotPlay : false"));
}

TEST_F(SwitchOptionsTest, TheRainbowSwitchTurnsTheCounterWhiteBothWays) {
  for (bool start : {false, true}) {
    SCOPED_TRACE(start);
    openGame({{"fpsRain", start}});
    // A colour other than white, so that reading white afterwards proves the press set it; color()
    // gives the value without the alpha byte.
    root->changeFPSColor(0xFF00FF00);
    auto entry = Option::create<RainbowFPSOption>("help");
    EXPECT_TRUE(entry->press());
    EXPECT_EQ(root->color(), 0xFFFFFFu);
    EXPECT_EQ(FlxG::save.data["fpsRain"], !start);
  }
}

TEST_F(SwitchOptionsTest, WatermarksFollowTheFlagAndStoreItInTheKey) {
  struct Case {
    bool flag;
    Json key;
  };
  // Where flag and key disagree, the flag decides. With the flag on and the key false, the entry
  // shows on and the press stores false; flipping the key instead would store true. After one
  // press both hold the same value.
  for (const auto& c : std::vector<Case>{{true, true},
                                         {false, false},
                                         {true, false},
                                         {false, true},
                                         {true, Json::value_t::discarded}}) {
    SCOPED_TRACE(std::string("flag ") + (c.flag ? "on" : "off") + ", key " + c.key.dump());
    FlxG::save.data = Json::object();
    if (!c.key.is_discarded()) FlxG::save.data["watermark"] = c.key;
    Main::watermarks = c.flag;
    auto entry = Option::create<WatermarkOption>("help");
    EXPECT_EQ(entry->getDisplay(), c.flag ? "Watermarks on" : "Watermarks off");

    EXPECT_TRUE(entry->press());
    EXPECT_EQ(Main::watermarks, !c.flag);
    EXPECT_EQ(FlxG::save.data["watermark"], !c.flag);
    EXPECT_EQ(entry->getDisplay(), !c.flag ? "Watermarks on" : "Watermarks off");

    entry->press();
    EXPECT_EQ(Main::watermarks, c.flag);
    EXPECT_EQ(FlxG::save.data["watermark"], c.flag);
    EXPECT_EQ(entry->getDisplay(), c.flag ? "Watermarks on" : "Watermarks off");
  }
}

TEST_F(SwitchOptionsTest, TheCounterEntryOnlyLogs) {
  for (Json fps : {Json(true), Json(false), Json()}) {
    SCOPED_TRACE(fps.dump());
    openGame(fps.is_null() ? Json::object() : Json{{"fps", fps}});
    root->changeFPSColor(0xFF123456);
    const Json before = FlxG::save.data;
    auto entry = Option::create<FPSOption>("help");
    // A null does not equal true, so the run without the key expects the text for off.
    const std::string shown = fps == true ? "FPS Counter on" : "FPS Counter off";
    EXPECT_EQ(entry->getDisplay(), shown);
    h->clearTraces();
    EXPECT_TRUE(entry->press());
    // One log line is the whole effect: the save, the text and the counter's colour stay as they
    // were, though the press returns true.
    EXPECT_EQ(h->traces().size(), 1u);
    EXPECT_EQ(FlxG::save.data, before);
    EXPECT_EQ(entry->getDisplay(), shown);
    EXPECT_EQ(root->color(), 0x123456u);
  }
}

TEST_F(SwitchOptionsTest, AccuracyModeComparesTheKeyAsANumber) {
  struct Case {
    Json start;  // discarded: absent
    std::string shown;
    Json stored;
    std::string shownAfter;
  };
  // Of these values only a number equal to 0 shows Accurate, and only one equal to 1 is turned
  // into 0; the rest are stored as 1. So 2 shows Complex, becomes 1 and still shows Complex, and
  // the string "1" is not taken for the number.
  const std::vector<Case> cases = {
      {1, "Accuracy Mode: Complex", 0, "Accuracy Mode: Accurate"},
      {0, "Accuracy Mode: Accurate", 1, "Accuracy Mode: Complex"},
      {1.0, "Accuracy Mode: Complex", 0, "Accuracy Mode: Accurate"},
      {0.0, "Accuracy Mode: Accurate", 1, "Accuracy Mode: Complex"},
      {2, "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
      {Json::value_t::discarded, "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
      {nullptr, "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
      {"1", "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.dump());
    FlxG::save.data = Json::object();
    if (!c.start.is_discarded()) FlxG::save.data["accuracyMod"] = c.start;
    auto entry = Option::create<AccuracyDOption>("help");
    EXPECT_EQ(entry->getDisplay(), c.shown);
    EXPECT_TRUE(entry->press());
    EXPECT_EQ(FlxG::save.data["accuracyMod"], c.stored);
    // Checked apart from the value, because JSON numbers compare equal across types: 1.0 would
    // pass the line above.
    EXPECT_TRUE(FlxG::save.data["accuracyMod"].is_number_integer());
    EXPECT_EQ(entry->getDisplay(), c.shownAfter);
  }
}

}  // namespace
