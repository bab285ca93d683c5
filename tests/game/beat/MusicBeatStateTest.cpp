/*
 * Runs screens and overlays in a harness at chosen song positions and checks the step and beat
 * they derive, the hooks they fire, and the other duties of the base screen: the rainbow frame
 * counter, the saved frame cap, a transition trace and opening links. The hooks append to one
 * shared list, so their order across screen and overlay can be compared. Tests that look at the
 * frame counter or cap attach a CounterMain before the screen starts, because the screen reaches
 * it through the display root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beat/Conductor.h"
#include "beat/MusicBeatState.h"
#include "beat/MusicBeatSubstate.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "shell/Main.h"
#include "util/UrlOpener.h"

namespace {

using Json = nlohmann::ordered_json;

// What the hooks saw: "step N" and "beat B".
std::vector<std::string> hooks;

// Each override records before it calls the base, so anything the base hook fires in turn is
// listed after it.
struct BeatScreen : MusicBeatState {
  void stepHit() override {
    hooks.push_back("step " + std::to_string(curStep));
    MusicBeatState::stepHit();
  }
  void beatHit() override {
    hooks.push_back("beat " + std::to_string(curBeat));
    MusicBeatState::beatHit();
  }
};

// Records beats only, so an overlay's steps leave no trace in the list.
struct BeatOverlay : MusicBeatSubstate {
  void beatHit() override {
    hooks.push_back("overlay beat " + std::to_string(curBeat));
    MusicBeatSubstate::beatHit();
  }
};

// A root object with a frame-rate counter that never starts a game of its
// own.
struct CounterMain : Main {
  // White at first, the colour the rainbow tests expect until the first change.
  CounterMain() { fpsCounter = std::make_shared<FPS>(10, 3, 0xFFFFFF); }
  void onAddedToStage() override {}
  std::uint32_t color() const { return fpsCounter->textColor(); }
};

class MusicBeatTest : public ::testing::Test {
 protected:
  // The colour index is static and survives a change of screen; without the reset the rainbow test
  // would not begin at its first colour.
  void SetUp() override {
    hooks.clear();
    FlxG::save.data = Json::object();
    Conductor::changeBPM(100);
    Conductor::bpmChangeMap.clear();
    Conductor::songPosition = 0;
    MusicBeatState::currentColor = 0;
  }
  void TearDown() override { Conductor::songPosition = 0; }
};

// Sets the song position and runs one update.
void at(Harness& h, double position) {
  Conductor::songPosition = position;
  h.step();
}

// Puts a recording Main where the game looks for it: the display root's
// first child.
std::shared_ptr<CounterMain> attachMain(Harness& h) {
  auto main = std::make_shared<CounterMain>();
  h.app().root()->addChild(main);
  return main;
}

TEST_F(MusicBeatTest, StepsAndHooksFollowTheSongPosition) {
  struct Case {
    const char* name;
    std::vector<double> positions;
    int curStep;
    int curBeat;
    std::vector<std::string> hooks;
  };
  // Steps are the position over 150 ms, rounded down, and every fourth is a beat. 1500 is step 10
  // and 1950 is step 13: steps 11 and 12 were never seen, so the beat at 12 does not fire, though
  // curBeat is 3. Hooks need a step above 0, which is why the return to 0 and the countdown are
  // silent.
  const std::vector<Case> cases = {
      {"just before a step", {149}, 0, 0, {}},
      {"first step", {149, 150}, 1, 0, {"step 1"}},
      {"fourth step is a beat", {600}, 4, 1, {"step 4", "beat 1"}},
      {"same step fires once", {150, 151, 299}, 1, 0, {"step 1"}},
      {"countdown fires nothing", {-5000, -2000, -1}, -1, -1, {}},
      {"back to step 0 fires nothing", {300, 0}, 0, 0, {"step 2"}},
      {"skipped beat is not caught up", {1500, 1950}, 13, 3, {"step 10", "step 13"}},
      {"going back fires the new step",
       {6000, 1200},
       8,
       2,
       {"step 40", "beat 10", "step 8", "beat 2"}},
  };
  for (const auto& c : cases) {
    hooks.clear();
    Harness h;
    h.start<BeatScreen>();
    // One update for each position, so whatever lies between two positions is skipped as after a
    // slow frame.
    for (double p : c.positions) at(h, p);
    auto& s = h.current<BeatScreen>();
    EXPECT_EQ(s.curStep, c.curStep) << c.name;
    EXPECT_EQ(s.curBeat, c.curBeat) << c.name;
    // On a screen lastBeat follows the step, not the beat: at 600 ms it is 4 while curBeat is 1.
    EXPECT_EQ(s.lastBeat, c.curStep) << c.name;
    EXPECT_EQ(hooks, c.hooks) << c.name;
  }
}

TEST_F(MusicBeatTest, CountdownStepIsNegative) {
  Harness h;
  h.start<BeatScreen>();
  at(h, -5000);
  // Rounded down, not toward zero: -5000 / 150 = -33.3 gives -34, and -34 / 4 = -8.5 gives -9.
  EXPECT_EQ(h.current<BeatScreen>().curStep, -34);
  EXPECT_EQ(h.current<BeatScreen>().curBeat, -9);
  EXPECT_TRUE(hooks.empty());
}

TEST_F(MusicBeatTest, TempoMapEntryTakesEffectAtItsTimeOnScreensAfterItOnOverlays) {
  Harness h;
  Conductor::changeBPM(150);  // stepCrochet 100
  Conductor::bpmChangeMap = {{16, 2400, 150}};
  struct Case {
    double position;
    int screenStep;
    int overlayStep;
  };
  // Before the entry both count from 0: 2399 / 100 is step 23. At exactly 2400 the screen already
  // counts from the entry's step 16, while the overlay wants a position past it and still has 2400
  // / 100 = 24. At 2500 both give 16 + 1 = 17.
  const std::vector<Case> cases = {
      {2399, 23, 23},
      {2400, 16, 24},
      {2500, 17, 17},
      {100, 1, 1},
  };
  h.start<BeatScreen>();
  auto& screen = h.current<BeatScreen>();
  // Without it the screen would stand still under the open overlay and keep its old step.
  screen.persistentUpdate = true;
  auto overlay = std::make_shared<BeatOverlay>();
  screen.openSubState(overlay);
  for (const auto& c : cases) {
    at(h, c.position);
    EXPECT_EQ(screen.curStep, c.screenStep) << c.position;
    EXPECT_EQ(overlay->curStep, c.overlayStep) << c.position;
    EXPECT_EQ(overlay->curBeat, c.overlayStep / 4) << c.position;
  }
  // Unlike a screen's, an overlay's lastBeat does not follow the step.
  EXPECT_EQ(overlay->lastBeat, 0);
}

TEST_F(MusicBeatTest, LaterQualifyingEntryWins) {
  Harness h;
  Conductor::changeBPM(120);  // stepCrochet 125
  Conductor::bpmChangeMap = {{16, 2400, 150}, {48, 5600, 120}};
  h.start<BeatScreen>();
  at(h, 5600 + 250);
  // Both entries lie before 5850, and the later one counts: 48 + 250 / 125 = 50. The first would
  // give 16 + 3450 / 125, cut to 43.
  EXPECT_EQ(h.current<BeatScreen>().curStep, 50);
  at(h, 5000);
  // The step length is that of the current 120 bpm, not of the entry's 150, which would give 16 +
  // 26.
  EXPECT_EQ(h.current<BeatScreen>().curStep, 16 + 20);  // (5000 - 2400) / 125
}

TEST_F(MusicBeatTest, OverlayFiresStepAndBeatHooks) {
  Harness h;
  h.start<BeatScreen>();
  auto overlay = std::make_shared<BeatOverlay>();
  h.current<BeatScreen>().openSubState(overlay);
  // Lets the overlay open before the list is cleared, so that only the positions below are
  // recorded.
  h.step();
  hooks.clear();
  // These are steps 1, 3, 4, 4 and -4. Beat 1 fires once, at 600; 601 is still the same step, and
  // -4 is a multiple of four but not above 0. The screen below adds nothing, as it does not update
  // under the overlay.
  for (double p : {150.0, 450.0, 600.0, 601.0, -600.0}) at(h, p);
  EXPECT_EQ(overlay->curStep, -4);
  EXPECT_EQ(hooks, (std::vector<std::string>{"overlay beat 1"}));
}

TEST_F(MusicBeatTest, RainbowColourChangesOnEverySeventhUpdateAndCyclesAcrossScreens) {
  Harness h;
  auto main = attachMain(h);
  const std::vector<std::uint32_t> rainbow = {0xFF9400D3, 0xFF4B0082, 0xFF0000FF, 0xFF00FF00,
                                              0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000};
  FlxG::save.data["fpsRain"] = true;
  h.start<BeatScreen>();
  EXPECT_EQ(h.current<BeatScreen>().array, rainbow);
  // Two rounds: each colour holds for six updates and changes on the seventh.
  for (int change = 0; change < 16; ++change) {
    // The colour of the change before, or white ahead of the first. The mask drops the alpha byte,
    // which the counter's colour does not have.
    std::uint32_t before = change == 0 ? 0xFFFFFF : rainbow[(change - 1) % 7] & 0xFFFFFF;
    h.step(6);
    EXPECT_EQ(main->color(), before) << change;
    h.step();
    EXPECT_EQ(main->color(), rainbow[change % 7] & 0xFFFFFF) << change;
  }
  // A new screen restarts the skip count but not the colour index.
  FlxG::switchState(std::make_shared<BeatScreen>());
  // The last of the 16 changes had index 15, and 15 % 7 = 1, so that colour must hold for six more
  // updates before index 2 follows.
  h.step(6);
  EXPECT_EQ(main->color(), rainbow[1] & 0xFFFFFF);
  h.step();
  EXPECT_EQ(main->color(), rainbow[2] & 0xFFFFFF);
}

TEST_F(MusicBeatTest, TurningTheRainbowOnChangesTheColourAtOnce) {
  Harness h;
  auto main = attachMain(h);
  h.start<BeatScreen>();
  // Updates with the option off still count toward the skip, so the first one with it on changes
  // the colour. The index has not moved meanwhile, which makes it the first colour.
  h.step(20);
  EXPECT_EQ(main->color(), 0xFFFFFFu);
  FlxG::save.data["fpsRain"] = true;
  h.step();
  EXPECT_EQ(main->color(), 0x9400D3u);
  // Turning it off leaves the colour where it was.
  FlxG::save.data["fpsRain"] = false;
  h.step(20);
  EXPECT_EQ(main->color(), 0x9400D3u);
}

TEST_F(MusicBeatTest, SavedCapRules) {
  struct Case {
    Json saved;  // null: absent
    double afterCreate;
    double afterUpdate;  // after the cap was moved to 100 by hand
  };
  // Two rules meet here: the start of a screen applies a saved cap, and each update puts it back
  // if it has drifted. 144 therefore returns after the change to 100, while 300 is applied once
  // and then left alone.
  const std::vector<Case> cases = {
      {144, 144, 144}, {290, 290, 290},
      {300, 300, 100},                       // create applies it, the update sync never does
      {60, 60, 60},    {nullptr, 120, 100},  // nothing saved: the game's own rate stays
      {0, 120, 100},                         // a cap of 0 would unpace the loop
  };
  for (const auto& c : cases) {
    FlxG::save.data = Json::object();
    if (!c.saved.is_null()) FlxG::save.data["fpsCap"] = c.saved;
    Harness h;
    // Attached before the start, because the cap is applied while the screen is created.
    auto main = attachMain(h);
    h.start<BeatScreen>();
    EXPECT_EQ(main->getFPSCap(), c.afterCreate) << c.saved.dump();
    main->setFPSCap(100);
    h.step();
    EXPECT_EQ(main->getFPSCap(), c.afterUpdate) << c.saved.dump();
  }
}

TEST_F(MusicBeatTest, CreateTracesTheInTransitionRegion) {
  {
    // The inner scope ends this harness before the second one is made.
    Harness h;
    auto in = std::make_shared<TransitionData>();
    in->region = FlxRect(-200, -200, 1680, 1120.5);
    // The screen takes its transition as a constructor argument, so it is made by a function.
    h.startWith([in] { return std::make_shared<MusicBeatState>(in); });
    EXPECT_TRUE(h.traced("reg (x: -200 | y: -200 | w: 1680 | h: 1120.5)"));
  }

  Harness plain;
  plain.start<MusicBeatState>();
  EXPECT_FALSE(plain.traced("reg "));
}

TEST_F(MusicBeatTest, FancyOpenUrlAddsHttpToLinksWithoutAWebScheme) {
  std::vector<std::string> opened;
  // The replacement only notes the address and reports success, so no browser opens during the
  // test.
  auto previous = vexa::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The scheme must match in lower case and at the very start: capitals or a leading space get the
  // prefix too. Otherwise the text reaches the opener unchanged, spaces and semicolons included.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://example.org/a?b=c", "https://example.org/a?b=c"},
      {"http://example.org", "http://example.org"},
      {"example.org", "http://example.org"},
      {"HTTPS://example.org", "http://HTTPS://example.org"},
      {"ftp://example.org", "http://ftp://example.org"},
      {" https://example.org", "http:// https://example.org"},
      {"x; rm -rf ~", "http://x; rm -rf ~"},
  };
  MusicBeatState screen;
  for (const auto& [link, expected] : cases) screen.fancyOpenURL(link);
  // Put back before the assertion, which returns from the test when it fails and would leave an
  // opener that refers to the destroyed list.
  vexa::setUrlOpener(previous);
  ASSERT_EQ(opened.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(opened[i], cases[i].second);
}

TEST(MainLookup, NoMainWhenTheFirstChildIsSomethingElse) {
  Harness h;
  h.start<MusicBeatState>();
  EXPECT_EQ(Main::current(), nullptr);
  FlxG::save.data["fpsRain"] = true;
  // Ten updates pass the seventh, where the colour would change.
  h.step(10);  // nothing to colour, nothing breaks
}

}  // namespace
