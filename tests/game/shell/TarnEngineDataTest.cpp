/*
 * Runs TarnEngineData::initSave against save objects of different content and checks what it
 * stores and what it applies. Each test writes JSON into the shared FlxG::save.data, calls
 * initSave, then reads back the JSON and, in most tests, the settings pushed into the running
 * game: Main::watermarks, the stage's frame rate and Conductor::safeFrames. The fixture starts a
 * game first, so there is a stage and a Main to receive them. Save data and player settings are
 * static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "app/Stage.h"
#include "beat/Conductor.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "shell/Main.h"
#include "shell/TarnEngineData.h"

using Json = nlohmann::ordered_json;

namespace {

// A Main under the display root that starts no game of its own.
struct IdleMain : Main {
  void onAddedToStage() override {}
};

class TarnEngineDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The display root's first child, where the game looks for Main.
    h.app().root()->addChild(std::make_shared<IdleMain>());
    h.start<FlxState>();
    PlayerSettings::reset();
    PlayerSettings::init();
    FlxG::save.data = Json::object();
    // Starts false so that the fresh-slot test can see the default of true arrive here.
    Main::watermarks = false;
  }
  void TearDown() override {
    PlayerSettings::reset();
    FlxG::save.data = Json::object();
    Conductor::recalculateTimings();  // back to the start-up hit window
  }
  Json& data() { return FlxG::save.data; }
  Harness h;
};

TEST_F(TarnEngineDataTest, AFreshSlotGetsEveryDefault) {
  // 60 differs from the default cap of 120, so the frame rate check below proves that the cap was
  // applied.
  h.app().stage().setFrameRate(60);
  TarnEngineData::initSave();
  const Json expected = Json::parse(R"({
    "newInput": true, "downscroll": false, "dfjk": false, "accuracyDisplay": true, "offset": 0,
    "songPosition": false, "fps": false, "changedHitX": -1, "changedHitY": -1,
    "changedHit": false, "fpsRain": false, "fpsCap": 120, "scrollSpeed": 1, "npsDisplay": false,
    "frames": 10, "accuracyMod": 1, "watermark": true, "ghost": true, "distractions": true,
    "flashing": true, "resetButton": false, "botplay": false, "cpuStrums": false,
    "strumline": false, "customStrumLine": 0,
    "upBind": "W", "downBind": "S", "leftBind": "A", "rightBind": "D", "killBind": "R"})");
  // ordered_json compares objects as sequences, so the order in which the keys are written counts
  // too. Numbers compare by value, 10 equal to 10.0, which is why the integer type is checked
  // separately.
  EXPECT_EQ(data(), expected);
  // Numeric defaults are integers.
  for (const char* key : {"offset", "fpsCap", "scrollSpeed", "frames", "accuracyMod",
                          "customStrumLine", "changedHitX"})
    EXPECT_TRUE(data()[key].is_number_integer()) << key;
  EXPECT_TRUE(Main::watermarks);
  EXPECT_EQ(h.app().stage().frameRate(), 120);
  EXPECT_EQ(Conductor::safeFrames, 10);

  // A second call finds every key stored and must change nothing.
  const Json once = data();
  TarnEngineData::initSave();
  EXPECT_EQ(data(), once);
}

TEST_F(TarnEngineDataTest, StoredValuesKeepTheirTypes) {
  data() = Json::parse(R"({"offset": 12.5, "scrollSpeed": 2.3, "frames": 4, "downscroll": true,
                           "ghost": "yes", "botplay": null, "watermark": false, "upBind": "UP"})");
  TarnEngineData::initSave();
  EXPECT_TRUE(data()["offset"].is_number_float());
  EXPECT_EQ(data()["offset"], 12.5);
  EXPECT_EQ(data()["scrollSpeed"], 2.3);
  EXPECT_EQ(data()["frames"], 4);
  EXPECT_EQ(data()["downscroll"], true);
  EXPECT_EQ(data()["ghost"], "yes");    // an odd type stays
  EXPECT_EQ(data()["botplay"], false);  // null counts as absent
  EXPECT_EQ(data()["upBind"], "UP");
  EXPECT_EQ(data()["downBind"], "S");
  // SetUp left the flag false; the default of true would have raised it.
  EXPECT_FALSE(Main::watermarks);
  EXPECT_EQ(Conductor::safeFrames, 4);
}

// Caps from 60 to 290 inclusive are kept, fractions too. Anything else, including a boolean or a
// string, becomes 120 and is not clamped to the nearer limit: 1000 gives 120, not 290.
TEST_F(TarnEngineDataTest, TheFrameRateCapTable) {
  struct Case {
    Json stored;
    Json kept;
    double applied;
  };
  const Case cases[] = {
      {60, 60, 60},      {59, 120, 120},     {290, 290, 290},       {291, 120, 120},
      {285, 285, 285},   {286, 286, 286},    {144.5, 144.5, 144.5}, {59.9, 120, 120},
      {false, 120, 120}, {"fast", 120, 120}, {-30, 120, 120},       {1000, 120, 120},
  };
  for (const auto& c : cases) {
    data() = Json::object();
    data()["fpsCap"] = c.stored;
    // 33 is no case's result, so a match can come only from initSave.
    h.app().stage().setFrameRate(33);
    TarnEngineData::initSave();
    EXPECT_EQ(data()["fpsCap"], c.kept) << c.stored;
    EXPECT_EQ(h.app().stage().frameRate(), c.applied) << c.stored;
  }
}

// The changedHit flag decides about the pair. When it is stored as true, missing positions stay
// missing; when it is absent, even the stored 300 and 200 are overwritten with -1.
TEST_F(TarnEngineDataTest, HitPositionDefaultsOnlyWithTheFlag) {
  data()["changedHit"] = true;
  TarnEngineData::initSave();
  EXPECT_FALSE(data().contains("changedHitX"));
  EXPECT_FALSE(data().contains("changedHitY"));

  data() = Json::parse(R"({"changedHitX": 300, "changedHitY": 200})");
  TarnEngineData::initSave();
  EXPECT_EQ(data()["changedHitX"], -1);
  EXPECT_EQ(data()["changedHitY"], -1);
  EXPECT_EQ(data()["changedHit"], false);
}

}  // namespace
