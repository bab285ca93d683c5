// The generator's heaviest jobs, one at a time: a song's instrumental and
// voices (synthesis and Ogg Vorbis encoding), a character atlas (painting,
// trimming, packing, PNG), and PNG encoding alone. The whole tree is these
// jobs spread over the cores; `vexa_assetgen --timings` lists them all.
#include <benchmark/benchmark.h>

#include "audio/Arranger.h"
#include "charts/ChartComposer.h"
#include "core/Inventory.h"
#include "paint/Canvas.h"
#include "paint/Png.h"

namespace {

using namespace assetgen;

const AssetSpec& spec(const std::string& path) {
  for (const AssetSpec& a : inventory())
    if (a.relativePath() == path) return a;
  throw std::runtime_error("no asset " + path);
}

void BM_SongInstrumental(benchmark::State& state) {
  const SongInfo& song = *findSong("fresh");
  Chart chart = composeChart(song, 1);
  for (auto _ : state) {
    PcmBuffer pcm = renderInstrumental(song, barsOfChart(chart), 2.0, false);
    benchmark::DoNotOptimize(encodeOggVorbis(pcm, 1, 0.2f));
  }
}
BENCHMARK(BM_SongInstrumental)->Unit(benchmark::kMillisecond);

void BM_SongVoices(benchmark::State& state) {
  const SongInfo& song = *findSong("fresh");
  Chart chart = composeChart(song, 1);
  for (auto _ : state) {
    PcmBuffer pcm = renderVoices(song, chart, chartEndMs(chart) / 1000.0 + 2.0);
    benchmark::DoNotOptimize(encodeOggVorbis(pcm, 1, 0.2f));
  }
}
BENCHMARK(BM_SongVoices)->Unit(benchmark::kMillisecond);

void BM_CharacterAtlas(benchmark::State& state) {
  const AssetSpec& bf = spec("assets/images/characters/bf.png");
  GenContext ctx;
  for (auto _ : state) benchmark::DoNotOptimize(bf.produce(ctx));
}
BENCHMARK(BM_CharacterAtlas)->Unit(benchmark::kMillisecond);

void BM_PngEncode2048(benchmark::State& state) {
  Image img(2048, 2048);
  Canvas c(img);
  for (int i = 0; i < 40; ++i)
    c.outlined(Shape::circle({50.0f * i, 40.0f * i}, 120), Color::hex(0x44C26E), colors::ink, 5);
  for (auto _ : state) benchmark::DoNotOptimize(encodePng(img));
}
BENCHMARK(BM_PngEncode2048)->Unit(benchmark::kMillisecond);

}  // namespace
