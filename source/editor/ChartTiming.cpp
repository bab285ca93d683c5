/*
 * Walks a chart's sections from the first, carrying along the last usable tempo that a changeBPM
 * section set, to find one section's tempo or to add up the lengths before it; nothing is kept
 * between calls.
 */
#include "editor/ChartTiming.h"

#include <algorithm>
#include <cmath>

#include "beat/MusicBeatState.h"

double ChartTiming::usable(double tempo) {
  // std::max alone would let infinity through, and a section would then last 0 ms.
  return std::isfinite(tempo) ? std::max(MIN_TEMPO, tempo) : MIN_TEMPO;
}

double ChartTiming::songTempo(const Song& song) {
  return usable(song.bpm());
}

double ChartTiming::sectionTempo(const Song& song, int index) {
  double tempo = songTempo(song);
  const auto count = static_cast<int>(std::min<std::size_t>(song.sectionCount(), 1u << 30));
  for (int i = 0; i <= index && i < count; ++i) {
    Section s = song.section(static_cast<std::size_t>(i));
    if (s.changeBPM()) tempo = usable(s.bpm());
  }
  return tempo;
}

// With a chart at 120 and section 1 changing to 60, section 2 starts at 2000 + 4000 = 6000 ms.
double ChartTiming::sectionStartTime(const Song& song, int index) {
  double tempo = songTempo(song);
  double position = 0;
  const auto count = static_cast<int>(std::min<std::size_t>(song.sectionCount(), 1u << 30));
  for (int i = 0; i < index; ++i) {
    // Sections past the chart's end count at the tempo reached.
    if (i < count) {
      Section s = song.section(static_cast<std::size_t>(i));
      if (s.changeBPM()) tempo = usable(s.bpm());
    }
    position += sectionLength(tempo);
  }
  return position;
}

int ChartTiming::recalculateSteps(double musicTime) {
  return MusicBeatState::stepAtTime(musicTime, false);
}
