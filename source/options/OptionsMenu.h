#pragma once
// The options screen: the seam filled in by the options layer. Until then
// it holds only its place in the screen flow (the main menu opens it, the
// offset test returns here) and its way back: BACK returns to the main
// menu as the finished screen will.
#include "beat/MusicBeatState.h"

class OptionsMenu : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;

  void update(double elapsed) override;
};
