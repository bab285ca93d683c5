#pragma once
// The game functions a script may call, by script name. The map lives for
// the whole run; each registration also puts a native function of that
// name into the script's globals, which finds the game function by name at
// every call. Registering a name again replaces both. A call passes at most
// ScriptArgs::kMaxArguments arguments; an error the game function raises
// becomes a Lua error with its message at the point of the script's call
// (so the script's pcall sees it), and no C++ exception crosses a Lua frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "script/ScriptArgs.h"
#include "script/ScriptValue.h"

struct lua_State;
class ModchartState;

// The runtime the function is bound to, and the script's arguments; a null
// result gives the script no value.
using ScriptFunction = std::function<ScriptValue(ModchartState&, const ScriptArgs&)>;

class ScriptRegistry {
 public:
  // Sets the map entry and the global `name` of `L` (must run protected).
  static void add(lua_State* L, const std::string& name, std::weak_ptr<ModchartState> owner,
                  ScriptFunction function);
  static bool has(const std::string& name);
  static std::size_t size();
  static void resetStatics();

 private:
  static int dispatch(lua_State* L);
};
