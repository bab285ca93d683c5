// Values between the Lua stack and the game, both ways, and the bounds of
// reading a table.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "ScriptFixture.h"
#include "TraceCapture.h"
#include "script/LuaState.h"
#include "script/LuaValues.h"
#include "script/ModchartState.h"
#include "script/ScriptError.h"

namespace {

using script_test::runChunk;
using Array = ScriptValue::Array;
using Object = ScriptValue::Object;

struct ReadCase {
  const char* chunk;
  ScriptValue expected;
};

// GoogleTest finds this by the argument's type and prints the Lua chunk as the parameter of a
// failed case, in place of the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.chunk;
}

// Positive whole-number keys give an array with null in the gaps, unless they are too sparse: a
// lone key 16 gives sixteen elements, a lone key 17 gives an object. One key of another sort turns
// the whole table into an object whose number keys are written as text, so {[1] = 1, [1.5] = 2}
// has the fields "1" and "1.5".
const ReadCase kReadCases[] = {
    {"return nil", nullptr},
    {"return true", true},
    {"return 3", 3.0},
    {"return 'text'", "text"},
    {"return 'a\\0b'", std::string("a\0b", 3)},
    {"return {10, 20, 30}", Array{10.0, 20.0, 30.0}},
    {"return {}", Array{}},
    {"return {x = 1, y = 'b'}", Object{{"x", 1.0}, {"y", "b"}}},
    {"return {[1] = 'a', [3] = 'c'}", Array{"a", nullptr, "c"}},
    {"return {[1] = 1, [1.5] = 2}", Object{{"1", 1.0}, {"1.5", 2.0}}},
    {"return {[0] = 'zero'}", Object{{"0", "zero"}}},
    {"return {[-2] = 1}", Object{{"-2", 1.0}}},
    {"return {[true] = 1}", Object{{"true", 1.0}}},
    {"return {{1}, {x = {2}}}", Array{Array{1.0}, Object{{"x", Array{2.0}}}}},
    {"return {5, f = print}", Object{{"1", 5.0}, {"f", nullptr}}},
    {"return print", nullptr},
    {"return coroutine.create(print)", nullptr},
    // A table that holds itself: the inner mention reads as null.
    {"local t = {name = 'loop'} t.self = t return t", Object{{"name", "loop"}, {"self", nullptr}}},
    {"local t = {} t[1] = {t} return t", Array{Array{nullptr}}},
    // The same table twice, not inside itself, reads twice.
    {"local s = {1} return {s, s}", Array{Array{1.0}, Array{1.0}}},
    // Sparse whole-number keys take the object form.
    {"return {[1e9] = 1}", Object{{"1000000000", 1.0}}},
    {"return {[17] = 1}", Object{{"17", 1.0}}},
    {"return {[16] = 1}",
     Array{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, 1.0}},
    {"return {1, 2, [6] = 6}", Array{1.0, 2.0, nullptr, nullptr, nullptr, 6.0}},
};

class LuaToGame : public testing::TestWithParam<ReadCase> {};

TEST_P(LuaToGame, FollowsTheRules) {
  LuaState state;
  const auto result = runChunk(state, GetParam().chunk);
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LuaValues, LuaToGame, testing::ValuesIn(kReadCases));

TEST(LuaValues, ValuesWithoutAGameFormAreTraced) {
  testing_support::TraceCapture traces;
  LuaState state;
  runChunk(state, "return {print, print, coroutine.create(print)}");
  // Three elements have no game form, yet the count is one, so the trace is not repeated for each
  // element.
  EXPECT_EQ(traces.count("return value not supported"), 1);
}

TEST(LuaValues, DeepNestingStopsAtTheDepthLimit) {
  LuaState state;
  // Wraps an empty table 200 times, which must stay deeper than kMaxDepth for the limit to show.
  const auto result = runChunk(state, "local t = {} for i = 1, 200 do t = {t} end return t");
  ASSERT_EQ(result.status, 0) << result.error;
  int depth = 0;
  const ScriptValue* level = &result.value;
  // Goes down through the single elements, so depth counts the arrays that were really read. The
  // limit appears as null where the next table would be. Without it the walk would arrive at the
  // innermost, empty table and fail the size check.
  while (level->isArray()) {
    ++depth;
    ASSERT_EQ(level->array().size(), 1u);
    level = &level->array()[0];
  }
  EXPECT_EQ(depth, LuaValues::kMaxDepth);
  EXPECT_TRUE(level->isNull());
}

