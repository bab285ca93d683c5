#pragma once
// Values between the Lua stack and the game.
//
// Lua to game: nil is null, a boolean a flag, a number always a number
// (3 arrives as 3.0), a string a string. A table whose keys are all whole
// numbers from 1 up is an array (key k at k - 1, holes null), unless it is
// sparse (its highest key above both kDenseSlack and twice its key count);
// any other table is an object whose field names are the keys' texts
// ("1.5", "true"). Functions, userdata and threads read as null with the
// trace line "return value not supported". Reading is bounded: a table
// nested deeper than kMaxDepth, a table met again inside itself, and
// everything past kMaxValues values or kMaxTextBytes of text read as null. Tables are read raw:
// no metamethod of the script runs.
//
// Game to Lua: null is nil, a flag a boolean, a whole number a Lua integer,
// arrays keys 1..n, objects string keys; a game object with no Lua form is
// pushed as nil (so later arguments keep their places) with a trace line.
#include <cstddef>

#include "script/ScriptValue.h"

struct lua_State;

class LuaValues {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxValues = 100000;
  static constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;
  static constexpr std::size_t kDenseSlack = 16;

  // The value at stack position `index`; leaves the stack as it was.
  static ScriptValue toGame(lua_State* L, int index);
  // Pushes exactly one value.
  static void push(lua_State* L, const ScriptValue& value);
};
