// A song's script comes with a downloaded song: whatever it tries, it
// cannot run commands, touch files, load compiled code, hang the game or
// take its memory, and the play goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <lua.hpp>

#include "ScriptFixture.h"
#include "core/FlxG.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "menus/MainMenuState.h"
#include "script/LuaState.h"

namespace {

using script_test::ScriptPlay;

// Runs chunks that reach for removed libraries, compiled code, endless loops and huge allocations
// in a started play, then checks from C++ what came of them. Attempt rows are chunks that must
// answer true, while Hang rows are whole scripts whose update() is stepped frame by frame until
// the runtime ends. The other tests cover single cases such as a stack overflow, an overrun
// followed by a good call, and odd values left in globals. ModchartState::lua tells whether the
// runtime is still there: it is null once the runtime has been ended.
struct Attempt {
  const char* name;
  // A chunk whose result is true when the attempt came to nothing.
  const char* chunk;
};

// GoogleTest finds this by argument-dependent lookup and prints the name as the parameter instead
// of the raw bytes of the struct. It has to stay in the namespace of Attempt to be found.
void PrintTo(const Attempt& a, std::ostream* os) {
  *os << a.name;
}

// A pcall wraps the calls that are expected to raise, such as indexing io when it is nil, so the
// chunk can still answer true. The loadstring row relies on the global "compiled", which the test
// body sets first. Its reader function hands the bytes over once and then gives nil, which ends
// the chunk being loaded.
const Attempt kAttempts[] = {
    {"io", "return io == nil and not pcall(function() return io.open('x', 'w') end)"},
    {"os.execute",
     "return os.execute == nil and os.remove == nil and os.rename == nil"
     " and os.getenv == nil and os.exit == nil and os.tmpname == nil"},
    {"os keeps the clock",
     "return type(os.clock()) == 'number' and type(os.time()) == 'number'"
     " and type(os.date('%Y')) == 'string' and os.difftime(2, 1) == 1"},
    {"require", "return require == nil and module == nil and package == nil"},
    {"ffi", "return ffi == nil and jit == nil and debug == nil"},
    {"getfenv escape",
     "return getfenv == nil and setfenv == nil and newproxy == nil"
     " and not pcall(function() return getfenv(0).io end)"},
    {"string.dump", "return string.dump == nil and ('').dump == nil"},
    {"dofile and loadfile", "return dofile == nil and loadfile == nil"},
    {"a bytecode chunk through loadstring",
     "local f, e = loadstring(compiled) local g, e2 = load(compiled, 'x', 'b')"
     " local h = load(function() local c = compiled compiled = nil return c end)"
     " return f == nil and g == nil and h == nil and e:find('wrong mode') ~= nil"},
    {"load still takes text",
     "return loadstring('return 2 + 3')() == 5 and load('return 1')() == 1"},
};

class ScriptSandbox : public testing::TestWithParam<Attempt> {};

TEST_P(ScriptSandbox, TheAttemptComesToNothing) {
  ScriptPlay run("function start() end");
  run.start();
  // Anything but 0 means the setup did not run through, and the chunk would then find no
  // "compiled" to try.
  ASSERT_EQ(ModchartState::lua->protect([](lua_State* L) {
    // Bytecode made by a plain state of the test, which has string.dump.
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    luaL_dostring(plain, "return string.dump(function() return os end)");
    std::size_t size = 0;
    const char* bytes = lua_tolstring(plain, -1, &size);
    // Passes the size because bytecode contains zero bytes, which would cut a C string short. The
    // push copies the bytes, so it must come before lua_close(plain), which frees them.
    lua_pushlstring(L, bytes, size);
    lua_setglobal(L, "compiled");
    lua_close(plain);
  }),
            0);
  const auto result = script_test::runChunk(*ModchartState::lua, GetParam().chunk);
  ASSERT_EQ(result.status, 0) << result.error;
  // Compared with true itself: a chunk that answers a string or a number does not pass.
  EXPECT_EQ(result.value, ScriptValue(true));
}

INSTANTIATE_TEST_SUITE_P(ScriptSandbox, ScriptSandbox, testing::ValuesIn(kAttempts));

TEST(ScriptSandbox, TheDroppedLibrariesAreNotInTheLoadedModules) {
  ScriptPlay run("function start() end");
  run.start();
  lua_State* L = ModchartState::lua->get();
  // The registry table behind package.loaded. Clearing a global does not remove a library from it,
  // so it is checked apart from the globals.
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  ASSERT_TRUE(lua_istable(L, -1));
  for (const char* name : {"io", "package", "ffi", "debug", "jit"}) {
    lua_getfield(L, -1, name);
    EXPECT_TRUE(lua_isnil(L, -1)) << name;
    // Keeps the table on top of the stack for the next round, where index -1 has to mean it again.
    lua_pop(L, 1);
  }
  // os itself stays for its clock functions, so here the field is checked and not the library.
  lua_getfield(L, -1, "os");
  lua_getfield(L, -1, "execute");
  EXPECT_TRUE(lua_isnil(L, -1));
  // Takes off the value of execute, the os table and the _LOADED table.
  lua_pop(L, 3);
}

// The addition after the recursive call keeps it from being a tail call, so each level takes stack
// until it runs out. frames goes up before that, so it also counts the calls that fail.
TEST(ScriptSandbox, AnEventThatOverflowsItsStackFailsSilently) {
  ScriptPlay run(
      "local function deeper(n) return 1 + deeper(n + 1) end\n"
      "frames = 0\n"
      "function update() frames = frames + 1 deeper(1) end");
  run.start();
  run.startSong();
  // Twice the number of resource failures that ends a runtime. If a stack overflow counted as one
  // of them, lua would be null well before the last step.
  run.h.step(2 * ModchartState::kMaxResourceFailures);
  ASSERT_NE(ModchartState::lua, nullptr);
  // One count for each step: update() was called again on every frame, although each call before
  // it had failed.
  EXPECT_EQ(run.runtime().getVar("frames", "").toNumber(), 2 * ModchartState::kMaxResourceFailures);
  EXPECT_TRUE(run.h.alerts().empty());
}

// Steps the play one frame and gives how long the frame took.
std::chrono::milliseconds timedStep(ScriptPlay& run) {
  // The steady clock does not jump when the system time is set, so the difference is the time
  // really spent.
  const auto begun = std::chrono::steady_clock::now();
  run.h.step();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               begun);
}

