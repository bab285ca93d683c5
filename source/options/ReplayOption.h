#pragma once
// Leaves the options for the list of saved replays.
#include "options/LeaveForScreenOption.h"
#include "options/LoadReplayState.h"

class ReplayOption : public LeaveForScreenOption<LoadReplayState> {
 public:
  ReplayOption() : LeaveForScreenOption("Load replays") {}
};
