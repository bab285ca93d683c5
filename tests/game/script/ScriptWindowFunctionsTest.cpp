// The window as scripts move and size it, and its return after the song.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptFixture.h"
#include "app/HeadlessWindow.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// A play whose window sits on a display that begins at x 1920, so a position wrongly taken from 0
// would show up. The display and position are set before start(), which makes 2000, 100 the place
// the runtime finds and later returns to.
struct WindowPlay : ScriptPlay {
  WindowPlay() : ScriptPlay("function start() end") {
    window().setDisplay({1920, 0, 2560, 1440});
    window().setPosition(2000, 100);
    start();
  }
  HeadlessWindow& window() { return dynamic_cast<HeadlessWindow&>(h.app().window()); }
  // Asks through the script's own getters, so these are tested along with the setters. The order
  // of the six values is the order of the expected arrays below.
  ScriptValue geometry() {
    const auto result =
        run("return {getWindowX(), getWindowY(), getWindowWidth(), getWindowHeight(), "
            "getScreenWidth(), getScreenHeight()}");
    // EXPECT and not ASSERT, because googletest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(result.status, 0) << result.error;
    return result.value;
  }
};

// Positions are limited by the current window size: at 1280 x 720 the largest x is 1920 + 2560 -
// 1280 = 3200 and the largest y is 1440 - 720 = 720. Calls in one chunk apply in turn, so moving
// to 3800, 1000 first stops at 3200, 720, and the later 1000 x 600 still fits there. Fractions are
// cut off, and a NaN coordinate leaves the window where it was.
TEST(ScriptWindowFunctions, TheWindowMovesAndResizesWithinItsDisplay) {
  const int w = 1280, h = 720;
  const struct {
    const char* chunk;
    Array expected;  // x, y, width, height, then the display's mode
  } cases[] = {
      {"", {2000, 100, w, h, 2560, 1440}},
      {"resizeWindow(640, 360)", {2000, 100, 640, 360, 2560, 1440}},
      {"setWindowPos(2100.9, 200.9)", {2100, 200, w, h, 2560, 1440}},
      {"setWindowPos(1920, 0)", {1920, 0, w, h, 2560, 1440}},
      // Kept on the display, at least 320 x 180 and at most the display.
      {"setWindowPos(0, 0)", {1920, 0, w, h, 2560, 1440}},
      {"setWindowPos(9000, 9000)", {1920 + 2560 - w, 1440 - h, w, h, 2560, 1440}},
      {"resizeWindow(100, 50)", {2000, 100, 320, 180, 2560, 1440}},
      {"resizeWindow()", {2000, 100, 320, 180, 2560, 1440}},
      {"resizeWindow(5000, 5000)", {1920, 0, 2560, 1440, 2560, 1440}},
      {"setWindowPos(3800, 1000) resizeWindow(1000, 600)", {3200, 720, 1000, 600, 2560, 1440}},
      {"setWindowPos(0/0, 5)", {2000, 100, w, h, 2560, 1440}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chunk);
    // A new play for each case, so no case starts from the geometry another one left.
    WindowPlay p;
    const auto result = p.run(c.chunk);
    ASSERT_EQ(result.status, 0) << result.error;
    // The table holds whole literals, so they are turned into doubles to be compared with the
    // numbers the script returns.
    Array expected;
    for (const auto& v : c.expected) expected.push_back(static_cast<double>(v.whole()));
    EXPECT_EQ(p.geometry(), ScriptValue(expected));
  }
}

// The chunk resizes, moves and resizes again, so the window must return to its state before the
// first change and not to the one before the last.
TEST(ScriptWindowFunctions, TheWindowComesBackWhenTheRuntimeEnds) {
  const struct {
    const char* way;
    std::function<void(WindowPlay&)> end;
  } ways[] = {
      {"song end", [](WindowPlay&) { PlayState::closeLuaModchart(); }},
      {"restart",
       [](WindowPlay&) { PlayState::luaModchart = ModchartState::createModchartState(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    WindowPlay p;
    ASSERT_EQ(p.run("resizeWindow(800, 450) setWindowPos(3000, 500) resizeWindow(900, 500)").status,
              0);
    // Shows that the script really changed the window, without which the checks after the end
    // would prove nothing.
    ASSERT_EQ(p.window().width(), 900);
    way.end(p);
    EXPECT_EQ(p.window().x(), 2000);
    EXPECT_EQ(p.window().y(), 100);
    EXPECT_EQ(p.window().width(), 1280);
    EXPECT_EQ(p.window().height(), 720);
  }
}

// The move comes from outside the script after the start. Putting the starting position back
// unconditionally would give 2000, 100 here.
TEST(ScriptWindowFunctions, AWindowTheScriptLeftAloneIsNotTouched) {
  WindowPlay p;
  p.window().setPosition(2222, 333);
  PlayState::closeLuaModchart();
  EXPECT_EQ(p.window().x(), 2222);
  EXPECT_EQ(p.window().y(), 333);
}

}  // namespace
