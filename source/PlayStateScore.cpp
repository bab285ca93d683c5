// Hits, misses and scoring: the seam filled in by the input layer. A miss
// already counts and costs health so that a play without input runs down.
#include <algorithm>

#include "Boyfriend.h"
#include "PlayState.h"

void PlayState::goodNoteHit(const NotePtr& note, bool) {
  if (!note || note->wasGoodHit) return;
  note->wasGoodHit = true;
  removeNote(note, true);
  updateAccuracy();
}

void PlayState::popUpScore(const NotePtr&) {}

void PlayState::noteMiss(int, const NotePtr&) {
  if (boyfriend->stunned) return;
  health -= 0.04;
  combo = 0;
  ++misses;
  songScore -= 10;
  updateAccuracy();
}

void PlayState::updateAccuracy() {
  ++totalPlayed;
  accuracy = std::max(0.0, totalNotesHit / totalPlayed * 100);
  accuracyDefault = std::max(0.0, totalNotesHitDefault / totalPlayed * 100);
}
