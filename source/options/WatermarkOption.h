#pragma once
// The watermark switch. Its state is the flag Main::watermarks, not the
// save key: the text reads the flag, and a press flips the flag and then
// stores it under "watermark" for the next start.
#include "options/SwitchOption.h"

class WatermarkOption : public SwitchOption {
 public:
  WatermarkOption() : SwitchOption("watermark", "Watermarks on", "Watermarks off") {}

 protected:
  bool isOn() const override;
  void setOn(bool on) override;
};
