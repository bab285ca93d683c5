#pragma once
// The main menu. A stand-in until the menu itself is built: an empty screen
// with the statics the other screens read and write.
#include "MusicBeatState.h"

class MainMenuState : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;

  // Toggled on the main menu; lets the play screen open the animation viewer.
  static bool debugTools;
  // True from start-up; the title screen sets it again on confirm.
  static bool firstStart;
};
