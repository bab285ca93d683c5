#pragma once
// The libraries a song's script sees. A script comes with a downloaded song,
// so it must not run commands, touch files, load native or compiled code, or
// reach outside its own globals:
// - base without dofile, loadfile, getfenv, setfenv and newproxy (whose
//   finalizers run with the instruction hook off); load and loadstring take
//   source text only, since LuaJIT does not verify bytecode;
// - table, string (without string.dump), math and bit;
// - os with only clock, time, date and difftime.
// No io, package (so no require or module), ffi, debug or jit. Libraries are
// opened one by one, so the dropped ones are in neither the globals nor
// the loaded-module table.
struct lua_State;

class LuaSandbox {
 public:
  // Opens the libraries on a fresh state; raises a Lua error (out of memory)
  // so it must run protected.
  static void open(lua_State* L);
};
