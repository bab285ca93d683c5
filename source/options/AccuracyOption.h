#pragma once
// Whether the score line shows the accuracy figures (save key "accuracyDisplay").
#include "options/SwitchOption.h"

class AccuracyOption : public SwitchOption {
 public:
  AccuracyOption() : SwitchOption("accuracyDisplay", "Accuracy on", "Accuracy off") {}
};
