#pragma once
// One tempo change of a chart, as the song clock's tempo map holds it.

struct BpmChangeEntry {
  // Steps from the start of the song to the change.
  int stepTime = 0;
  // Milliseconds from the start of the song to the change.
  double songTime = 0;
  // The tempo from the change onward.
  double bpm = 0;

  bool operator==(const BpmChangeEntry&) const = default;
};
