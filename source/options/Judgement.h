#pragma once
// The hit window in frames of 1/60 s (Conductor::safeFrames, save key
// "frames"), stepped by one within 1..20; the value line lists the
// judgement windows in milliseconds.
#include <string>

#include "options/ValuedOption.h"

class Judgement : public ValuedOption {
 public:
  Judgement() : ValuedOption("Safe Frames", true) {}

  std::string getValue() override;
  bool left() override;
  bool right() override;

 private:
  bool step(int by);
};