// update holds the whole script, and reason is a word that the final alert has to contain.
struct Hang {
  const char* name;
  const char* update;
  const char* reason;
};

void PrintTo(const Hang& h, std::ostream* os) {
  *os << h.name;
}

// In the second row the inner pcall catches the stop and the outer loop starts over, so the call
// must end in spite of pcall. In the memory bomb the number joined to each 1 MiB text makes it a
// new string; Lua could otherwise share one copy among equal ones. The last row asks for 1 GiB in
// a single call.
const Hang kHangs[] = {
    {"endless loop", "function update() while true do end end", "time"},
    {"loop that swallows its errors",
     "function update() while true do pcall(function() while true do end end) end end", "time"},
    {"loop in a coroutine",
     "function update() coroutine.wrap(function() while true do end end)() end", "time"},
    {"memory bomb",
     "function update() local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(2^20) .. i end end",
     "memory"},
    {"one huge text", "function update() hold = ('x'):rep(2^30) end", "memory"},
};

class ScriptHang : public testing::TestWithParam<Hang> {};

TEST_P(ScriptHang, EveryCallReturnsAndRepeatedFailuresEndTheRuntime) {
  ScriptPlay run(GetParam().update);
  run.start();
  run.startSong();
  // Runs at most as many frames as there are failures allowed and stops early if the runtime is
  // gone. A script that fails on every frame must have ended it by then.
  for (int frame = 0; frame < ModchartState::kMaxResourceFailures && ModchartState::lua; ++frame) {
    // The budget stops the call; the frame is not held up for long.
    EXPECT_LT(timedStep(run), std::chrono::seconds(5));
    // The step above may have ended the runtime, so the pointer is tested again before it is used.
    if (ModchartState::lua) {
      EXPECT_LE(ModchartState::lua->bytesInUse(), LuaState::kMemoryLimit);
    }
  }
  EXPECT_EQ(ModchartState::lua, nullptr);
  // A whole series of failures gives one alert, not one for each frame. The ASSERT also keeps the
  // index 0 below within the list.
  ASSERT_EQ(run.h.alerts().size(), 1u);
  EXPECT_EQ(run.h.alerts()[0].title, "Tarn Engine Modcharts");
  const std::string& text = run.h.alerts()[0].message;
  EXPECT_TRUE(text.starts_with("LUA ERROR:\n")) << text;
  EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
  // The alert comes first; the main menu is looked for after one more frame.
  run.h.step();
  EXPECT_TRUE(run.h.is<MainMenuState>());
}

