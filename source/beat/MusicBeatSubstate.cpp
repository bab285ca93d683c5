/*
 * Gives overlays step and beat callbacks from the song clock, borrowing the static step
 * calculation of MusicBeatState. Each update sets curStep and curBeat before stepHit can fire, and
 * the base update comes last.
 */
#include "beat/MusicBeatSubstate.h"

#include <cmath>
#include <stdexcept>

#include "beat/MusicBeatState.h"
#include "controls/PlayerSettings.h"

MusicBeatSubstate::MusicBeatSubstate() = default;

void MusicBeatSubstate::update(double elapsed) {
  const int oldStep = curStep;
  updateCurStep();
  // Set before stepHit so that beatHit finds the new beat; step 7 is in beat 1, step -1 in beat
  // -1.
  curBeat = static_cast<int>(std::floor(curStep / 4.0));
  if (oldStep != curStep && curStep > 0) stepHit();
  FlxSubState::update(elapsed);
}

Controls& MusicBeatSubstate::getControls() const {
  if (!PlayerSettings::player1) throw std::logic_error("player 1's controls are not set up yet");
  return *PlayerSettings::player1->controls;
}

void MusicBeatSubstate::updateCurStep() {
  // With false, a position exactly on an entry's songTime still counts from the entry before it.
  curStep = MusicBeatState::stepAtSongPosition(false);
}

void MusicBeatSubstate::stepHit() {
  if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::beatHit() {}

const FieldTable& MusicBeatSubstate::fields() const {
  static const FieldTable table(&FlxSubState::fields(),
                                {
                                    VEXA_FIELD(MusicBeatSubstate, "lastBeat", lastBeat),
                                    VEXA_FIELD(MusicBeatSubstate, "lastStep", lastStep),
                                    VEXA_FIELD(MusicBeatSubstate, "curStep", curStep),
                                    VEXA_FIELD(MusicBeatSubstate, "curBeat", curBeat),
                                });
  return table;
}
