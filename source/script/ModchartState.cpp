// The runtime's life (creation, loading, globals, registration, the end)
// and the value exchange with the play screen.
#include "script/ModchartState.h"

#include <cmath>
#include <lua.hpp>

#include "app/Application.h"
#include "app/WindowBackend.h"
#include "assets/Assets.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "menus/MainMenuState.h"
#include "play/PlayState.h"
#include "script/LuaValues.h"
#include "script/ScriptArgs.h"
#include "script/ScriptError.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptTypes.h"
#include "script/ScriptWindow.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"
#include "util/FloatText.h"

std::unique_ptr<LuaState> ModchartState::lua;
std::vector<std::unique_ptr<LuaState>> ModchartState::retired;
std::map<std::string, std::shared_ptr<FlxSprite>> ModchartState::luaSprites;

namespace {

// Without a window the text is dropped here, but fail has already traced it.
void showAlert(const std::string& text) {
  if (Application::current && Application::current->hasWindow())
    Application::current->window().alert(text, ModchartState::kAlertTitle);
}

void returnToMainMenu() {
  FlxG::switchState(LoadingState::getNextState(std::make_shared<MainMenuState>(), false));
}

// What the gameplay screen's globals read when there is no screen.
template <typename F>
double fromPlay(F read) {
  // The locked pointer keeps the screen alive while `read` runs.
  const auto play = PlayState::instance.lock();
  return play ? read(*play) : 0;
}

}  // namespace

void ModchartState::resetStatics() {
  // This comes first because it may still move a running state into `retired`, which the next line
  // empties without asking busy().
  closeState();
  retired.clear();
  ScriptRegistry::resetStatics();
}

void ModchartState::closeState() {
  // A state still running a call (a game function that ended the runtime)
  // is closed once that call has returned.
  if (lua && lua->busy()) retired.push_back(std::move(lua));
  // After the move above `lua` is already null and this does nothing; an idle state is destroyed
  // here. The sweep below drops states retired earlier whose calls have since returned, so a
  // retired state lives on until a later close.
  lua.reset();
  std::erase_if(retired, [](const auto& state) { return !state->busy(); });
  luaSprites.clear();
  ScriptWindow::restore();
}

std::shared_ptr<ModchartState> ModchartState::createModchartState() {
  // A shared_ptr must own the runtime before open runs, because registerFunction binds functions
  // through weak_from_this, which would be empty inside the constructor. If open fails, the
  // runtime is still returned, just without a state.
  std::shared_ptr<ModchartState> runtime(new ModchartState());
  runtime->open();
  return runtime;
}

std::shared_ptr<ModchartState> ModchartState::withoutScript() {
  // `lua` is shared by all runtimes, so a state left open here would answer this runtime's setVar
  // and callLua.
  closeState();
  return std::shared_ptr<ModchartState>(new ModchartState());
}

void ModchartState::die() {
  closeState();
}

void ModchartState::open() {
  trace("opening a lua state (because we are cool :))");
  // A restart makes a new runtime without ending the old one.
  closeState();
  try {
    lua = std::make_unique<LuaState>();
  } catch (const std::bad_alloc&) {
    // The assignment never took place, so `lua` is still null and the closeState inside fail has
    // no state to close.
    fail("LUA COMPILE ERROR:\nnot enough memory to open a script state");
    return;
  }
  trace("Lua version: ", LUA_VERSION);
  trace("LuaJIT version: ", LuaState::linkedJitVersion());
  // The dispatcher of registered functions comes with each registration.
  if (!loadScript()) return;
  // The script's top level has already run by now, so it could not read these numbers or call
  // these functions itself, and a global it set under one of these names is overwritten.
  setGlobals();
  registerFunctions();
  publishReceptors();
}

