// The runtime's life on the play screen: the globals it publishes, the
// trace lines of its start, the failures of loading, a restart, and the
// state it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <lua.hpp>

#include "ScriptFixture.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "menus/MainMenuState.h"
#include "script/LuaState.h"
#include "script/ScriptRegistry.h"

namespace {

using script_test::ScriptPlay;

TEST(RuntimeLife, StartPublishesTheSongsNumbers) {
  // The script stores the argument of start in a global, which lets the test see that the song's
  // name was passed.
  ScriptPlay run("function start(song) title = song end",
                 script_test::quietChart(100, "Test Song"));
  run.start();
  auto& script = run.runtime();
  EXPECT_EQ(script.getVar("title", ""), ScriptValue("Test Song"));
  const auto& play = run.play();
  // At 100 bpm a beat lasts 60000 / 100 = 600 ms; the published crochet of 150 is a quarter of
  // that, the length of one step. Values that depend on the cameras, the strum line or the timing
  // window are read from the game, so the table holds when those defaults change.
  const std::pair<const char*, double> expected[] = {
      {"difficulty", 1},
      {"bpm", 100},
      {"scrollspeed", 1},
      {"fpsCap", 120},
      {"downscroll", 0},
      {"curStep", 0},
      {"curBeat", 0},
      {"crochet", 150},
      {"safeZoneOffset", Conductor::safeZoneOffset},
      {"hudZoom", play.camHUD->getZoom()},
      {"cameraZoom", FlxG::camera->getZoom()},
      {"cameraAngle", 0},
      {"camHudAngle", 0},
      {"followXOffset", 0},
      {"followYOffset", 0},
      {"showOnlyStrums", 0},
      {"strumLine1Visible", 1},
      {"strumLine2Visible", 1},
      {"screenWidth", 1280},
      {"screenHeight", 720},
      {"windowWidth", 1280},
      {"windowHeight", 720},
      {"hudWidth", static_cast<double>(play.camHUD->width)},
      {"hudHeight", static_cast<double>(play.camHUD->height)},
      {"mustHit", 0},
      {"strumLineY", play.strumLine->y},
  };
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(name);
    // Every global the game writes is a Lua number, flags included.
    EXPECT_EQ(script.getVar(name, ""), ScriptValue(value));
  }
}

TEST(RuntimeLife, ScrollSpeedIsThePlayersUnlessItIsOne) {
  // A saved speed of 1 leaves the choice to the chart: with the chart at 2.2, saved 1 publishes
  // 2.2, while saved 1.5 publishes 1.5.
  for (const auto& [saved, published] : {std::pair{1.0, 2.2}, std::pair{1.5, 1.5}}) {
    SCOPED_TRACE(saved);
    ScriptPlay run("", script_test::quietChart(100, "Test Song", 2.2));
    // An empty text given to ScriptPlay leaves the song without a script file. The empty file is
    // written here, before start, so that a runtime opens at all.
    run.folder.write("modchart.lua", "");
    FlxG::save.data["scrollSpeed"] = saved;
    run.start();
    EXPECT_EQ(run.runtime().getVar("scrollspeed", ""), ScriptValue(published));
  }
}

TEST(RuntimeLife, TheTopLevelRunsBeforeTheGlobalsAndFunctions) {
  // The top level records what it can see at that moment: curStep is still nil and makeSprite is
  // not there yet. Scripts therefore have to use both from start or later.
  ScriptPlay run(
      "sawStep = curStep == nil\n"
      "sawMakeSprite = makeSprite ~= nil\n"
      "bpm = 999\n");
  run.start();
  auto& script = run.runtime();
  EXPECT_EQ(script.getVar("sawStep", ""), ScriptValue(true));
  EXPECT_EQ(script.getVar("sawMakeSprite", ""), ScriptValue(false));
  // The 999 set at the top level is gone, because the game publishes its numbers after that code
  // has run. A script that wants its own value must set it in start.
  EXPECT_EQ(script.getVar("bpm", ""), ScriptValue(100.0));
  for (const char* name :
       {"makeSprite", "changeDadCharacter", "changeBoyfriendCharacter", "getProperty"}) {
    EXPECT_TRUE(ScriptRegistry::has(name)) << name;
  }
  // Runs on the runtime's own open state, so it sees the globals the script would see.
  const auto kinds = script_test::runChunk(
      *ModchartState::lua,
      "return {type(makeSprite), type(changeDadCharacter), type(changeBoyfriendCharacter),"
      " type(getProperty)}");
  EXPECT_EQ(kinds.value,
            ScriptValue(ScriptValue::Array{"function", "function", "function", "function"}));
}

