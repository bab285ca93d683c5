#pragma once
// The notes a chart makes, before any sprite exists: each entry of every
// section read, checked and bounded (chart_limits), in the chart's order.
// The play screen builds its notes from this plan.
#include <string>
#include <vector>

#include "charts/Song.h"

struct PlannedNote {
  double time = 0;  // ms, offsets applied, never below 0
  int lane = 0;
  bool mustPress = false;
  double sustainLength = 0;
  int pieces = 0;  // sustain pieces after the head, one a step
};

struct NotePlan {
  std::vector<PlannedNote> notes;
  int notNumbers = 0;  // entries left out: not a list of numbers, or not finite
  int shortened = 0;   // holds cut to the longest a note may have
  int overLimit = 0;   // entries left out once the chart had its most notes
  int totalNotes = 0;  // heads and pieces

  // Builds the plan of `song` with steps of `stepMs` and `offsetMs` added
  // to every time.
  static NotePlan of(const Song& song, double stepMs, double offsetMs);
  // A log line for each kind of entry left out or cut.
  std::vector<std::string> problems() const;
};