bool ModchartState::loadScript() {
  const std::string id = Paths::lua(Paths::songFolder(PlayState::SONG.song()) + "/modchart");
  const auto file = Assets::filePath(id);
  std::optional<std::string> failure;
  const int status = lua->protect([&](lua_State* L) {
    // Starting from LUA_ERRFILE sends a missing file down the same path as a failed load or a
    // failed run: in each case the message is on top of the stack for getLuaErrorMessage. Mode "t"
    // accepts source text only, so precompiled chunks are refused.
    int loaded = LUA_ERRFILE;
    if (file)
      loaded = luaL_loadfilex(L, file->c_str(), "t");
    else
      lua_pushfstring(L, "cannot open %s", id.c_str());
    if (loaded == 0) loaded = lua_pcall(L, 0, LUA_MULTRET, 0);
    if (loaded != 0) failure = getLuaErrorMessage(L).value_or("(the error is not a text)");
  });
  // A non-zero status means the entry itself failed outside the lua_pcall above, so its message is
  // taken from the state's own stack and replaces any earlier one.
  if (status != 0) failure = getLuaErrorMessage(lua->get()).value_or("(the error is not a text)");
  if (!failure) return true;
  fail("LUA COMPILE ERROR:\n" + *failure);
  return false;
}

void ModchartState::setGlobals() {
  // A saved speed of 1 means "use the song's own": saved 1 with a song speed of 2.4 publishes 2.4,
  // while saved 1.5 publishes 1.5.
  const double savedSpeed = PlayState::saveNumber("scrollSpeed");
  const std::pair<const char*, ScriptValue> globals[] = {
      {"difficulty", PlayState::storyDifficulty},
      {"bpm", Conductor::bpm},
      {"scrollspeed", savedSpeed != 1 ? savedSpeed : PlayState::SONG.speed()},
      {"fpsCap", PlayState::saveNumber("fpsCap")},
      {"downscroll", PlayState::saveFlag("downscroll")},
      {"curStep", 0},
      {"curBeat", 0},
      {"crochet", Conductor::stepCrochet},
      {"safeZoneOffset", Conductor::safeZoneOffset},
      {"hudZoom", fromPlay([](PlayState& p) { return p.camHUD->getZoom(); })},
      {"cameraZoom", FlxG::camera ? FlxG::camera->getZoom() : 0},
      {"cameraAngle", FlxG::camera ? FlxG::camera->angle : 0},
      {"camHudAngle", fromPlay([](PlayState& p) { return p.camHUD->angle; })},
      {"followXOffset", 0},
      {"followYOffset", 0},
      {"showOnlyStrums", 0},
      {"strumLine1Visible", 1},
      {"strumLine2Visible", 1},
      {"screenWidth", FlxG::width},
      {"screenHeight", FlxG::height},
      {"windowWidth", FlxG::width},
      {"windowHeight", FlxG::height},
      {"hudWidth", fromPlay([](PlayState& p) { return p.camHUD->width; })},
      {"hudHeight", fromPlay([](PlayState& p) { return p.camHUD->height; })},
      {"mustHit", 0},
      {"strumLineY", fromPlay([](PlayState& p) { return p.strumLine->y; })},
  };
  // setVar turns each entry into a Lua number, so `downscroll` reaches the script as 1 or 0. Lua
  // counts 0 as true, so a script has to compare it with 1 instead of testing it directly.
  for (const auto& [name, value] : globals) setVar(name, value);
}

void ModchartState::registerFunctions() {
  registerFunction("makeSprite", [](ModchartState& self, const ScriptArgs& args) -> ScriptValue {
    // The id becomes the key in luaSprites, by which getActorByName finds the sprite later, so a
    // call without one is refused before anything is loaded.
    const auto id = args.string(1);
    if (!id) throw ScriptError("makeSprite: the sprite needs an id");
    return self.makeLuaSprite(args.string(0).value_or(""), *id, args.flag(2));
  });
  registerFunction("changeDadCharacter", [](ModchartState& self, const ScriptArgs& args) {
    self.changeDadCharacter(args.string(0).value_or(""));
    return ScriptValue();
  });
  registerFunction("changeBoyfriendCharacter", [](ModchartState& self, const ScriptArgs& args) {
    self.changeBoyfriendCharacter(args.string(0).value_or(""));
    return ScriptValue();
  });
  registerFunction("getProperty", [](ModchartState& self, const ScriptArgs& args) {
    return self.getPropertyByName(args.string(0).value_or(""));
  });
  for (const auto& [name, function] : ScriptFunctions::all()) registerFunction(name, function);
}

