// Single frames the player notices: the play frames in which notes are hit
// (judgement sprite, timing text, combo digits), and the frames of the title
// screen's intro. Each iteration is one such frame, timed in CPU time of the
// main thread; the counters give the worst frame and its share of the
// 8.33 ms budget at 120 frames a second.
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>

#include "BenchCharts.h"
#include "BenchHost.h"
#include "GameFolderCopy.h"
#include "PerfectPlayer.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "menus/TitleState.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 120;

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A frame of the song "Hopscotch" in which the player hits at least one
// note, played by a perfect player on a dense chart.
void BM_PlayHitFrame(benchmark::State& state) {
  Harness h(benchOptions());
  prepare(h);
  h.renderer().recordQuadsEnabled = false;
  h.start<FlxState>();
  const Song song = denseChart("Hopscotch", 115, 72, 1200);
  testing_support::PerfectPlayer player(h);
  auto start = [&] {
    PlayState::SONG = song;
    FlxG::switchState(std::make_shared<PlayState>());
    h.step();
    h.stepUntil([&] { return h.current<PlayState>().songStarted; }, 2000);
  };
  start();
  double worst = 0;
  for (auto _ : state) {
    // Untimed frames up to the next one that hits.
    while (true) {
      auto* play = dynamic_cast<PlayState*>(FlxG::state.get());
      if (!play || play->unspawnNotes.empty() || !play->canPause) {
        start();
        continue;
      }
      const int before = play->totalPlayed;
      const double t0 = threadCpuSeconds();
      player.step();
      const double spent = threadCpuSeconds() - t0;
      if (play == FlxG::state.get() && play->totalPlayed > before) {
        state.SetIterationTime(spent);
        worst = std::max(worst, spent);
        break;
      }
    }
  }
  state.counters["worstMs"] = worst * 1000;
  state.counters["worstShareOfBudget"] = worst * 1000 / kBudgetMs;
  PlayerSettings::reset();
}
BENCHMARK(BM_PlayHitFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// Every frame of the title screen from its start through the intro and the
// skip to the city, six seconds of frames at 120 a second, after the
// start-up screen's preload.
void BM_TitleIntroFrame(benchmark::State& state) {
  Harness h(benchOptions());
  prepare(h);
  h.renderer().recordQuadsEnabled = false;
  TitleState::initialized = false;
  h.start<TitleState>();
  // As the player meets it: the start-up screen has read the title's music
  // and art (here after the start, which begins with an empty cache).
  const auto art = TitleState::preload();
  double worst = 0;
  int frames = 0;
  for (auto _ : state) {
    const double t0 = threadCpuSeconds();
    h.step();
    const double spent = threadCpuSeconds() - t0;
    state.SetIterationTime(spent);
    worst = std::max(worst, spent);
    if (++frames == 600)
      if (auto* title = dynamic_cast<TitleState*>(FlxG::state.get())) title->skipIntro();
  }
  state.counters["worstMs"] = worst * 1000;
  TitleState::initialized = false;
  PlayerSettings::reset();
}
BENCHMARK(BM_TitleIntroFrame)->UseManualTime()->Iterations(720)->Unit(benchmark::kMicrosecond);

}  // namespace