TEST(RuntimeLife, TracesItsStartAndPublishesTheReceptorsRoundedDown) {
  ScriptPlay run("");
  run.folder.write("modchart.lua", "");
  run.start();
  auto& receptors = *PlayState::strumLineNotes;
  ASSERT_EQ(receptors.length(), 8);
  // The fractions and signs are chosen to tell rounding down from cutting off: -0.5 must become
  // -1, where cutting off would give 0, and 89.99 must become 89 and not 90.
  receptors.members[0]->x = 42.7;
  receptors.members[0]->y = -0.5;
  receptors.members[0]->angle = 89.99;
  receptors.members[7]->x = -0.5;
  // The receptor defaults are published when a runtime is created, so a second one is needed to
  // pick up the moved receptors.
  PlayState::luaModchart = ModchartState::createModchartState();
  auto& script = run.runtime();

  EXPECT_EQ(script.getVar("defaultStrum0X", ""), ScriptValue(42.0));
  EXPECT_EQ(script.getVar("defaultStrum0Y", ""), ScriptValue(-1.0));
  EXPECT_EQ(script.getVar("defaultStrum0Angle", ""), ScriptValue(89.0));
  EXPECT_EQ(script.getVar("defaultStrum7X", ""), ScriptValue(-1.0));
  // The eight receptors are numbered 0 to 7, so there is no global for an eighth index.
  EXPECT_EQ(script.getVar("defaultStrum8X", ""), ScriptValue());
  for (int i = 1; i < 8; ++i) {
    const auto& arrow = *receptors.members[static_cast<std::size_t>(i)];
    EXPECT_EQ(script.getVar("defaultStrum" + std::to_string(i) + "Y", ""),
              ScriptValue(std::floor(arrow.y)));
  }

  const auto& traces = run.h.traces();
  auto has = [&](const std::string& text) {
    return std::any_of(traces.begin(), traces.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("opening a lua state (because we are cool :))"));
  EXPECT_TRUE(has("Lua version: Lua 5.1"));
  EXPECT_TRUE(has("LuaJIT version: " + LuaState::linkedJitVersion()));
  EXPECT_TRUE(LuaState::linkedJitVersion().starts_with("LuaJIT 2.1"));
  // The trace shows the receptor's values as they are, while the globals above hold them rounded
  // down.
  EXPECT_TRUE(has("42.7 -0.5 89.99 | strum0"));
  EXPECT_TRUE(has("Adding strum7"));
}

struct LoadFailure {
  const char* name;
  // An empty text, as opposed to null, stands for the bytecode case and is replaced by
  // compiledChunk when the test runs.
  const char* script;  // none: no file at all
  const char* message;
};

void PrintTo(const LoadFailure& f, std::ostream* os) {
  *os << f.name;
}

// The makeSprite case fails because the game's functions are registered only after the top level
// has run, so at that point the name is still nil.
const LoadFailure kLoadFailures[] = {
    {"missing file", nullptr, "cannot open"},
    {"syntax error", "function start(", "expected near '<eof>'"},
    {"error at the top level", "error('top level says no')", "top level says no"},
    {"makeSprite at the top level", "makeSprite('pic', 'id', false)",
     "attempt to call global 'makeSprite'"},
    {"a file of bytecode", "", "attempt to load chunk with wrong mode"},
};

// Compiled bytecode of a harmless chunk, made on a plain state of the test.
std::string compiledChunk() {
  // A separate state keeps the game's own state out of this; the bytes outlive it because they are
  // copied into the string.
  lua_State* L = luaL_newstate();
  luaL_loadstring(L, "x = 1");
  std::string bytes;
  // lua_dump hands over the bytecode in pieces and passes the string back as the last argument.
  // Returning 0 tells it to go on.
  lua_dump(
      L,
      [](lua_State*, const void* p, size_t size, void* out) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(p), size);
        return 0;
      },
      &bytes);
  lua_close(L);
  return bytes;
}

class RuntimeLoadFailure : public testing::TestWithParam<LoadFailure> {};

