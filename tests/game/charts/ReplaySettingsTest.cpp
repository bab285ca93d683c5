/*
 * Checks that ReplaySettings::restore() puts back the settings kept under backupKey in the save
 * data, and drops those whose kept value has the wrong type. Each case seeds the live settings,
 * stores a backup, restores it and compares the result key by key.
 */
#include "charts/ReplaySettings.h"

#include <gtest/gtest.h>

#include "TraceCapture.h"
#include "core/FlxG.h"

namespace {

using Json = nlohmann::ordered_json;

// The slot's data is the game's static: each test puts it back.
class ReplaySettingsRestore : public ::testing::Test {
 protected:
  void TearDown() override { FlxG::save.data = saved; }
  // Copied while the fixture is constructed, before the test body can change the static.
  Json saved = FlxG::save.data;
};

TEST_F(ReplaySettingsRestore, OnlyValuesOfTheSettingsTypeComeBack) {
  struct Case {
    Json kept;
    Json expected;  // the three settings after the restore; absent: default
  };
  const Case cases[] = {
      {{{"botplay", false}, {"scrollSpeed", 2.5}, {"downscroll", true}},
       {{"botplay", false}, {"scrollSpeed", 2.5}, {"downscroll", true}}},
      {{{"botplay", "no"}, {"scrollSpeed", "fast"}, {"downscroll", 1}}, Json::object()},
      {{{"botplay", Json::array()}, {"scrollSpeed", true}, {"downscroll", nullptr}},
       Json::object()},
      {{{"scrollSpeed", 3}}, {{"scrollSpeed", 3}}},
      {"not an object", Json::object()},
  };
  testing_support::TraceCapture traces;
  for (const Case& c : cases) {
    FlxG::save.data = Json::object();
    FlxG::save.data["other"] = 1;
    // These live values differ from the ones kept in the first row, so a setting that restore()
    // left untouched would show up.
    FlxG::save.data["botplay"] = true;
    FlxG::save.data["scrollSpeed"] = 1.1;
    FlxG::save.data["downscroll"] = false;
    FlxG::save.data[ReplaySettings::backupKey] = c.kept;
    ReplaySettings::restore();
    Json expected = c.expected;
    expected["other"] = 1;
    // Presence is compared before values, because operator[] on a missing key would insert a null.
    for (const char* key : {"botplay", "scrollSpeed", "downscroll"})
      EXPECT_EQ(FlxG::save.data.contains(key), expected.contains(key)) << key << c.kept.dump();
    for (const auto& [key, value] : expected.items())
      EXPECT_EQ(FlxG::save.data[key], value) << key << c.kept.dump();
    EXPECT_FALSE(ReplaySettings::forced());
  }
  EXPECT_TRUE(traces.contains("Not restoring botplay: the kept value is not of its type"));
}

}  // namespace
