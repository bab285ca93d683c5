/*
 * Covers the engine core in small scenes: group slots, substates over their parent, URL opening,
 * fatal errors and the exit of an application. The substate tests run on a Harness, whose step
 * also draws; Painter members add their names to one shared list, which has to be cleared before
 * the step being measured. The exit test builds its own Application instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "app/Application.h"
#include "app/Fatal.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "core/FlxObject.h"
#include "core/FlxState.h"
#include "core/FlxSubState.h"
#include "harness/Harness.h"
#include "util/UrlOpener.h"

namespace {

TEST(FlxGroup, AddFillsTheFirstEmptySlotAndRemoveMaySplice) {
  FlxGroup g;
  auto a = std::make_shared<FlxObject>(), b = std::make_shared<FlxObject>(),
       c = std::make_shared<FlxObject>(), d = std::make_shared<FlxObject>();
  g.add(a);
  g.add(b);
  g.add(c);
  g.add(b);  // already a member
  EXPECT_EQ(g.length(), 3);
  // Plain removal leaves a null hole, so the other indexes hold: [null, b, c]. The next add gives
  // [d, b, c], and the splicing removal of b closes up to [d, c].
  g.remove(a);
  EXPECT_EQ(g.length(), 3);
  EXPECT_EQ(g.members[0], nullptr);
  EXPECT_FALSE(a->destroyed());  // removing never destroys
  g.add(d);
  EXPECT_EQ(g.members[0], d);
  g.remove(b, true);
  EXPECT_EQ(g.length(), 2);
  EXPECT_EQ(g.members[1], c);
  int visited = 0;
  g.forEach([&](const FlxBasicPtr&) { ++visited; });
  EXPECT_EQ(visited, 2);

  FlxGroup capped(2);
  capped.add(a);
  capped.add(b);
  // Over the maximum of 2, add is ignored without an error.
  capped.add(c);
  EXPECT_EQ(capped.length(), 2);
  EXPECT_EQ(capped.countLiving(), 2);
  // A killed member keeps its slot, which makes it the one offered for reuse.
  b->kill();
  EXPECT_EQ(capped.countDead(), 1);
  EXPECT_EQ(capped.getFirstAvailable(), b);
}

std::vector<std::string> drawn;
struct Painter : FlxBasic {
  std::string name;
  explicit Painter(std::string n) : name(std::move(n)) {}
  void draw() override { drawn.push_back(name); }
};
struct Screen : FlxState {
  void create() override { add(std::make_shared<Painter>("screen")); }
};
struct Overlay : FlxSubState {
  void create() override { add(std::make_shared<Painter>("overlay")); }
};

TEST(SubState, PersistentDrawKeepsTheParentBelowTheOverlay) {
  Harness h;
  h.start<Screen>();
  h.current<Screen>().openSubState(std::make_shared<Overlay>());
  drawn.clear();
  h.step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"screen", "overlay"}));
  // Takes effect with the overlay already open, at the next draw.
  h.current<Screen>().persistentDraw = false;
  drawn.clear();
  h.step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"overlay"}));
}

TEST(SubState, OpenAndCloseCallbacksInOrder) {
  Harness h;
  h.start<Screen>();
  std::vector<std::string> order;
  auto sub = std::make_shared<Overlay>();
  sub->openCallback = [&] { order.push_back("open"); };
  sub->closeCallback = [&] { order.push_back("close"); };
  auto& screen = h.current<Screen>();
  screen.openSubState(sub);
  // A step between the requests lets the opening finish before the closing is asked for.
  h.step();
  screen.closeSubState();
  h.step();
  EXPECT_EQ(order, (std::vector<std::string>{"open", "close"}));
  // The test's own pointer keeps sub readable after the screen has let go of it. Closing destroys
  // a substate, unlike removal from a group.
  EXPECT_TRUE(sub->destroyed());
  EXPECT_EQ(screen.subState, nullptr);
}

TEST(FlxG, OpenUrlPutsAWebSchemeInFront) {
  std::vector<std::string> opened;
  // Returns the opener it replaces, which is put back below because this lambda refers to a local
  // list.
  auto previous = vexa::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(FlxG::openURL("https://example.org"));
  FlxG::openURL("example.org/page");
  // The scheme is matched in lower case only, so this counts as a bare address and gets a prefix
  // too.
  FlxG::openURL("HTTP://example.org");
  vexa::setUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(FlxG::openURL("https://example.org"));
  vexa::setUrlOpener(previous);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "http://example.org/page",
                                              "http://HTTP://example.org"}));
}

TEST(Fatal, HarnessTurnsItIntoAnException) {
  Harness h;
  EXPECT_THROW(vexa::fatalError("Missing library: week9"), std::runtime_error);
}

TEST(FatalDeathTest, MessageToStderrAndExitCode255) {
  // Runs in a child process, so the exit does not end the test runner. No Harness is alive here to
  // turn the error into an exception.
  EXPECT_EXIT(vexa::fatalError("Missing library: week9"), testing::ExitedWithCode(255),
              "Uncaught error: Missing library: week9");
}

TEST(Application, ExitRunsListenersAndFlushesBoundSlots) {
  testing_support::TempDir dir("vexa-exit");
  FlxSave::setStorageRoot(dir.path());
  std::vector<int> codes;
  {
    Application app(true);
    WindowAttributes attributes;
    app.createWindow(attributes);
    app.onExit.push_back([&](int code) { codes.push_back(code); });
    FlxSave slot;
    ASSERT_TRUE(slot.bind("save", "vexa"));
    slot.data["volume"] = 0.5;
    // Asked for before exec, so the loop has to remember the request and return its code.
    app.quit(3);
    EXPECT_EQ(app.exec(), 3);
    // Nothing here flushes the slot, so the file can only come from the exit path.
    EXPECT_TRUE(std::filesystem::exists(slot.filePath()));
  }
  FlxSave::setStorageRoot(std::nullopt);
  // Read after the application is destroyed, so a second call of the listener would show up as
  // well.
  EXPECT_EQ(codes, (std::vector<int>{3}));
}

}  // namespace