TEST_P(RuntimeLoadFailure, ShowsTheAlertAndReturnsToTheMainMenu) {
  const LoadFailure& failure = GetParam();
  ScriptPlay run("");
  run.start();
  // The play first starts with no script file, so there is no runtime yet and the alert counted
  // below can only come from the failing load.
  ASSERT_EQ(PlayState::luaModchart, nullptr);
  if (failure.script) {
    const std::string text = *failure.script ? failure.script : compiledChunk();
    run.folder.write("modchart.lua", text);
  }
  PlayState::luaModchart = ModchartState::createModchartState();
  // The play still holds the runtime object and sends "start" to it.
  ASSERT_NE(PlayState::luaModchart, nullptr);
  // The runtime object exists, but no Lua state stands behind it, so the call gives an empty
  // answer and raises no second alert.
  EXPECT_EQ(PlayState::luaModchart->executeState("start", {"Test Song"}), "");

  ASSERT_EQ(run.h.alerts().size(), 1u);
  EXPECT_EQ(run.h.alerts()[0].title, "Tarn Engine Modcharts");
  const std::string& text = run.h.alerts()[0].message;
  EXPECT_TRUE(text.starts_with("LUA COMPILE ERROR:\n")) << text;
  EXPECT_NE(text.find(failure.message), std::string::npos) << text;
  // A failed load leaves no open state, and the reads and calls below give null instead of
  // failing.
  EXPECT_EQ(ModchartState::lua, nullptr);
  EXPECT_EQ(PlayState::luaModchart->getVar("bpm", "float"), ScriptValue());
  EXPECT_EQ(PlayState::luaModchart->callLua("start", {}), ScriptValue());
  // The menu is only requested at this point. The play screen stays current until the next step
  // carries out the switch.
  EXPECT_TRUE(dynamic_cast<MainMenuState*>(run.h.game().requestedState().get()));
  run.h.step();
  EXPECT_TRUE(run.h.is<MainMenuState>());
}

INSTANTIATE_TEST_SUITE_P(RuntimeLife, RuntimeLoadFailure, testing::ValuesIn(kLoadFailures),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in the names
                           // of parameterized cases, so "syntax error" becomes "syntax_error".
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(RuntimeLife, ARestartStartsAgainOnAFreshState) {
  // If the Lua state were carried over, starts would be 2 after the retry. The bpm of 5 shows that
  // start runs after the game has published its 100.
  ScriptPlay run("function start(song) starts = (starts or 0) + 1 bpm = 5 end");
  run.start();
  // A shared pointer of its own keeps the first runtime object alive, so it can still be asked for
  // values after the play has replaced it.
  const auto first = PlayState::luaModchart;
  EXPECT_EQ(first->getVar("starts", ""), ScriptValue(1.0));
  EXPECT_EQ(first->getVar("bpm", ""), ScriptValue(5.0));
  // Leaves a trace in the first state that the script itself never sets, so finding it later would
  // mean the state had survived.
  first->setVar("marker", 1.0);

  // A retry rebuilds the play screen without ending the runtime.
  FlxG::switchState(std::make_shared<PlayState>());
  run.h.step();
  ASSERT_TRUE(run.h.is<PlayState>());
  auto& second = run.runtime();
  // The first object is still held above, so its address cannot have been reused and the
  // comparison is meaningful.
  EXPECT_NE(&second, first.get());
  EXPECT_EQ(second.getVar("starts", ""), ScriptValue(1.0));
  EXPECT_EQ(second.getVar("bpm", ""), ScriptValue(5.0));
  second.setVar("bpm", 100.0);
  EXPECT_EQ(second.getVar("bpm", ""), ScriptValue(100.0));
  // The old state was closed when the new one opened: one state at a time.
  EXPECT_EQ(second.getVar("marker", ""), ScriptValue());
  EXPECT_EQ(first->getVar("marker", ""), ScriptValue());
  EXPECT_TRUE(run.h.alerts().empty());
}

TEST(RuntimeLife, ASongWithoutAScriptEndsTheOneAnEarlierPlayLeftOpen) {
  ScriptPlay run("function start() end");
  run.start();
  // Makes sure that a state really is open before the script file goes, or the null at the end
  // would show nothing.
  ASSERT_NE(ModchartState::lua, nullptr);
  // Game over and back to a menu leave the runtime; the next song has no script.
  std::filesystem::remove(run.folder.songData() / "modchart.lua");
  FlxG::switchState(std::make_shared<PlayState>());
  run.h.step(2);
  ASSERT_TRUE(run.h.is<PlayState>());
  // The new play has to clear both the runtime pointer and the shared Lua state; otherwise the
  // earlier song's script would go on answering.
  EXPECT_EQ(PlayState::luaModchart, nullptr);
  EXPECT_EQ(ModchartState::lua, nullptr);
}

TEST(RuntimeLife, WithoutAStateNothingHappensAndNullComesBack) {
  ScriptPlay run("function start() end");
  run.start();
  auto& script = run.runtime();
  // Closes the state while the play keeps its runtime object, which is the situation the calls
  // below have to cope with.
  script.die();
  EXPECT_EQ(ModchartState::lua, nullptr);
  // Without a state the write is dropped, as the null read on the next line shows.
  script.setVar("bpm", 3.0);
  EXPECT_EQ(script.getVar("bpm", "float"), ScriptValue());
  EXPECT_EQ(script.callLua("start", {}), ScriptValue());
  EXPECT_EQ(script.executeState("start", {}), "");
  // The play applies null as 0 and false and goes on.
  run.startSong();
  run.h.step(10);
  EXPECT_EQ(FlxG::camera->angle, 0);
  EXPECT_TRUE(run.h.alerts().empty());
}

}  // namespace
