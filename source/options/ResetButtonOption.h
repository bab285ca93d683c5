#pragma once
// Whether R during play goes straight to game over (save key "resetButton").
#include "options/SwitchOption.h"

class ResetButtonOption : public SwitchOption {
 public:
  ResetButtonOption() : SwitchOption("resetButton", "Reset Button on", "Reset Button off") {}
};
