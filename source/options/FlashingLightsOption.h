#pragma once
// Whether the menus flash and flicker (save key "flashing").
#include "options/SwitchOption.h"

class FlashingLightsOption : public SwitchOption {
 public:
  FlashingLightsOption() : SwitchOption("flashing", "Flashing Lights on", "Flashing Lights off") {}
};
