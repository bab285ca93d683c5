// Notes as the player meets them: a 10,000-note chart read from its file,
// parsed and turned into notes by a new play screen. Each run starts cold:
// the previous run's notes are destroyed and the note atlas dropped, so its
// description is parsed and its animation sets built anew. With the argument
// 1 the whole graphics cache is emptied, as a screen switch does, and the
// atlas picture is decoded again too. The counters give the heap each note
// holds (with argument 1 that includes a share of the decoded picture).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "BenchCharts.h"
#include "GameFolderCopy.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

namespace {

namespace fs = std::filesystem;

std::size_t heapInUse() {
  return mallinfo2().uordblks;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// 6,000 heads and 4,000 sustain pieces; a title without a data folder, so
// no offset file is written.
fs::path writeChartFile() {
  const fs::path file = fs::temp_directory_path() / "vexa-note-bench.json";
  nlohmann::ordered_json top;
  top["song"] = denseChart("Bench Chart", 150, 500, 10000).data;
  std::ofstream(file, std::ios::binary) << top.dump();
  return file;
}

void BM_LoadAndGenerateChart10000Cold(benchmark::State& state) {
  Harness::Options options;
  options.assetRoot = testing_support::builtGameCopy();
  Harness h(options);
  h.loadLibraries({"default", "shared", "songs", "week1"});
  TarnEngineData::initSave();
  PlayerSettings::init();
  Paths::setCurrentLevel("week1");
  h.start<FlxState>();
  h.step();
  const fs::path file = writeChartFile();
  double notes = 0, bytesPerNote = 0, parseShare = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PlayState::SONG = Song::parseJSONshit(Song::trimChartText(readFile(file)));
    const auto parsed = std::chrono::steady_clock::now();
    const std::size_t before = heapInUse();
    auto play = std::make_shared<PlayState>();
    play->generateSong();
    const auto generated = std::chrono::steady_clock::now();
    state.PauseTiming();
    notes = static_cast<double>(play->unspawnNotes.size());
    bytesPerNote = static_cast<double>(heapInUse() - before) / notes;
    parseShare = std::chrono::duration<double>(parsed - start).count() /
                 std::chrono::duration<double>(generated - start).count();
    play->destroy();
    play.reset();
    PlayState::SONG = Song();
    if (state.range(0) == 1) {
      FlxG::bitmap.clearUnused();
    } else if (auto graphic = FlxG::bitmap.get(Paths::image("NOTE_assets"))) {
      std::lock_guard lock(graphic->framesMutex());
      graphic->atlasFrames = nullptr;
    }
    state.ResumeTiming();
  }
  state.counters["notes"] = notes;
  state.counters["heapBytesPerNote"] = bytesPerNote;
  state.counters["parseShare"] = parseShare;
  state.counters["noteObjectBytes"] = sizeof(Note);
  fs::remove(file);
  PlayerSettings::reset();
}
BENCHMARK(BM_LoadAndGenerateChart10000Cold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