TEST(LuaValues, AHugeTableIsReadOnlyUpToTheBudget) {
  testing_support::TraceCapture traces;
  LuaState state;
  const auto many = runChunk(state, "local t = {} for i = 1, 250000 do t[i] = i end return t");
  ASSERT_EQ(many.status, 0) << many.error;
  // The keys 1 to 250000 would make an array if read whole; the read that stops at the budget
  // gives an object instead.
  ASSERT_TRUE(many.value.isObject());
  EXPECT_LE(many.value.object().size(), LuaValues::kMaxValues);
  EXPECT_TRUE(traces.contains("too large to read"));

  // One large text met again and again is copied only up to the text budget.
  const auto texts = runChunk(state,
                              "local s = string.rep('x', 2^20) local t = {}"
                              " for i = 1, 100 do t[i] = s end return t");
  ASSERT_EQ(texts.status, 0) << texts.error;
  int copied = 0;
  // The bool adds 0 or 1. Elements past the text budget are still in the array, but not as
  // strings.
  for (const auto& element : texts.value.array()) copied += element.isString();
  // The text is 2^20 bytes long, so shifting the budget right by 20 gives the number of whole
  // copies that fit. A budget of 3 * 2^20 bytes, for example, would give 3.
  EXPECT_EQ(copied, static_cast<int>(LuaValues::kMaxTextBytes >> 20));
}

// The value is pushed as the global v, and check is a Lua chunk that looks at it from the script's
// side.
struct PushCase {
  ScriptValue value;
  const char* check;
};

void PrintTo(const PushCase& c, std::ostream* os) {
  *os << c.value.kindName() << ": " << c.check;
}

// A check has to return the boolean true itself, not just something truthy. Lua's "and" gives its
// last operand, so the array case ends in v[4], which was pushed as true.
const PushCase kPushCases[] = {
    {nullptr, "return v == nil"},
    {true, "return v == true"},
    {7, "return v == 7 and math.floor(v) == v"},
    {2.5, "return v == 2.5"},
    {"text", "return v == 'text'"},
    {Array{1, "a", nullptr, true}, "return v[1] == 1 and v[2] == 'a' and v[3] == nil and v[4]"},
    {Object{{"x", 1}, {"inner", Array{2.5}}}, "return v.x == 1 and v.inner[1] == 2.5"},
    {ScriptValue::Opaque{"game object"}, "return v == nil"},
};

class GameToLua : public testing::TestWithParam<PushCase> {};

TEST_P(GameToLua, FollowsTheRules) {
  LuaState state;
  // The push runs inside a protected call, so a Lua error raised on the way comes back as a
  // non-zero status and does not end the process.
  ASSERT_EQ(state.protect([&](lua_State* L) {
    // Leaves one value on top of the stack, which lua_setglobal then pops and names.
    LuaValues::push(L, GetParam().value);
    lua_setglobal(L, "v");
  }),
            0);
  const auto result = runChunk(state, GetParam().check);
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, ScriptValue(true));
}

INSTANTIATE_TEST_SUITE_P(LuaValues, GameToLua, testing::ValuesIn(kPushCases));

}  // namespace

// The runtime's own stack readers and writers (the game's traffic goes
// through LuaValues): scalars only, top down, and nothing for a value that
// has no form in the script.
TEST(LuaValues, TheRuntimesStackReadersAndWritersKeepToTheirKinds) {
  testing_support::TraceCapture traces;
  LuaState state;
  lua_State* L = state.get();
  lua_pushnil(L);
  lua_pushnumber(L, 2.5);
  lua_pushliteral(L, "text");
  lua_pushboolean(L, 1);
  // Positive indexes count from the bottom, where the nil lies; -1 is the top, the boolean.
  EXPECT_EQ(ModchartState::getType(L, 1), ScriptValue());
  EXPECT_EQ(ModchartState::getType(L, 2), ScriptValue(2.5));
  EXPECT_EQ(ModchartState::getType(L, -1), ScriptValue(true));
  // The values went in as nil, 2.5, "text", true and come out in reverse. Reading also takes them
  // off, as the empty stack shows next.
  EXPECT_EQ(ModchartState::getReturnValues(L), ScriptValue(Array{true, "text", 2.5, nullptr}));
  EXPECT_EQ(lua_gettop(L), 0);

  lua_newtable(L);
  try {
    ModchartState::getReturnValues(L);
    ADD_FAILURE() << "a table has no scalar form";
  } catch (const ScriptError& e) {
    // The 5 is Lua's own type number for a table, LUA_TTABLE.
    EXPECT_STREQ(e.what(), "you don goofed up. lua type error (5)");
  }
  // Clears whatever the failed read left, so the stack counts below start from 0.
  lua_settop(L, 0);

  // A value without a Lua form gives false and pushes nothing, so a caller must look at the result
  // before it counts on a new stack slot.
  EXPECT_FALSE(ModchartState::toLua(L, ScriptValue::Opaque{"game object"}));
  EXPECT_EQ(lua_gettop(L), 0);
  EXPECT_TRUE(traces.contains("game object"));
  const Object object{{"x", 1.0}, {"sprite", ScriptValue::Opaque{"game object"}}};
  EXPECT_TRUE(ModchartState::toLua(L, object));
  ASSERT_EQ(lua_gettop(L), 1);
  EXPECT_EQ(LuaValues::toGame(L, -1), ScriptValue(Object{{"x", 1.0}}));
  // The count of two matches the object's two fields, though only x arrives in the table.
  EXPECT_EQ(traces.count("objectToLua: field"), 2);
}
