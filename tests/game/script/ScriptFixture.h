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
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "../play/PlayFixture.h"
#include "TestPaths.h"
#include "script/ModchartState.h"

// How a failed expectation shows a value: Lua-like text.
void PrintTo(const ScriptValue& value, std::ostream* os);

namespace script_test {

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

// A table of chunks, each run on a fresh play of type P, with a reading of
// what it changed.
template <typename P>
struct EffectCase {
  const char* chunk;
  std::function<double(P&)> read;
  double expected;
};
template <typename P, std::size_t N>
void expectEffects(const EffectCase<P> (&cases)[N]) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chunk);
    P p;
    const auto result = p.run(c.chunk);
    ASSERT_EQ(result.status, 0) << result.error;
    EXPECT_DOUBLE_EQ(c.read(p), c.expected);
  }
}

// Puts the runtime statics back (for tests that make runtimes by hand).
void resetScriptStatics();

}  // namespace script_test
