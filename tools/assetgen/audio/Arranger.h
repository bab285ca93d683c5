#pragma once
// Turns a song's tempo map into music: a drum pattern, a bass line that
// follows the chord of each bar, chords and an arpeggio in the song's
// style; and the sung part, one tone for each chart note, pitched by lane
// within the bar's chord.
#include <vector>

#include "audio/OggEncoder.h"
#include "charts/Chart.h"
#include "charts/SongCatalog.h"

namespace assetgen {

struct Bar {
  double startMs = 0;
  double bpm = 120;
  int steps = 16;
};

// The MIDI notes of the chord of bar `index` (root, third, fifth), around
// the song's key.
std::vector<int> chordOfBar(const SongInfo& song, size_t index);

// The instrumental over the bars; `tailSeconds` of ring-out follow the last
// bar. A looping piece folds its ring-out back onto its start so that it
// repeats without a seam.
PcmBuffer renderInstrumental(const SongInfo& song, const std::vector<Bar>& bars, double tailSeconds,
                             bool loop);
// The vocal track of a chart (mono): both singers, told apart by voice and range.
PcmBuffer renderVoices(const SongInfo& song, const Chart& chart, double totalSeconds);

std::vector<Bar> barsOfChart(const Chart& chart);
std::vector<Bar> steadyBars(double bpm, int count);

}  // namespace assetgen
