#pragma once
// Shows the save key "fps", which only the start-up default writes; a press
// logs a line and changes nothing (the counter is always shown).
#include "options/SwitchOption.h"

class FPSOption : public SwitchOption {
 public:
  FPSOption() : SwitchOption("fps", "FPS Counter on", "FPS Counter off") {}

  bool press() override;
};
