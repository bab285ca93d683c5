#pragma once
// The chart editor. Only its place in the screen flow is in the game so far
// (the play screen's SEVEN key opens it); BACK or ACCEPT plays the chart
// in PlayState::SONG again.
#include "beat/MusicBeatState.h"

class ChartingState : public MusicBeatState {
 public:
  void create() override;
  void update(double elapsed) override;
};