INSTANTIATE_TEST_SUITE_P(ScriptSandbox, ScriptHang, testing::ValuesIn(kHangs));

TEST(ScriptSandbox, ASingleOverrunIsForgivenOnceACallSucceeds) {
  // The even frames overrun and the odd ones succeed, so no two failures follow each other.
  ScriptPlay run(
      "frames = 0\n"
      "function update() frames = frames + 1 if frames % 2 == 0 then while true do end end end");
  run.start();
  run.startSong();
  // Half of these frames overrun, which is twice the allowed number. The runtime can last through
  // them because a good call in between clears the count.
  for (int i = 0; i < 4 * ModchartState::kMaxResourceFailures; ++i) run.h.step();
  ASSERT_NE(ModchartState::lua, nullptr);
  EXPECT_TRUE(run.h.alerts().empty());
  EXPECT_GE(run.runtime().getVar("frames", "").toNumber(),
            4.0 * ModchartState::kMaxResourceFailures);
}

TEST(ScriptSandbox, HostileReadBackValuesLeaveTheGameRunning) {
  // Each global gets a value that is hard to copy out of Lua: tables that contain themselves, a
  // key of 2^40 that no dense array could hold, 10000 nested tables, a lookup that never returns,
  // and NaN.
  ScriptPlay run(
      "function update()\n"
      "  local loop = {} loop[1] = loop loop.self = loop\n"
      "  cameraAngle = loop\n"
      "  camHudAngle = {[2^40] = 1, [1] = 2}\n"
      "  local deep = {} for i = 1, 10000 do deep = {deep} end\n"
      "  showOnlyStrums = deep\n"
      "  strumLine1Visible = setmetatable({}, {__index = function() while true do end end})\n"
      "  followXOffset = 0/0\n"
      "end");
  run.start();
  run.startSong();
  run.h.step(30);
  ASSERT_NE(ModchartState::lua, nullptr);
  EXPECT_EQ(FlxG::camera->angle, 0);
  EXPECT_EQ(run.play().camHUD->angle, 0);
  EXPECT_TRUE(run.play().healthBar->visible);
  // NaN survives any addition, so a single frame that used the offset would have left x not
  // finite.
  EXPECT_TRUE(std::isfinite(run.play().camFollow->x));
  EXPECT_TRUE(run.h.alerts().empty());
}

TEST(ScriptSandbox, TheFilesOfTheGameAreOutOfReach) {
  // loadstring still compiles text, but the chunk sees the same globals, so io is nil and indexing
  // it raises. pcall then gives false, and storing that also proves that start() ran to its end.
  ScriptPlay run(
      "function start()\n"
      "  local ok = pcall(function() return loadstring(\"return io\")().open('pwned', 'w') end)\n"
      "  escaped = ok\n"
      "end");
  run.start();
  EXPECT_EQ(run.runtime().getVar("escaped", ""), ScriptValue(false));
  // The name is relative, so both the working directory and the song's data folder are looked at.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(run.folder.songData() / "pwned"));
}

}  // namespace
