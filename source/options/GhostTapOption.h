#pragma once
// Whether a lane key pressed with no note to hit counts as a miss (save key "ghost").
#include "options/SwitchOption.h"

class GhostTapOption : public SwitchOption {
 public:
  GhostTapOption() : SwitchOption("ghost", "Ghost Tapping", "No Ghost Tapping") {}
};
