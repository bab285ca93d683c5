#include "script/LuaState.h"

#include <cstdlib>
#include <exception>
#include <lua.hpp>
#include <new>

#include "base/Log.h"
#include "script/LuaSandbox.h"

namespace {

// Instructions between two looks at the clock while within the budget.
constexpr int kHookPeriod = 1000;

using Body = std::function<void(lua_State*)>;

// The protected side of LuaState::protect. A C++ exception from the body
// becomes a Lua error here, so that none crosses a Lua frame.
int runBody(lua_State* L) {
  const auto* body = static_cast<const Body*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  bool failed = false;
  try {
    (*body)(L);
  } catch (const std::exception& e) {
    lua_pushstring(L, e.what());
    failed = true;
  }
  if (failed) return lua_error(L);
  return 0;
}

int readJitVersion(lua_State* L) {
  auto* out = static_cast<std::string*>(lua_touserdata(L, 1));
  lua_pushcfunction(L, luaopen_jit);
  lua_pushliteral(L, LUA_JITLIBNAME);
  lua_call(L, 1, 0);
  lua_getglobal(L, LUA_JITLIBNAME);
  lua_getfield(L, -1, "version");
  if (const char* version = lua_tostring(L, -1)) *out = version;
  return 0;
}

}  // namespace

LuaState::LuaState() {
  state_ = lua_newstate(&LuaState::allocate, &guard_);
  if (!state_) throw std::bad_alloc();
  lua_atpanic(state_, &LuaState::panic);
  // Compiled traces do not call the count hook; the interpreter does.
  luaJIT_setmode(state_, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  lua_sethook(state_, &LuaState::countHook, LUA_MASKCOUNT, kHookPeriod);
  if (protect(LuaSandbox::open) != 0) {
    lua_close(state_);
    throw std::bad_alloc();
  }
}

LuaState::~LuaState() {
  // Nothing the script can make runs at close (it has no finalizers), but
  // the budget is set all the same.
  startBudget();
  lua_close(state_);
}

int LuaState::protect(const std::function<void(lua_State*)>& body) {
  if (depth_ == 0) startBudget();
  ++depth_;
  const int status = lua_cpcall(state_, runBody, const_cast<Body*>(&body));
  --depth_;
  // The garbage of a script that ran out of memory would otherwise hold the
  // cap until the collector's next cycle, failing every call until then.
  // A full collection allocates nothing; the error stays on top.
  if (status == LUA_ERRMEM && depth_ == 0) lua_gc(state_, LUA_GCCOLLECT, 0);
  return status;
}

void LuaState::startBudget() {
  guard_.deadline = std::chrono::steady_clock::now() + kCallBudget;
  guard_.overran = false;
  lua_sethook(state_, &LuaState::countHook, LUA_MASKCOUNT, kHookPeriod);
}

void* LuaState::allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
  auto& guard = *static_cast<Guard*>(ud);
  const std::size_t held = block ? oldSize : 0;
  if (newSize == 0) {
    std::free(block);
    guard.used -= held;
    return nullptr;
  }
  if (newSize > held && guard.used - held + newSize > kMemoryLimit) return nullptr;
  void* moved = std::realloc(block, newSize);
  // Lua counts on a shrink never failing: keep the larger block then.
  if (!moved) return newSize <= held ? block : nullptr;
  guard.used = guard.used - held + newSize;
  return moved;
}

void LuaState::countHook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto& guard = *static_cast<Guard*>(ud);
  if (!guard.overran) {
    if (std::chrono::steady_clock::now() < guard.deadline) return;
    guard.overran = true;
    // From now on every instruction raises, so that no pcall in the script
    // can swallow the error and carry on.
    lua_sethook(L, &LuaState::countHook, LUA_MASKCOUNT, 1);
  }
  luaL_error(L, "%s", kBudgetMessage);
}

int LuaState::panic(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  trace("Lua panic, outside any protected call: ", message ? message : "(no message)");
  return 0;
}

std::string LuaState::linkedJitVersion() {
  static const std::string version = [] {
    std::string text = "unknown";
    if (lua_State* L = luaL_newstate()) {
      lua_cpcall(L, readJitVersion, &text);
      lua_close(L);
    }
    return text;
  }();
  return version;
}
