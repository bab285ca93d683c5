#pragma once
// The list of saved replays to play back; not built yet.
#include "options/ComingScreen.h"

class LoadReplayState : public ComingScreen {
 public:
  LoadReplayState() : ComingScreen("Load replays") {}
};
