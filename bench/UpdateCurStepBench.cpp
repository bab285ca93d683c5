#include <benchmark/benchmark.h>

#include "beat/Conductor.h"
#include "beat/MusicBeatState.h"

namespace {

// One step computation against a tempo map of 200 changes, at a song
// position past the middle of the map.
void BM_UpdateCurStep200Changes(benchmark::State& state) {
  std::vector<BpmChangeEntry> map;
  double songTime = 0;
  for (int i = 0; i < 200; ++i) {
    double bpm = 100 + (i % 7) * 10;
    map.push_back({i * 16, songTime, bpm});
    songTime += 16 * (60 / bpm) * 1000 / 4;
  }
  Conductor::bpmChangeMap = map;
  Conductor::changeBPM(130);
  MusicBeatState screen;
  double position = songTime * 0.6;
  for (auto _ : state) {
    Conductor::songPosition = position;
    screen.updateCurStep();
    benchmark::DoNotOptimize(screen.curStep);
    position += 0.001;
  }
  Conductor::bpmChangeMap.clear();
}
BENCHMARK(BM_UpdateCurStep200Changes);

}  // namespace
