#pragma once
// The base of every overlay: the same step and beat bookkeeping as the
// screens, with a tempo-map entry taking effect only after its own time.
#include "controls/Controls.h"
#include "core/FlxSubState.h"

class MusicBeatSubstate : public FlxSubState {
 public:
  MusicBeatSubstate();

  double lastBeat = 0;
  double lastStep = 0;
  int curStep = 0;
  int curBeat = 0;

  void update(double elapsed) override;
  // Player 1's controls.
  Controls& getControls() const;
  virtual void beatHit();
  // Not virtual: the overlay's update always runs this one.
  void stepHit();
  void updateCurStep();

  const FieldTable& fields() const override;
};
