/*
 * Converts values between a Lua state and the game's ScriptValue, recursively in both directions.
 * toGame starts a fresh Reader, whose read hands tables to readTable; that checks depth and
 * cycles, then picks the array or object form, and one budget of values and text covers the whole
 * tree. push builds the Lua form on top of the stack. The traversals depend on exact stack
 * balance, since lua_next needs its key back on top.
 */
#include "script/LuaValues.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "util/FloatText.h"

namespace {

// A key's array position (1-based) when it is a whole number from 1 up.
std::optional<std::size_t> arrayPosition(lua_State* L, int key) {
  if (lua_type(L, key) != LUA_TNUMBER) return std::nullopt;
  const double k = lua_tonumber(L, key);
  // The upper bound rejects infinity, which equals its own floor, and keeps the cast in range. So
  // 3 gives 3, while 0 and 2.5 give none.
  if (k < 1 || k != std::floor(k) || k > 1e15) return std::nullopt;
  return static_cast<std::size_t>(k);
}

// A key's field name for the object form; none for keys that have no text.
// Numbers are formatted here: lua_tolstring would turn the key into a
// string in place and break the traversal.
std::optional<std::string> fieldName(lua_State* L, int key) {
  switch (lua_type(L, key)) {
    case LUA_TSTRING: {
      std::size_t length = 0;
      const char* text = lua_tolstring(L, key, &length);
      return std::string(text, length);
    }
    case LUA_TNUMBER:
      return vexa::floatToText(lua_tonumber(L, key));
    case LUA_TBOOLEAN:
      return lua_toboolean(L, key) ? "true" : "false";
    default:
      return std::nullopt;
  }
}

class Reader {
 public:
  explicit Reader(lua_State* L) : L_(L) {}

  ScriptValue read(int index, int depth) {
    // Tables count as values too, so {1, 2} uses three. After the limit is hit, later reads return
    // null without looking at the stack.
    if (exhausted_ || ++count_ > LuaValues::kMaxValues) return tooLarge();
    switch (lua_type(L_, index)) {
      case LUA_TNIL:
      case LUA_TNONE:
        return {};
      case LUA_TBOOLEAN:
        return lua_toboolean(L_, index) != 0;
      case LUA_TNUMBER:
        return static_cast<double>(lua_tonumber(L_, index));
      case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(L_, index, &length);
        if (!spend(length)) return {};
        return std::string(text, length);
      }
      case LUA_TTABLE:
        return readTable(index, depth);
      default:
        once(reportedUnsupported_, "return value not supported");
        return {};
    }
  }

 private:
  ScriptValue readTable(int index, int depth) {
    const void* identity = lua_topointer(L_, index);
    if (depth >= LuaValues::kMaxDepth) {
      once(reportedDepth_, "A script table nested deeper than ", LuaValues::kMaxDepth,
           " reads as null");
      return {};
    }
    if (exhausted_) return {};
    // path_ holds only the tables now being read, so a table shared by two fields is read in full
    // twice; only one met inside itself becomes null.
    if (std::find(path_.begin(), path_.end(), identity) != path_.end()) {
      once(reportedCycle_, "A script table that holds itself reads as null there");
      return {};
    }
    // Room for a key, a value and their copies at every level.
    if (!lua_checkstack(L_, 4)) return {};
    path_.push_back(identity);
    ScriptValue value = isArray(index) ? readArray(index, depth) : readObject(index, depth);
    path_.pop_back();
    return value;
  }

