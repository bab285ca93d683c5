// The play screen in a real 1280 x 720 window (run it under Xvfb for the
// software GL the figures are about): frames per second while a song plays,
// and the memory the process holds then, once per stage. Game time moves
// 1/60 s per frame whatever the machine does, so every run plays the same
// frames; the frame rate is what the machine managed in wall-clock time.
// Resident memory only falls back after a stage for freed memory handed
// back to the system, so for exact figures run one stage per process
// (--benchmark_filter=BM_PlayScreenInWindow/<n>).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GLScene.h"
#include "GameFolderCopy.h"
#include "assets/Assets.h"
#include "charts/Song.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxGraphic.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "menus/TitleState.h"
#include "play/PlayState.h"
#include "render/GLRenderer.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

namespace {

struct StageSong {
  const char* stage;
  const char* song;
  const char* week;
};

const StageSong kStages[] = {
    {"stage", "Hopscotch", "week1"},
    {"eerie", "South", "week2"},
    {"illusion", "Illusion", "week2"},
    {"metro", "Metro", "week3"},
    {"limo", "High", "week4"},
    {"mall", "Cider", "week5"},
    {"illusion-two", "Hallucination", "week5"},
    {"school", "Lilies", "week6"},
    {"schoolEvil", "Brambles", "week6"},
};

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    double kb = 0;
    if (key == "VmRSS:" && status >> kb) return kb / 1024;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// The screens a player passes on the way to a song, each shown for a
// second of frames before the next; none for the play screen alone.
using Screens = std::vector<std::function<std::shared_ptr<FlxState>()>>;

void playInWindow(benchmark::State& state, const Screens& before) {
  const StageSong& s = kStages[state.range(0)];
  state.SetLabel(s.stage);
  malloc_trim(0);
  Assets::setRoot(testing_support::builtGameCopy());
  for (const char* lib : {"default", "shared", "songs", s.week}) {
    Assets::setLibraryPath(lib, std::string("manifest/") + lib + ".json");
    Assets::loadLibraryNow(lib);
  }
  TarnEngineData::initSave();
  // The game plays the notes itself, so the song runs on with its hits.
  FlxG::save.data["botplay"] = true;
  PlayerSettings::init();
  Paths::setCurrentLevel(s.week);
  PlayState::SONG = Song::loadFromJson(s.song, s.song);
  PlayState::isStoryMode = false;
  double fps = 0, rss = 0, worstMs = 0;
  {
    testing_support::GLScene scene(1280, 720, [](FlxState&) {});
    scene.window->renderer().captureFrames = false;
    auto frame = [&] {
      scene.clock->advance(1.0 / 60);
      scene.app->frame(1000.0 / 60);
    };
    // As after start-up, where every graphic is made persistent.
    if (!before.empty()) FlxGraphic::defaultPersist = true;
    for (const auto& screen : before) {
      FlxG::switchState(screen());
      for (int i = 0; i < 60; ++i) frame();
    }
    FlxG::switchState(std::make_shared<PlayState>());
    auto play = [] { return std::dynamic_pointer_cast<PlayState>(FlxG::state); };
    for (int i = 0; i < 2000 && !(play() && play()->songStarted); ++i) frame();
    // Into the song, with notes on the screen.
    for (int i = 0; i < 240; ++i) frame();
    for (auto _ : state) {
      constexpr int kFrames = 240;
      const auto start = std::chrono::steady_clock::now();
      auto last = start;
      for (int i = 0; i < kFrames; ++i) {
        frame();
        const auto now = std::chrono::steady_clock::now();
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
      }
      fps = kFrames / std::chrono::duration<double>(last - start).count();
    }
    rss = residentMegabytes();
  }
  state.counters["fps"] = fps;
  state.counters["worstFrameMs"] = worstMs;
  state.counters["residentMB"] = rss;
  PlayState::SONG = Song();
  FlxGraphic::defaultPersist = false;
  PlayerSettings::reset();
  Assets::setRoot(std::nullopt);
}
void BM_PlayScreenInWindow(benchmark::State& state) {
  playInWindow(state, {});
}
BENCHMARK(BM_PlayScreenInWindow)
    ->DenseRange(0, static_cast<int>(std::size(kStages)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same after the title, the main menu and the song list, as a player
// comes to it: what those screens drew must not stay on.
void BM_PlayScreenAfterTheMenusInWindow(benchmark::State& state) {
  playInWindow(state, {[] { return std::make_shared<TitleState>(); },
                       [] { return std::make_shared<MainMenuState>(); },
                       [] { return std::make_shared<FreeplayState>(); }});
}
BENCHMARK(BM_PlayScreenAfterTheMenusInWindow)
    ->DenseRange(0, static_cast<int>(std::size(kStages)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
