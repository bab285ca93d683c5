#pragma once
// One Lua state for a song's script, made safe to host a file downloaded
// with a song:
// - only the libraries of LuaSandbox are open;
// - its allocator refuses memory past kMemoryLimit (the script's call then
//   fails with a memory error);
// - the JIT compiler is off, so the instruction hook sees every loop, and
//   each entry from the game runs under a time budget: past kCallBudget the
//   hook raises an error at every instruction until the entry returns;
// - every entry from the game runs protected, and a panic (an error that
//   escaped every protection, which should not happen) is logged.
// Main thread only.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

struct lua_State;

class LuaState {
 public:
  static constexpr std::size_t kMemoryLimit = std::size_t{64} << 20;
  static constexpr std::chrono::milliseconds kCallBudget{50};
  // The message of the error the budget raises.
  static constexpr const char* kBudgetMessage = "the script ran past its time budget";

  // Throws std::bad_alloc when no state can be made.
  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  lua_State* get() const { return state_; }

  // Runs `body` in protected mode: a Lua error inside it (also one of the
  // budget or of memory) unwinds to here. Gives the status (0: success); on
  // failure the error value is left on top of the stack. The outermost
  // entry starts the budget; entries nested in it share it.
  int protect(const std::function<void(lua_State*)>& body);

  // Whether the last outermost entry ran past its budget.
  bool lastEntryOverran() const { return guard_.overran; }
  // Whether an entry is running (the state must not be closed then).
  bool busy() const { return depth_ > 0; }
  // Bytes the state holds now.
  std::size_t bytesInUse() const { return guard_.used; }

  // The LuaJIT version of the library the game runs on ("LuaJIT 2.1.0-beta3").
  static std::string linkedJitVersion();

  // Counts script calls that failed for time or memory one after the other;
  // a success starts the count again.
  int resourceFailures = 0;

 private:
  // What the allocator and the hook share; the allocator's user data.
  struct Guard {
    std::size_t used = 0;
    std::chrono::steady_clock::time_point deadline;
    bool overran = false;
  };
  static void* allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize);
  static void countHook(lua_State* L, struct lua_Debug* ar);
  static int panic(lua_State* L);
  void startBudget();

  Guard guard_;
  lua_State* state_ = nullptr;
  int depth_ = 0;
};