  // Dense and within the value budget (a longer array would be mostly
  // holes or cut short anyway; the object form reads what the budget allows).
  bool isArray(int index) {
    std::size_t keys = 0;
    std::size_t highest = 0;
    bool whole = true;
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      lua_pop(L_, 1);
      const auto position = arrayPosition(L_, -1);
      whole = whole && position && ++keys <= LuaValues::kMaxValues;
      if (!whole) {
        lua_pop(L_, 1);
        return false;
      }
      highest = std::max(highest, *position);
    }
    // With 100 keys the highest may be 200, or kDenseSlack if that is larger, but not more than
    // kMaxValues. An empty table passes with 0 and becomes an empty array.
    return highest <= std::min(LuaValues::kMaxValues, std::max(LuaValues::kDenseSlack, 2 * keys));
  }

  ScriptValue readArray(int index, int depth) {
    ScriptValue::Array array;
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      // Needs no check: isArray accepted these same keys, and no script code runs between the two
      // traversals.
      const std::size_t position = *arrayPosition(L_, -2);
      // Keys may come in any order, so the array grows to the position seen: keys 1 and 3 give
      // three elements with the middle one null.
      if (array.size() < position) array.resize(position);
      array[position - 1] = read(lua_gettop(L_), depth + 1);
      lua_pop(L_, 1);
      if (exhausted_) {
        lua_pop(L_, 1);
        break;
      }
    }
    return array;
  }

  ScriptValue readObject(int index, int depth) {
    ScriptValue::Object object;
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      auto name = fieldName(L_, -2);
      // A key without text, such as a table, is dropped with its value. The key true and the
      // string "true" share a name, and the one visited last wins.
      if (name && spend(name->size())) object[*name] = read(lua_gettop(L_), depth + 1);
      lua_pop(L_, 1);
      if (exhausted_) {
        lua_pop(L_, 1);
        break;
      }
    }
    return object;
  }

  bool spend(std::size_t bytes) {
    // Subtracting keeps the test from overflowing, as bytes_ stays within the limit. With 10 bytes
    // left, a text of 10 passes and one of 11 ends the reading.
    if (bytes > LuaValues::kMaxTextBytes - bytes_) {
      tooLarge();
      return false;
    }
    bytes_ += bytes;
    return true;
  }

  ScriptValue tooLarge() {
    once(exhausted_, "A script value of more than ", LuaValues::kMaxValues, " values or ",
         LuaValues::kMaxTextBytes, " bytes of text is too large to read; the rest reads as null");
    return {};
  }

  // Each kind of trouble is traced once per value read.
  template <typename... Parts>
  static void once(bool& reported, const Parts&... parts) {
    if (!reported) trace(parts...);
    reported = true;
  }

  lua_State* L_;
  std::vector<const void*> path_;
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
  bool exhausted_ = false;
  bool reportedUnsupported_ = false;
  bool reportedDepth_ = false;
  bool reportedCycle_ = false;
};

}  // namespace

ScriptValue LuaValues::toGame(lua_State* L, int index) {
  // Pushes during the traversal would shift a relative index: with 5 slots in use, -1 becomes 5.
  // Pseudo-indices such as the registry stay as they are.
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
  return Reader(L).read(index, 0);
}

void LuaValues::push(lua_State* L, const ScriptValue& value) {
  // Raises a Lua error when the stack can't grow, so callers must be in protected mode. Three
  // slots hold a table, a field name and its value.
  luaL_checkstack(L, 3, "script value too deep");
  if (value.isNull()) {
    lua_pushnil(L);
  } else if (value.isFlag()) {
    lua_pushboolean(L, value.flag());
  } else if (value.isWhole()) {
    lua_pushinteger(L, value.whole());
  } else if (value.isNumber()) {
    lua_pushnumber(L, value.number());
  } else if (value.isString()) {
    lua_pushlstring(L, value.string().data(), value.string().size());
  } else if (value.isArray()) {
    const auto& array = value.array();
    lua_createtable(L, static_cast<int>(std::min<std::size_t>(array.size(), 1 << 24)), 0);
    for (std::size_t i = 0; i < array.size(); ++i) {
      push(L, array[i]);
      // Lua arrays start at 1, so array[0] goes to 1. A null element stores nil, which leaves a
      // hole.
      lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
  } else if (value.isObject()) {
    const auto& object = value.object();
    lua_createtable(L, 0, static_cast<int>(std::min<std::size_t>(object.size(), 1 << 24)));
    for (const auto& [name, field] : object) {
      lua_pushlstring(L, name.data(), name.size());
      push(L, field);
      lua_rawset(L, -3);
    }
  } else {
    trace("A ", value.kindName(), " has no form in the script; it arrives as nil");
    lua_pushnil(L);
  }
}
