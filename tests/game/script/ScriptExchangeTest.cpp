// Globals, calls and game functions between the play and its script.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <lua.hpp>
#include <sstream>
#include <stdexcept>

#include "ScriptFixture.h"
#include "script/ScriptError.h"
#include "script/ScriptRegistry.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;
using Object = ScriptValue::Object;

// callLua hands back the status, not what the function returned, so text() gives 0. The loop in
// greedy() keeps strings of over a million characters, each made different by the appended i,
// until an allocation is refused and the call ends with LUA_ERRMEM.
TEST(ScriptExchange, CallLuaGivesTheStatusAndLeavesTheStackAsItWas) {
  ScriptPlay run(
      "function text() return 'not for the game' end\n"
      "function fails() error('no') end\n"
      "function greedy() local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(2^20) .. i end end\n"
      "function echo(a, b, c) seen = {a, b, c, n = select('#', a, b, c)} end\n");
  run.start();
  auto& script = run.runtime();
  lua_State* L = ModchartState::lua->get();
  const struct {
    const char* name;
    int status;
  } cases[] = {
      {"text", 0}, {"fails", LUA_ERRRUN}, {"undefined", LUA_ERRRUN}, {"greedy", LUA_ERRMEM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, so a call that leaves its error message or its result behind shows
    // up at once, under the name of the function that did it.
    const int top = lua_gettop(L);
    EXPECT_EQ(script.callLua(c.name, {}), ScriptValue(c.status));
    EXPECT_EQ(lua_gettop(L), top);
  }
  // executeState gives the same status as text; "2" is LUA_ERRRUN.
  EXPECT_EQ(script.executeState("text", {}), "0");
  EXPECT_EQ(script.executeState("undefined", {}), "2");

  // A game value with no Lua form arrives as nil in its own place.
  EXPECT_EQ(script.callLua("echo", {1, ScriptValue::Opaque{"game object"}, "three"}),
            ScriptValue(0));
  // The nil in second place leaves no entry, while n = 3 shows that three arguments did arrive.
  // Because of the text key n the table reads as an object, so its index keys become the names "1"
  // and "3".
  EXPECT_EQ(script.getVar("seen", ""), ScriptValue(Object{{"1", 1.0}, {"3", "three"}, {"n", 3.0}}));
  EXPECT_TRUE(run.h.alerts().empty());
}

// Whatever kind is given, the global ends up a number: flags become 1 or 0, while null and text
// become 0.
TEST(ScriptExchange, SetVarWritesNumbers) {
  ScriptPlay run("function start() end");
  run.start();
  auto& script = run.runtime();
  const struct {
    ScriptValue given;
    double stored;
  } cases[] = {{true, 1}, {false, 0}, {nullptr, 0}, {7, 7}, {2.5, 2.5}, {"text", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given.kindName());
    script.setVar("v", c.given);
    // The chunk gives false when v is not a number, so a wrong type fails the comparison just as a
    // wrong value does.
    EXPECT_EQ(script_test::runChunk(*ModchartState::lua, "return type(v) == 'number' and v").value,
              ScriptValue(c.stored));
  }
}

// One reading of a global: the Lua expression assigned to it, the type name passed to getVar and
// the value expected back.
struct GetCase {
  const char* expression;
  const char* type;
  ScriptValue expected;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter in
// its output.
void PrintTo(const GetCase& c, std::ostream* os) {
  *os << c.expression << " as \"" << c.type << "\"";
}

// In these cases the type name matters for text only: 45 read as "bool" stays 45, and a table
// ignores "float". Among the texts 'true' gives true and 'True' false. A hole in the index keys
// becomes null, so keys 1 and 3 give three elements, but a key of 1.5 turns the whole table into
// an object.
const GetCase kGetCases[] = {
    {"nil", "float", nullptr},
    {"'45'", "float", 45.0},
    {"45", "bool", 45.0},
    {"'True'", "bool", false},
    {"'true'", "bool", true},
    {"true", "bool", true},
    {"1", "bool", 1.0},
    {"'1,2,x'", "arrayint", Array{1, 2, 0}},
    {"'1,2,x'", "array", Array{"1", "2", "x"}},
    {"{10, 20, 30}", "float", Array{10.0, 20.0, 30.0}},
    {"{x = 1, y = 2}", "", Object{{"x", 1.0}, {"y", 2.0}}},
    {"{[1] = 1, [3] = 3}", "", Array{1.0, nullptr, 3.0}},
    {"{[1] = 1, [1.5] = 2}", "", Object{{"1", 1.0}, {"1.5", 2.0}}},
};

class ScriptGetVar : public testing::TestWithParam<GetCase> {};

// The expression is pasted into start(), so the global exists only once the play has started and
// called it.
TEST_P(ScriptGetVar, ReadsTheGlobalByTheTypeName) {
  ScriptPlay run(std::string("function start() v = ") + GetParam().expression + " end");
  run.start();
  EXPECT_EQ(run.runtime().getVar("v", GetParam().type), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ScriptExchange, ScriptGetVar, testing::ValuesIn(kGetCases));

// NaN is unequal even to itself, so this reading is checked with isnan and not by equality like
// the table above.
TEST(ScriptExchange, AFloatTextOfLettersReadsAsNaN) {
  ScriptPlay run("function start() v = 'abc' end");
  run.start();
  const ScriptValue read = run.runtime().getVar("v", "float");
  ASSERT_TRUE(read.isNumber());
  EXPECT_TRUE(std::isnan(read.number()));
}

// A game function of the test's own that keeps how it read its arguments.
struct Probe {
  std::vector<std::string> seen;
  // The registered function holds a pointer to this Probe, so the Probe must stay alive and in
  // place for as long as the script may call it.
  void install(ModchartState& script) {
    script.registerFunction("probe", [this](ModchartState&, const ScriptArgs& args) -> ScriptValue {
      // Reads argument 0 through every accessor and argument 2 as text, so one line shows all the
      // conversions of one call. Reading past the arguments given is part of the test: probe()
      // yields 0, false and no text.
      std::string line = std::to_string(args.size()) + ":";
      line += " n=" + numberText(args.number(0));
      line += " i=" + std::to_string(args.integer(0));
      line += " f=" + std::string(args.flag(0) ? "true" : "false");
      line += " s=" + args.string(0).value_or("<none>");
      line += " third=" + args.string(2).value_or("<none>");
      seen.push_back(line);
      return ScriptValue();
    });
  }
  // Fixes the spelling of NaN, which streams leave to the platform. Other numbers use the stream's
  // default six digits, so 1e12 prints as 1e+12 here while the argument's own text is
  // 1000000000000.
  static std::string numberText(double n) {
    if (std::isnan(n)) return "nan";
    std::ostringstream out;
    out << n;
    return out.str();
  }
};

// The integer reading cuts toward zero and stops at the largest int: -10.9 gives -10 and 1e12
// gives 2147483647. The text '7' is not taken as a number. A nil in the middle keeps its place, so
// probe(true, nil, 3) counts three arguments and finds 3 in the third.
TEST(ScriptExchange, GameFunctionsReadTheirArgumentsByTheirParameters) {
  ScriptPlay run("function start() end");
  run.start();
  Probe probe;
  probe.install(run.runtime());
  const struct {
    const char* call;
    const char* seen;
  } cases[] = {
      {"probe()", "0: n=0 i=0 f=false s=<none> third=<none>"},
      {"probe(4)", "1: n=4 i=4 f=true s=4 third=<none>"},
      {"probe(10.9, 1, 'c')", "3: n=10.9 i=10 f=true s=10.9 third=c"},
      {"probe(-10.9)", "1: n=-10.9 i=-10 f=true s=-10.9 third=<none>"},
      {"probe(0.5)", "1: n=0.5 i=0 f=false s=0.5 third=<none>"},
      {"probe(0/0)", "1: n=nan i=0 f=false s=NaN third=<none>"},
      {"probe(1e12)", "1: n=1e+12 i=2147483647 f=true s=1000000000000 third=<none>"},
      {"probe(true, nil, 3)", "3: n=1 i=1 f=true s=true third=3"},
      {"probe('7')", "1: n=0 i=0 f=false s=7 third=<none>"},
      {"probe(1, 2, 3, 4, 5)", "5: n=1 i=1 f=true s=1 third=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Emptied so that the size check below proves this call reached the function exactly once.
    probe.seen.clear();
    const auto result = script_test::runChunk(*ModchartState::lua, c.call);
    ASSERT_EQ(result.status, 0) << result.error;
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0], c.seen);
  }
}

// Three sources of failure must look alike to a script: too many arguments, a ScriptError and a
// standard C++ exception. Each arrives in pcall as false and the bare message.
TEST(ScriptExchange, GameFunctionErrorsAreLuaErrorsThatPcallCatches) {
  ScriptPlay run("function start() end");
  run.start();
  auto& script = run.runtime();
  Probe probe;
  probe.install(script);
  script.registerFunction("refuse", [](ModchartState&, const ScriptArgs&) -> ScriptValue {
    throw ScriptError("refuse: not today");
  });
  script.registerFunction("crash", [](ModchartState&, const ScriptArgs&) -> ScriptValue {
    throw std::out_of_range("vector index");
  });
  const auto result = script_test::runChunk(*ModchartState::lua,
                                            "local a, e1 = pcall(probe, 1, 2, 3, 4, 5, 6)\n"
                                            "local b, e2 = pcall(refuse)\n"
                                            "local c, e3 = pcall(crash)\n"
                                            "return {a, e1, b, e2, c, e3}");
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, ScriptValue(Array{false, "> 5 arguments is not supported", false,
                                            "refuse: not today", false, "vector index"}));
  // The call with six arguments was refused before the probe's own code ran.
  EXPECT_TRUE(probe.seen.empty());
  // Outside a pcall the error fails the event call, silently.
  script.setVar("after", 0);
  // Defines update() as a global of the running state. The assignment follows refuse(), so after
  // stays 0 if the error really ends the call.
  script_test::runChunk(*ModchartState::lua, "function update() refuse() after = 1 end");
  EXPECT_EQ(script.callLua("update", {0.016}), ScriptValue(LUA_ERRRUN));
  EXPECT_EQ(script.getVar("after", ""), ScriptValue(0.0));
  EXPECT_TRUE(run.h.alerts().empty());
}

// Registering a known name must not add an entry: the registry grows by one, not two. Each lambda
// holds its own copy of version, so the 2 that comes back proves the second one is called.
TEST(ScriptExchange, ASecondRegistrationReplacesTheFirst) {
  ScriptPlay run("function start() end");
  run.start();
  auto& script = run.runtime();
  const std::size_t names = ScriptRegistry::size();
  for (int version : {1, 2})
    script.registerFunction(
        "twice", [version](ModchartState&, const ScriptArgs&) -> ScriptValue { return version; });
  EXPECT_EQ(ScriptRegistry::size(), names + 1);
  EXPECT_EQ(script_test::runChunk(*ModchartState::lua, "return twice()").value, ScriptValue(2.0));
}

TEST(ScriptExchange, FunctionsFailCleanlyWhenThePlayScreenHasGone) {
  ScriptPlay run("function start() end");
  run.start();
  // The copy keeps the play screen alive while the static pointer is empty, so that the same
  // screen can be put back.
  const auto saved = PlayState::instance;
  PlayState::instance.reset();
  // getProperty gives nil without a play screen instead of raising an error. As the last element
  // of the table the nil leaves no trace, which is why four values are expected from five
  // expressions.
  const auto result = script_test::runChunk(*ModchartState::lua,
                                            "local ok, e = pcall(makeSprite, 'pic', 'id', false)\n"
                                            "local ok2, e2 = pcall(changeDadCharacter, 'dad')\n"
                                            "return {ok, e, ok2, e2, getProperty('health')}");
  // Done before the fatal assertion, which could otherwise leave the test with the static pointer
  // still empty.
  PlayState::instance = saved;
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value,
            ScriptValue(Array{false, "error! makeSprite: the play screen has gone", false,
                              "error! changeDadCharacter: the play screen has gone"}));
}

TEST(ScriptExchange, AGameFunctionMayEndTheRuntimeDuringItsCall) {
  ScriptPlay run("function update() quit() after = 1 end");
  run.start();
  // Acts through self, the runtime that is making the call. It closes the state and clears the
  // owner's pointer while update() is still on the Lua stack, with one statement left to run.
  run.runtime().registerFunction("quit", [](ModchartState& self, const ScriptArgs&) -> ScriptValue {
    self.die();
    PlayState::luaModchart = nullptr;
    return ScriptValue();
  });
  const auto status = PlayState::luaModchart->callLua("update", {0.0});
  // The state closed under the call; the call still ends cleanly.
  EXPECT_EQ(PlayState::luaModchart, nullptr);
  EXPECT_EQ(ModchartState::lua, nullptr);
  // Which status comes back is left open; it only has to be a whole number.
  EXPECT_TRUE(status.isWhole());
  // Further frames show that the play goes on without a runtime.
  run.h.step(3);
  EXPECT_TRUE(run.h.alerts().empty());
}

}  // namespace
