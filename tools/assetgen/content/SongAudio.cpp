// Inst.ogg and Voices.ogg of every song, synthesised from the song's normal
// chart so that the music keeps its tempo map and the voices sing its notes.
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "audio/Arranger.h"
#include "charts/Chart.h"
#include "charts/SongCatalog.h"
#include "content/Modules.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

// Both tracks run on for this long after the music: the voices add it to the chart's end, and the
// instrumental takes it as its tail.
constexpr double kTailSeconds = 2.0;

// The folder name serves twice, as directory and as file name. A chart that cannot be opened
// throws when the track is produced, not when it is listed.
Chart loadNormalChart(const GenContext& ctx, const SongInfo& song) {
  auto path = ctx.sourceAssets / "data" / song.folder / (song.folder + ".json");
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing chart " + path.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseChart(text);
}

AssetSpec track(const SongInfo& song, bool voices) {
  AssetSpec s;
  s.library = "songs";
  s.file = song.folder + (voices ? "/Voices.ogg" : "/Inst.ogg");
  s.kind = AssetKind::Music;
  s.minSeconds = 60;
  s.maxSeconds = 95;
  s.cost = 40;
  std::string path = s.relativePath();
  // The lambda copies the path, song and flag because it runs after this function has returned.
  // The chart is read at that point, through the context it is given.
  s.produce = [path, song, voices](const GenContext& ctx) {
    Chart chart = loadNormalChart(ctx, song);
    double seconds = chartEndMs(chart) / 1000.0 + kTailSeconds;
    PcmBuffer pcm = voices ? renderVoices(song, chart, seconds)
                           : renderInstrumental(song, barsOfChart(chart), kTailSeconds, false);
    // Hashing the path gives each track its own number for the encoder, independent of the order
    // of production.
    return std::vector<OutputFile>{{path, encodeOggVorbis(pcm, stableHash(path), 0.2f)}};
  };
  return s;
}

}  // namespace

void addSongAudioAssets(std::vector<AssetSpec>& out) {
  for (const SongInfo& song : songCatalog()) {
    out.push_back(track(song, false));
    if (song.needsVoices) out.push_back(track(song, true));
  }
}

}  // namespace assetgen
