#pragma once
// Which way the notes scroll in play (save key "downscroll").
#include "options/SwitchOption.h"

class DownscrollOption : public SwitchOption {
 public:
  DownscrollOption() : SwitchOption("downscroll", "Downscroll", "Upscroll") {}
};
