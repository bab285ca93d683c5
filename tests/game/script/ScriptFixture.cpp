/*
 * Gives each test a song folder of its own and a play that reads it, without copying the shared
 * assets. Links stand in for everything except the folders leading to the song data, where scripts
 * and pictures are written. A ScriptPlay builds that folder, hands its root to the play host and
 * writes the script before the play is started. Chunks then run protected on the play's Lua state,
 * and the runtime statics are cleared when the ScriptPlay ends.
 */
#include "ScriptFixture.h"

#include <fstream>
#include <lua.hpp>
#include <stdexcept>

#include "script/LuaValues.h"

// A whole number is printed with a trailing i, so that a mismatch between 3i and 3 can be told
// apart. Arrays and objects print their elements by recursion.
void PrintTo(const ScriptValue& value, std::ostream* os) {
  if (value.isNull()) {
    *os << "null";
  } else if (value.isFlag()) {
    *os << (value.flag() ? "true" : "false");
  } else if (value.isWhole()) {
    *os << value.whole() << "i";
  } else if (value.isNumber()) {
    *os << value.number();
  } else if (value.isString()) {
    *os << '"' << value.string() << '"';
  } else if (value.isArray()) {
    *os << "[";
    for (const auto& element : value.array()) {
      PrintTo(element, os);
      *os << ", ";
    }
    *os << "]";
  } else if (value.isObject()) {
    *os << "{";
    for (const auto& [name, field] : value.object()) {
      *os << name << " = ";
      PrintTo(field, os);
      *os << ", ";
    }
    *os << "}";
  } else {
    *os << "<" << value.opaque().kind << ">";
  }
}

namespace script_test {

namespace fs = std::filesystem;

namespace {

// `to` holds a link to every entry of `from`, except `real`, which is made
// a folder of its own.
void linkEntries(const fs::path& from, const fs::path& to, const std::string& real) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.path().filename() != real)
      fs::create_symlink(entry.path(), to / entry.path().filename());
  // Made as a real folder because a link here would lead the test's writes into the shared assets.
  if (!real.empty()) fs::create_directories(to / real);
}

Harness::Options optionsFor(const ScriptFolder& folder) {
  Harness::Options options;
  options.assetRoot = folder.root();
  return options;
}

}  // namespace

// Works from the top down. Each call leaves one real folder, which the next call fills, until the
// song's own folder holds links to the shared song's entries.
ScriptFolder::ScriptFolder() {
  const fs::path shared = play_test::assetRoot();
  linkEntries(shared, root(), "assets");
  linkEntries(shared / "assets", root() / "assets", "data");
  linkEntries(shared / "assets/data", root() / "assets/data", "test-song");
  linkEntries(shared / "assets/data/test-song", songData(), "");
}

fs::path ScriptFolder::songData() const {
  return root() / "assets/data/test-song";
}

void ScriptFolder::write(const std::string& relativePath, const std::string& text) const {
  const fs::path file = songData() / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A failed open also leaves the stream in a failed state, so this check covers it too.
  if (!out) throw std::runtime_error("could not write " + file.string());
}

Song quietChart(double bpm, const std::string& title, double speed) {
  return play_test::chart(bpm, {play_test::section(false, {})}, title, speed);
}

// The host's options need the folder's root, so folder must stay declared before host. The script
// is written after the host is made, but still ahead of start().
ScriptPlay::ScriptPlay(const std::string& script, Song song)
    : host(std::move(song), optionsFor(folder)) {
  if (!script.empty()) folder.write("modchart.lua", script);
}

// This body runs before the members are destroyed, so the runtime goes while the host and the
// folder still exist.
ScriptPlay::~ScriptPlay() {
  resetScriptStatics();
}

ModchartState& ScriptPlay::runtime() {
  if (!PlayState::luaModchart) throw std::runtime_error("the play made no script runtime");
  return *PlayState::luaModchart;
}

void ScriptPlay::startSong() {
  // The limit of 2000 steps turns a song that never starts into an error instead of an endless
  // loop.
  if (!h.stepUntil([&] { return play().songStarted; }, 2000))
    throw std::runtime_error("the song did not start");
}

ChunkResult ScriptPlay::run(const std::string& chunk) {
  if (!ModchartState::lua) throw std::runtime_error("the play has no script state");
  return runChunk(*ModchartState::lua, chunk);
}

void resetScriptStatics() {
  PlayState::luaModchart = nullptr;
  ModchartState::resetStatics();
}

// A syntax error is raised again inside the protected call, so load and run failures both come
// back as a status. On failure the message is on top of the stack and is popped here, after its
// text has been copied.
ChunkResult runChunk(LuaState& state, const std::string& chunk) {
  ChunkResult result;
  result.status = state.protect([&](lua_State* L) {
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != 0) lua_error(L);
    // Asks for exactly one result: a chunk that returns nothing gives nil, and further results are
    // dropped.
    lua_call(L, 0, 1);
    result.value = LuaValues::toGame(L, -1);
  });
  if (result.status != 0) {
    // Null when the error value is neither a string nor a number, for example a table.
    const char* message = lua_tostring(state.get(), -1);
    result.error = message ? message : "";
    lua_pop(state.get(), 1);
  }
  return result;
}

}  // namespace script_test
