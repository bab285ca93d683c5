#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/FlxG.h"
#include "core/FlxSubState.h"
#include "harness/Harness.h"

namespace {

std::vector<std::string> events;

struct Recorder : FlxState {
  std::string name;
  explicit Recorder(std::string n) : name(std::move(n)) {}
  void create() override { events.push_back(name + ".create"); }
  void update(double e) override {
    events.push_back(name + ".update");
    FlxState::update(e);
  }
  void destroy() override {
    events.push_back(name + ".destroy");
    FlxState::destroy();
  }
};

struct Overlay : FlxSubState {
  bool closeOnUpdate = false;
  void create() override { events.push_back("sub.create"); }
  void update(double e) override {
    events.push_back("sub.update");
    if (closeOnUpdate) close();
    FlxSubState::update(e);
  }
};

TEST(StateLifecycle, SwitchIsDeferredToTheNextStep) {
  events.clear();
  Harness h;
  h.start<Recorder>("a");
  EXPECT_EQ(events, (std::vector<std::string>{"a.create"}));
  h.step();
  FlxG::switchState(std::make_shared<Recorder>("b"));
  EXPECT_TRUE(h.is<Recorder>());
  EXPECT_EQ(h.current<Recorder>().name, "a");
  h.step();
  EXPECT_EQ(h.current<Recorder>().name, "b");
  EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.update", "a.destroy", "b.create",
                                              "b.update"}));
}

TEST(StateLifecycle, LastSwitchRequestWins) {
  events.clear();
  Harness h;
  h.start<Recorder>("a");
  FlxG::switchState(std::make_shared<Recorder>("b"));
  FlxG::switchState(std::make_shared<Recorder>("c"));
  h.step();
  EXPECT_EQ(h.current<Recorder>().name, "c");
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.create"), 0);
}

TEST(StateLifecycle, SubStateBlocksParentUpdateUnlessPersistent) {
  events.clear();
  Harness h;
  h.start<Recorder>("a");
  auto sub = std::make_shared<Overlay>();
  h.current<Recorder>().openSubState(sub);
  events.clear();
  h.step();
  // The parent's update ran before the request was processed; the overlay
  // is created and updated in the same step.
  EXPECT_EQ(events, (std::vector<std::string>{"a.update", "sub.create", "sub.update"}));
  events.clear();
  h.step();
  EXPECT_EQ(events, (std::vector<std::string>{"sub.update"}));
  h.current<Recorder>().persistentUpdate = true;
  events.clear();
  h.step();
  EXPECT_EQ(events, (std::vector<std::string>{"a.update", "sub.update"}));
}

TEST(StateLifecycle, SelfClosingSubStateCostsTheParentOneStep) {
  events.clear();
  Harness h;
  h.start<Recorder>("a");
  auto sub = std::make_shared<Overlay>();
  sub->closeOnUpdate = true;
  bool closed = false;
  sub->closeCallback = [&] { closed = true; };
  h.current<Recorder>().openSubState(sub);
  h.step();  // opened, updated, asks to close
  events.clear();
  h.step();  // parent skipped, overlay closed and destroyed
  EXPECT_TRUE(closed);
  EXPECT_TRUE(sub->destroyed());
  EXPECT_EQ(events, (std::vector<std::string>{}));
  h.step();
  EXPECT_EQ(events, (std::vector<std::string>{"a.update"}));
}

// Fixed steps at 60 a second: the accumulator starts one step full and holds
// at most 2000/60 - 1 ms, so short frames still step at first and slow
// frames never catch up.
TEST(StateLifecycle, FixedTimestepStepsFromAFullAccumulatorWithoutCatchingUp) {
  struct Case {
    double frameSeconds;
    int frames;
    std::vector<int> updatesAfterEachFrame;
  };
  const Case cases[] = {
      {0.016, 2, {1, 2}},        // a first frame short of a step still steps
      {0.008, 4, {1, 1, 2, 2}},  // half-length frames: every other one steps
      {0.050, 3, {1, 2, 3}},     // slow frames: one step each, no catch-up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameSeconds);
    events.clear();
    Harness::Options options;
    options.framerate = 60;
    options.frameSeconds = c.frameSeconds;
    options.fixedTimestep = true;
    Harness h(options);
    h.start<Recorder>("a");
    std::vector<int> counts;
    for (int i = 0; i < c.frames; ++i) {
      h.step();
      counts.push_back(static_cast<int>(std::count(events.begin(), events.end(), "a.update")));
    }
    EXPECT_EQ(counts, c.updatesAfterEachFrame);
  }
}

}  // namespace
