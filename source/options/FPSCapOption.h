#pragma once
// The frame-rate cap (save key "fpsCap", 120 when absent), stepped by ten
// and kept within the caps the start-up accepts (60..290), so a chosen cap
// holds after a restart too. LEFT at the lowest cap jumps to the display's
// refresh rate, brought into that range. Every step applies the cap at once.
#include <string>

#include "options/ValuedOption.h"

class FPSCapOption : public ValuedOption {
 public:
  FPSCapOption() : ValuedOption("FPS Cap", false) {}

  std::string getValue() override;
  bool left() override;
  bool right() override;

  // The display's refresh rate in Hz; 0 when unknown (no window, headless).
  static int refreshRate();

 private:
  static double cap();
};
