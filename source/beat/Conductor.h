#pragma once
// The song clock: the current tempo with the beat and step lengths derived
// from it, the song position in milliseconds, the hit window judgement is
// scaled by, and the tempo map of the chart loaded last. Static only.
#include <string>
#include <vector>

#include "beat/BpmChangeEntry.h"

class Song;

class Conductor {
 public:
  Conductor() = default;

  static double bpm;
  // Milliseconds per beat.
  static double crochet;
  // Milliseconds per step (a quarter beat).
  static double stepCrochet;
  static double songPosition;
  static double lastSongPos;
  static double offset;

  // The hit window, in frames of a 60 Hz clock and in milliseconds.
  static int safeFrames;
  // The hit windows the options offer, in frames.
  static constexpr int MIN_SAFE_FRAMES = 1;
  static constexpr int MAX_SAFE_FRAMES = 20;
  static double safeZoneOffset;
  // safeZoneOffset / 166: the factor of the judgement windows.
  static double timeScale;

  static std::vector<BpmChangeEntry> bpmChangeMap;
  // Every static above back at its start value.
  static void resetStatics();

  // Sets the tempo and the beat and step lengths; a tempo outside the range
  // a chart may use (chart_limits) is ignored.
  static void changeBPM(double newBpm);
  // The hit window from the save key "frames"; a saved window above the
  // widest one offered is taken as that one.
  static void recalculateTimings();
  // Replaces the tempo map with the tempo changes of a chart.
  static void mapBPMChanges(const Song& song);

  // True for a tempo within the range a chart may use: each step then
  // costs a bounded number of sustain pieces and beat lengths stay finite.
  static bool usableBpm(double value);
  // The tempo map as the trace line shows it.
  static std::string mapText(const std::vector<BpmChangeEntry>& map);
};
