#pragma once
// Song scripts under the harness: the play test folder seen through links,
// with a data folder of the test's own for "Test Song" (test-song/), where
// a test writes modchart.lua and the pictures of its sprites; and a play of
// a chart with such a script. The script runtime and its statics are put
// back when the play ends.
//
//   script_test::ScriptPlay run("function start(song) title = song end");
//   run.start();
//   EXPECT_EQ(run.runtime().getVar("title", ""), ScriptValue("Test Song"));
#include <filesystem>
#include <ostream>
#include <string>

#include "../play/PlayFixture.h"
#include "TestPaths.h"
#include "script/ModchartState.h"

// How a failed expectation shows a value: Lua-like text.
void PrintTo(const ScriptValue& value, std::ostream* os);

namespace script_test {

// `to` holds a link to every entry of `from`, except `real`, which is made
// a folder of its own.
void linkEntries(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::string& real);

class ScriptFolder {
 public:
  ScriptFolder();
  const std::filesystem::path& root() const { return dir_.path(); }
  // assets/data/test-song/ of this folder.
  std::filesystem::path songData() const;
  // Writes a file into the song's data folder (folders made on the way).
  void write(const std::string& relativePath, const std::string& text) const;

 private:
  testing_support::TempDir dir_{"vexa-script"};
};

// One section of the opponent at 100 bpm, no notes.
Song quietChart(double bpm = 100, const std::string& title = "Test Song", double speed = 1);

// A chunk of Lua text run on a state, protected: the status, the first
// result by the Lua to game rules, or the error message.
struct ChunkResult {
  int status = 0;
  ScriptValue value;
  std::string error;
};
ChunkResult runChunk(LuaState& state, const std::string& chunk);

struct ScriptPlay {
  // Writes `script` as the song's modchart.lua (none when empty).
  explicit ScriptPlay(const std::string& script, Song song = quietChart());
  ~ScriptPlay();

  ScriptFolder folder;
  play_test::PlayHost host;
  Harness& h = host.h;

  // Starts the play (its countdown makes the runtime at once).
  void start() { host.start(); }
  PlayState& play() { return host.play(); }
  ModchartState& runtime();
  // Steps until the song has started.
  void startSong();
  // Runs a chunk on the script's state (see runChunk).
  ChunkResult run(const std::string& chunk);
};

// Puts the runtime statics back (for tests that make runtimes by hand).
void resetScriptStatics();

}  // namespace script_test
