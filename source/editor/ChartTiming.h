#pragma once
// The editor's clock over a chart: the tempo in force for each section and
// where each section starts. Every section lasts four beats at its tempo,
// whatever its length in steps. Tempos are taken as at least 1 (a chart's
// 0 or negative tempo, or a section's, counts as 1), so no length is
// infinite or negative.
#include "charts/Song.h"

class ChartTiming {
 public:
  static constexpr double MIN_TEMPO = 1;

  // A tempo as the editor computes with it.
  static double usable(double tempo);
  // The chart's own tempo.
  static double songTempo(const Song& song);
  // The tempo in force in section `index`: the tempo of the last section up
  // to it that changes tempo, else the chart's.
  static double sectionTempo(const Song& song, int index);
  // The start of section `index` in ms: four beats per earlier section, each
  // at the tempo in force for it. 0 for section 0 and below.
  static double sectionStartTime(const Song& song, int index);
  // Four beats at a tempo, and one step.
  static double sectionLength(double tempo) { return 4 * 60000 / usable(tempo); }
  static double stepCrochet(double tempo) { return 15000 / usable(tempo); }

  // The step that the music's own time falls in, by the song clock's tempo
  // map (the last change strictly before the time) and its current step
  // length.
  static int recalculateSteps(double musicTime);
};
