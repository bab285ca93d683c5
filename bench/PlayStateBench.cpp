// The play screen: one frame (update and draw submission) in the middle of
// a dense chart, and the generation of a 10,000-note chart. Both run in the
// harness on the built game's art and audio; the frame budget at 120
// updates a second is 8.3 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchCharts.h"
#include "BenchHost.h"
#include "GameFolderCopy.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

namespace {

void startPlay(Harness& h, const Song& song) {
  PlayState::SONG = song;
  FlxG::switchState(std::make_shared<PlayState>());
  h.step();
  h.stepUntil([&] { return h.current<PlayState>().songStarted; }, 2000);
}

// The song "Hopscotch" (73 s of audio) with 2,000 notes over its length.
void BM_PlayFrameDenseChart(benchmark::State& state) {
  Harness h(benchOptions());
  prepare(h);
  h.renderer().recordQuadsEnabled = false;
  h.start<FlxState>();
  const Song song = denseChart("Hopscotch", 115, 72, 2000);
  startPlay(h, song);
  long long notesOnScreen = 0;
  for (auto _ : state) {
    auto& play = h.current<PlayState>();
    // Misses must not end the play: the player takes no input here.
    play.health = 1;
    h.step();
    notesOnScreen += play.notes->countLiving();
    if (!play.canPause || play.unspawnNotes.empty()) {
      state.PauseTiming();
      startPlay(h, song);
      state.ResumeTiming();
    }
  }
  state.counters["notesOnScreen"] =
      benchmark::Counter(static_cast<double>(notesOnScreen), benchmark::Counter::kAvgIterations);
  PlayerSettings::reset();
}
BENCHMARK(BM_PlayFrameDenseChart)->Unit(benchmark::kMicrosecond);

// generateSong for 10,000 chart notes (no holds): notes, sort, offset.
void BM_GenerateSong10000(benchmark::State& state) {
  Harness h(benchOptions());
  prepare(h);
  h.start<FlxState>();
  h.step();
  // A title without a data folder: no offset file is written.
  PlayState::SONG = denseChart("Bench Chart", 150, 10000 / 12.0, 0);
  for (auto _ : state) {
    auto play = std::make_shared<PlayState>();
    play->generateSong();
    benchmark::DoNotOptimize(play->unspawnNotes.size());
    state.PauseTiming();
    play->destroy();
    play.reset();
    state.ResumeTiming();
  }
  state.counters["notes"] = 10000;
  PlayerSettings::reset();
}
BENCHMARK(BM_GenerateSong10000)->Unit(benchmark::kMillisecond);

}  // namespace
