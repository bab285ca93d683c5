/*
 * Turns timing errors into accuracy weights and counts the current chart's entries by the sign of
 * their lane code. The curve is flat, then follows erf down to 0, then falls in a straight line to
 * the miss weight.
 */
#include "charts/EtternaFunctions.h"

#include <cmath>

#include "base/Log.h"
#include "play/PlayState.h"
#include "util/JsonText.h"

namespace {

constexpr double kMissWeight = -5.5;

}  // namespace

double EtternaFunctions::wife3(double maxms, double ts) {
  const double maxBooWeight = 180 * ts;
  const double ridic = 5 * ts;
  const double zero = 65 * std::pow(ts, 0.75);
  const double dev = 22.7 * std::pow(ts, 0.75);

  if (maxms <= ridic) return 1;
  if (maxms <= zero) return erf((zero - maxms) / dev);
  // With ts 1 the line runs from 0 at 65 ms to -5.5 at 180 ms; 122.5 ms gives -2.75.
  if (maxms <= maxBooWeight) return (maxms - zero) * kMissWeight / (maxBooWeight - zero);
  return kMissWeight;
}

double EtternaFunctions::erf(double x) {
  const double sign = x < 0 ? -1 : 1;
  // The polynomial holds for non-negative x only; erf is odd, so the sign is put back at the end.
  x = std::fabs(x);
  const double t = 1 / (1 + p * x);
  const double y = 1 - (((((a5 * t + a4) * t) + a3) * t + a2) * t + a1) * t * std::exp(-x * x);
  return sign * y;
}

int EtternaFunctions::getNotes() {
  int notes = 0;
  for (const Section& section : PlayState::SONG.notes()) {
    for (const ChartNoteEntry& entry : section.sectionNotes()) {
      if (entry.laneCode() <= 0) ++notes;
    }
  }
  return notes;
}

int EtternaFunctions::getHolds() {
  int holds = 0;
  for (const Section& section : PlayState::SONG.notes()) {
    trace(vexa::toCompactJson(section.json()));
    for (const ChartNoteEntry& entry : section.sectionNotes()) {
      trace(vexa::toCompactJson(entry.json()));
      if (entry.laneCode() > 0) ++holds;
    }
  }
  return holds;
}

int EtternaFunctions::getMapMaxScore() {
  return getNotes() * 350;
}
