// One frame of update for a screen holding 5,000 plain moving objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "core/FlxState.h"
#include "harness/Harness.h"

namespace {

struct Crowd : FlxState {
  void create() override {
    for (int i = 0; i < 5000; ++i) {
      auto o = std::make_shared<FlxObject>(i % 1280, i % 720, 8, 8);
      o->velocity.set(10 + i % 7, -5 + i % 11);
      o->drag.set(1, 1);
      add(o);
    }
  }
};

// The screen's own update (objects' motion), as the loop's step calls it.
void BM_StateUpdate5000(benchmark::State& state) {
  Harness h;
  h.start<Crowd>();
  for (auto _ : state) FlxG::state->tryUpdate(1.0 / 120);
}
BENCHMARK(BM_StateUpdate5000);

// A whole headless frame: inputs, sound, timers, tweens, the screen,
// cameras and the draw.
void BM_Frame5000(benchmark::State& state) {
  Harness h;
  h.start<Crowd>();
  for (auto _ : state) h.step();
}
BENCHMARK(BM_Frame5000);

}  // namespace
