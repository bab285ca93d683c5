#pragma once
// The per-song script runtime: the play screen makes one at its countdown
// when the song's data folder holds modchart.lua. It opens a sandboxed
// LuaJIT state (LuaState), runs the script's top level, publishes the song's
// numbers as globals, registers the game functions scripts call, passes the
// play's events to the script, and lets the play read globals back.
//
// The state is a static: one open script state per program. Making a new
// runtime closes the one before it (a restart after game over makes a new
// runtime without ending the old one); `die` closes it too. With no state
// (none yet, after `die`, after a failed load) setVar does nothing and
// getVar, callLua and executeState give null.
//
// A script that fails to load (no readable file, a syntax error, an error
// in its top level) shows the alert "LUA COMPILE ERROR:\n" + Lua's message
// and the game returns to the main menu. An event that fails, or that the
// script does not define, is silent. A script whose calls keep running out
// of time or memory (kMaxResourceFailures in a row) is ended with the alert
// "LUA ERROR:\n..." and the game returns to the main menu.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/LuaState.h"
#include "script/ScriptRegistry.h"
#include "script/ScriptValue.h"

class FlxBasic;
class FlxSprite;

class ModchartState : public std::enable_shared_from_this<ModchartState> {
 public:
  using Value = ScriptValue;
  using Args = std::vector<ScriptValue>;

  static constexpr const char* kAlertTitle = "Tarn Engine Modcharts";
  static constexpr int kMaxResourceFailures = 3;

  // The one open script state, or none.
  static std::unique_ptr<LuaState> lua;
  // The sprites the script made, by the id it gave them. Emptied with every
  // new runtime and by `die`; a sprite its screen destroyed is never found.
  static std::map<std::string, std::shared_ptr<FlxSprite>> luaSprites;
  // Closes the state and empties the map and the function registry.
  static void resetStatics();

  // A runtime for the song in PlayState::SONG (see above for its failure).
  static std::shared_ptr<ModchartState> createModchartState();
  // A runtime without a script, as one whose script failed to load (tests of
  // the play's ways out).
  static std::shared_ptr<ModchartState> withoutScript();

  // Closes the state; the map of script sprites is emptied.
  void die();

  // --- Value exchange. ---
  // The global `name` as a Lua number: a number as itself, a flag as 1 or 0,
  // anything else as 0.
  void setVar(const std::string& name, const ScriptValue& value);
  // The global `name` read by the Lua to game rules and converted by the
  // type name; null when it is nil or there is no state.
  ScriptValue getVar(const std::string& name, const std::string& type);
  // Calls the script's global function `name` with `args`; the Lua status
  // (0 success, 2 an error or an undefined name, 4 out of memory), or null
  // with no state. The function's results never reach the game.
  ScriptValue callLua(const std::string& name, const Args& args, const std::string& type = {});
  // callLua without a type name; the status as text ("" with no state).
  std::string executeState(const std::string& name, const Args& args);

  // A text read by the type name; anything else unchanged.
  static ScriptValue convert(const ScriptValue& value, const std::string& type);
  // The top of the stack as text (a number as its text), popped; none for
  // any other kind.
  static std::optional<std::string> getLuaErrorMessage(lua_State* L);
  // nil as null, a number, a string or a boolean as itself; any other kind
  // throws ScriptError ("you don goofed up. lua type error (<type number>)").
  static ScriptValue getType(lua_State* L, int index);
  // Pops every value, each checked with getType; the values from the top down.
  static ScriptValue getReturnValues(lua_State* L);
  // Pushes the value; a value with no Lua form pushes nothing, is traced
  // and gives false.
  static bool toLua(lua_State* L, const ScriptValue& value);
  // Pushes an object as a table of its fields, tracing each field's name.
  static void objectToLua(lua_State* L, const ScriptValue::Object& object);

  // --- Actors. ---
  // "boyfriend", "girlfriend", "dad", then a script sprite, then a receptor
  // by number (the "int" rule: "3.7" and "3abc" are 3), then a member of the
  // play screen; null when nothing matches or there is no play screen.
  std::shared_ptr<FlxBasic> getActorByName(const std::optional<std::string>& id) const;
  // A member of the play screen for the script: numbers, flags and texts as
  // such, an object as a value with no Lua form; null when there is none.
  ScriptValue getPropertyByName(const std::string& name) const;
  // A sprite from "<name>.png" in the song's data folder, shrunk to fit the
  // game area, on the play screen (behind the three characters with
  // drawBehind). Throws ScriptError for a refused name or an unreadable image.
  std::string makeLuaSprite(const std::string& image, const std::string& id, bool drawBehind);
  // Replace the player character or the opponent by a character of another
  // id, in its place and its slot of the draw order; the health icon follows.
  void changeBoyfriendCharacter(const std::string& id);
  void changeDadCharacter(const std::string& id);

  // Registers `function` under the script name `name`, bound to this runtime.
  void registerFunction(const std::string& name, ScriptFunction function);

 private:
  ModchartState() = default;

  void open();
  bool loadScript();
  void setGlobals();
  void registerFunctions();
  void publishReceptors();
  // After an entry that failed for time or memory: ends the runtime once
  // that happened kMaxResourceFailures times in a row.
  void noteOutcome(LuaState& state, const std::string& what, int status,
                   const std::string& message);
  // Closes the state (once its running call has returned) and empties the
  // map of script sprites.
  static void closeState();
  // States closed while a call of theirs was still running.
  static std::vector<std::unique_ptr<LuaState>> retired;
  // Ends the runtime with an alert and returns to the main menu.
  void fail(const std::string& alertText);
};

using ModchartStatePtr = std::shared_ptr<ModchartState>;
