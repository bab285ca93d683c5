#pragma once
// The options screen. Only its place in the screen flow is in the game so
// far (the offset test returns here); its categories and entries come with
// the options screens.
#include "MusicBeatState.h"

class OptionsMenu : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;
};
