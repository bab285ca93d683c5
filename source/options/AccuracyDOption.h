#pragma once
// How play counts accuracy (save key "accuracyMod"): 0 "Accurate", by
// judgement; 1 "Complex", by each hit's timing in milliseconds. A press
// turns 1 into 0 and anything else, an absent key included, into 1.
#include <string>

#include "options/Option.h"

class AccuracyDOption : public Option {
 public:
  bool press() override;
  std::string updateDisplay() override;
};
