/*
 * Keeps the game functions by name and carries a script's calls to them. add stores the function
 * in one map shared by the Lua states and gives the script a closure that holds just the name;
 * dispatch has callEntry look the name up, convert the arguments and run the function. callEntry
 * hands failures back as -1, so its C++ objects are gone before dispatch raises the Lua error.
 */
#include "script/ScriptRegistry.h"

#include <exception>
#include <lua.hpp>
#include <map>
#include <vector>

#include "script/LuaValues.h"

namespace {

struct Entry {
  // Weak, so a registration does not keep an ended runtime alive.
  std::weak_ptr<ModchartState> owner;
  ScriptFunction function;
};

std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> map;
  return map;
}

// The call itself; gives the number of results, or -1 with an error
// message pushed. Throws nothing.
int callEntry(lua_State* L) {
  try {
    std::size_t length = 0;
    const char* name = lua_tolstring(L, lua_upvalueindex(1), &length);
    const auto found = entries().find(std::string_view(name, length));
    // A closure can outlive its entry after resetStatics; its call then gives no value.
    if (found == entries().end()) return 0;
    const int count = lua_gettop(L);
    if (count > static_cast<int>(ScriptArgs::kMaxArguments)) {
      lua_pushliteral(L, "> 5 arguments is not supported");
      return -1;
    }
    std::vector<ScriptValue> values;
    for (int i = 1; i <= count; ++i) values.push_back(LuaValues::toGame(L, i));
    // The entry may be replaced while the function runs: hold what it needs.
    const Entry entry = found->second;
    // Held until the call returns, so the runtime cannot be destroyed while its function runs.
    const auto owner = entry.owner.lock();
    if (!owner) {
      lua_pushfstring(L, "%s: the script runtime that registered it has ended", name);
      return -1;
    }
    const ScriptValue result = entry.function(*owner, ScriptArgs(std::move(values)));
    if (result.isNull()) return 0;
    LuaValues::push(L, result);
    return 1;
  } catch (const std::exception& e) {
    lua_pushstring(L, e.what());
    return -1;
  }
}

}  // namespace

void ScriptRegistry::add(lua_State* L, const std::string& name, std::weak_ptr<ModchartState> owner,
                         ScriptFunction function) {
  entries()[name] = Entry{std::move(owner), std::move(function)};
  lua_pushlstring(L, name.data(), name.size());
  // The copy becomes the closure's upvalue and the first stays as the key, so lua_rawset leaves
  // the stack balanced.
  lua_pushvalue(L, -1);
  lua_pushcclosure(L, &ScriptRegistry::dispatch, 1);
  lua_rawset(L, LUA_GLOBALSINDEX);
}

bool ScriptRegistry::has(const std::string& name) {
  return entries().count(name) > 0;
}

std::size_t ScriptRegistry::size() {
  return entries().size();
}

void ScriptRegistry::resetStatics() {
  entries().clear();
}

int ScriptRegistry::dispatch(lua_State* L) {
  const int results = callEntry(L);
  if (results < 0) return lua_error(L);
  return results;
}