void ModchartState::publishReceptors() {
  const auto& receptors = PlayState::strumLineNotes;
  const int count = receptors ? receptors->length() : 0;
  for (int i = 0; i < count; ++i) {
    const auto& receptor = receptors->members[static_cast<std::size_t>(i)];
    // A hole is skipped without renumbering the rest, so the 2 in "defaultStrum2X" is also the
    // number getActorByName takes for that receptor.
    if (!receptor) continue;
    trace(vexa::floatToText(receptor->x), " ", vexa::floatToText(receptor->y), " ",
          vexa::floatToText(receptor->angle), " | strum", i);
    const std::string prefix = "defaultStrum" + std::to_string(i);
    // toInt32 alone cuts toward zero, so floor has to come first: -3.5 is published as -4, not -3.
    setVar(prefix + "X", ScriptArgs::toInt32(std::floor(receptor->x)));
    setVar(prefix + "Y", ScriptArgs::toInt32(std::floor(receptor->y)));
    setVar(prefix + "Angle", ScriptArgs::toInt32(std::floor(receptor->angle)));
    trace("Adding strum", i);
  }
}

void ModchartState::registerFunction(const std::string& name, ScriptFunction function) {
  if (!lua) return;
  // The registry gets a weak pointer, so a registered function does not keep its runtime alive.
  lua->protect([&](lua_State* L) { ScriptRegistry::add(L, name, weak_from_this(), function); });
}

void ModchartState::setVar(const std::string& name, const ScriptValue& value) {
  if (!lua) return;
  const double number = value.isNumber()  ? value.number()
                        : value.isWhole() ? value.whole()
                        : value.isFlag()  ? (value.flag() ? 1 : 0)
                                          : 0;
  LuaState& state = *lua;
  const int status = state.protect([&](lua_State* L) {
    // The raw write bypasses any __newindex the script has set on its globals table, so no script
    // code runs from here.
    lua_pushlstring(L, name.data(), name.size());
    lua_pushnumber(L, number);
    lua_rawset(L, LUA_GLOBALSINDEX);
  });
  if (status != 0) {
    const std::string message = getLuaErrorMessage(state.get()).value_or("");
    noteOutcome(state, "setting " + name, status, message);
  }
}

ScriptValue ModchartState::getVar(const std::string& name, const std::string& type) {
  if (!lua) return {};
  ScriptValue value;
  LuaState& state = *lua;
  const int status = state.protect([&](lua_State* L) {
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
    value = LuaValues::toGame(L, -1);
    lua_pop(L, 1);
  });
  if (status != 0) {
    const std::string message = getLuaErrorMessage(state.get()).value_or("");
    noteOutcome(state, "reading " + name, status, message);
    return {};
  }
  // Null skips the conversion, so a missing global stays null whatever type is asked for.
  return value.isNull() ? value : convert(value, type);
}

ScriptValue ModchartState::callLua(const std::string& name, const Args& args,
                                   const std::string& type) {
  if (!lua) return {};
  // A game function the script calls may drop the play's hold on this runtime.
  const auto keepAlive = shared_from_this();
  int status = 0;
  std::string message;
  // This reference stays usable if the script ends the runtime during the call, because closeState
  // moves a busy state to `retired` instead of destroying it. `lua` itself may be null or hold
  // another state afterwards.
  LuaState& state = *lua;
  const int entry = state.protect([&](lua_State* L) {
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
    for (const auto& arg : args) LuaValues::push(L, arg);
    // One result is requested, so either that result or the error message is on top, and
    // getLuaErrorMessage pops it in both cases. An undefined name has pushed nil, and calling nil
    // is an ordinary runtime error.
    status = lua_pcall(L, static_cast<int>(args.size()), 1, 0);
    message = getLuaErrorMessage(L).value_or("");
  });
  // A failure outside the lua_pcall, such as running out of memory while pushing arguments, leaves
  // `status` at 0, so the entry's own status takes its place.
  if (entry != 0) {
    status = entry;
    message = getLuaErrorMessage(state.get()).value_or("");
  }
  noteOutcome(state, name, status, message);
  return convert(status, type);
}

