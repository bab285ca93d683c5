#pragma once
// Whether the score line shows the notes per second (save key "npsDisplay").
#include "options/SwitchOption.h"

class NPSDisplayOption : public SwitchOption {
 public:
  NPSDisplayOption() : SwitchOption("npsDisplay", "NPS Display on", "NPS Display off") {}
};
