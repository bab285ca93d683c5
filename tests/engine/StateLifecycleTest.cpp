#include <gtest/gtest.h>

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

}  // namespace
