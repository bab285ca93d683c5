#include "script/LuaSandbox.h"

#include <array>
#include <lua.hpp>

namespace {

struct Library {
  const char* name;
  lua_CFunction open;
};

constexpr std::array<Library, 6> kLibraries = {{
    {"", luaopen_base},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
    {LUA_BITLIBNAME, luaopen_bit},
    {LUA_OSLIBNAME, luaopen_os},
}};

// Globals and loaded modules that must not exist, whatever opened them.
constexpr std::array<const char*, 12> kDropped = {"dofile",   "loadfile", "getfenv", "setfenv",
                                                  "newproxy", "require",  "module",  "io",
                                                  "package",  "ffi",      "debug",   "jit"};

constexpr std::array<const char*, 4> kKeptOs = {"clock", "time", "date", "difftime"};

void dropField(lua_State* L, int table, const char* name) {
  lua_pushnil(L);
  lua_setfield(L, table, name);
}

// load and loadstring with the mode forced to text; the library's own load
// is the closure's upvalue, out of the script's reach without debug.
int textOnlyLoad(lua_State* L) {
  lua_settop(L, 4);  // chunk, chunk name, mode, environment
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 4, LUA_MULTRET);
  return lua_gettop(L);
}

void keepOnlyOs(lua_State* L) {
  lua_getglobal(L, LUA_OSLIBNAME);
  const int os = lua_gettop(L);
  lua_newtable(L);
  const int kept = lua_gettop(L);
  for (const char* name : kKeptOs) {
    lua_getfield(L, os, name);
    lua_setfield(L, kept, name);
  }
  // Empty the library's own table (it is also the loaded module), then put
  // the kept functions back into it.
  lua_pushnil(L);
  while (lua_next(L, os) != 0) {
    lua_pop(L, 1);
    lua_pushvalue(L, -1);
    lua_pushnil(L);
    lua_rawset(L, os);
  }
  for (const char* name : kKeptOs) {
    lua_getfield(L, kept, name);
    lua_setfield(L, os, name);
  }
  lua_pop(L, 2);
}

}  // namespace

void LuaSandbox::open(lua_State* L) {
  for (const auto& library : kLibraries) {
    lua_pushcfunction(L, library.open);
    lua_pushstring(L, library.name);
    lua_call(L, 1, 0);
  }

  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  const int loaded = lua_gettop(L);
  for (const char* name : kDropped) {
    dropField(L, LUA_GLOBALSINDEX, name);
    if (lua_istable(L, loaded)) dropField(L, loaded, name);
  }
  lua_pop(L, 1);

  lua_getglobal(L, LUA_STRLIBNAME);
  dropField(L, lua_gettop(L), "dump");
  lua_pop(L, 1);

  keepOnlyOs(L);

  lua_getglobal(L, "load");
  const int load = lua_gettop(L);
  for (const char* name : {"load", "loadstring"}) {
    lua_pushvalue(L, load);
    lua_pushcclosure(L, textOnlyLoad, 1);
    lua_setglobal(L, name);
  }
  lua_pop(L, 1);
}
