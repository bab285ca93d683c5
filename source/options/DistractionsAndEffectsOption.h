#pragma once
// Whether the stages run their background distractions (save key "distractions").
#include "options/SwitchOption.h"

class DistractionsAndEffectsOption : public SwitchOption {
 public:
  DistractionsAndEffectsOption()
      : SwitchOption("distractions", "Distractions on", "Distractions off") {}
};
