#pragma once
// Whether the frame-rate counter cycles through the rainbow (save key
// "fpsRain"). Either way the switch turns the counter white: switched off it
// stays white, switched on the screens recolour it from their next update.
#include "options/SwitchOption.h"

class RainbowFPSOption : public SwitchOption {
 public:
  RainbowFPSOption() : SwitchOption("fpsRain", "FPS Rainbow on", "FPS Rainbow off") {}

 protected:
  void switched(bool on) override;
};