std::string ModchartState::executeState(const std::string& name, const Args& args) {
  const ScriptValue status = callLua(name, args);
  return status.isNull() ? "" : std::to_string(status.whole());
}

ScriptValue ModchartState::convert(const ScriptValue& value, const std::string& type) {
  return ScriptTypes::convert(value, type);
}

// Needs at least one value on the stack, since it pops one whatever its kind. The text is copied
// before the pop because Lua owns the characters, and it is copied by length because a Lua string
// may contain zero bytes.
std::optional<std::string> ModchartState::getLuaErrorMessage(lua_State* L) {
  std::optional<std::string> text;
  const int kind = lua_type(L, -1);
  if (kind == LUA_TSTRING || kind == LUA_TNUMBER) {
    std::size_t length = 0;
    const char* chars = lua_tolstring(L, -1, &length);
    text.emplace(chars, length);
  }
  lua_pop(L, 1);
  return text;
}

ScriptValue ModchartState::getType(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      return {};
    case LUA_TNUMBER:
    case LUA_TSTRING:
    case LUA_TBOOLEAN:
      return LuaValues::toGame(L, index);
    default:
      // A table, type number 5, ends the message with "(5)".
      throw ScriptError("you don goofed up. lua type error (" + std::to_string(lua_type(L, index)) +
                        ")");
  }
}

ScriptValue ModchartState::getReturnValues(lua_State* L) {
  ScriptValue::Array values;
  while (lua_gettop(L) > 0) {
    // Results 1, 2, 3 come back as 3, 2, 1. When getType throws, the offending value and those
    // below it are still on the stack.
    values.push_back(getType(L, -1));
    lua_pop(L, 1);
  }
  return values;
}

// True means exactly one value was pushed and false means none, so a caller must check before
// using the stack top. Only objects take the traced path; an array goes whole to LuaValues::push.
bool ModchartState::toLua(lua_State* L, const ScriptValue& value) {
  if (value.isOpaque()) {
    trace("toLua: a ", value.kindName(), " has no Lua form; nothing is pushed");
    return false;
  }
  if (value.isObject())
    objectToLua(L, value.object());
  else
    LuaValues::push(L, value);
  return true;
}

void ModchartState::objectToLua(lua_State* L, const ScriptValue::Object& object) {
  lua_createtable(L, 0, static_cast<int>(object.size()));
  for (const auto& [name, field] : object) {
    trace("objectToLua: field ", name, " (string)");
    lua_pushlstring(L, name.data(), name.size());
    // The key is already pushed. With a value above it the table sits at -3 and rawset takes both;
    // without one the key must be popped, or it would be left above the table.
    if (toLua(L, field))
      lua_rawset(L, -3);
    else
      lua_pop(L, 1);
  }
}

void ModchartState::noteOutcome(LuaState& state, const std::string& what, int status,
                                const std::string& message) {
  // The call may have ended the runtime, or replaced it.
  if (lua.get() != &state) return;
  // An ordinary script error neither counts nor resets the count; only a success sets it back to
  // 0.
  const bool overran = state.lastEntryOverran();
  if (!overran && status != LUA_ERRMEM) {
    if (status == 0) state.resourceFailures = 0;
    return;
  }
  // The count goes up before busy() is asked, so failures inside a running call count too, but the
  // runtime is ended only from an entry made while no other is running. Failures 1 and 2 return
  // here and the third goes on to fail.
  if (++state.resourceFailures < kMaxResourceFailures || state.busy()) return;
  fail("LUA ERROR:\n" + what + " ran out of " + (overran ? "time" : "memory") + " " +
       std::to_string(state.resourceFailures) + " times in a row\n" + message);
}

void ModchartState::fail(const std::string& alertText) {
  trace(alertText);
  showAlert(alertText);
  // The state is closed before the switch, so from here on setVar and callLua find no state and do
  // nothing.
  closeState();
  returnToMainMenu();
}
