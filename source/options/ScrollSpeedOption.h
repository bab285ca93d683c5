#pragma once
// The note speed in play (save key "scrollSpeed"; 1 means the chart's own),
// stepped by 0.1 within 1..4. The stored value is the plain sum of the
// steps; it is exactly 1 or 4 only after a bound stopped it.
#include <string>

#include "options/ValuedOption.h"

class ScrollSpeedOption : public ValuedOption {
 public:
  ScrollSpeedOption() : ValuedOption("Scroll Speed", false) {}

  std::string getValue() override;
  bool left() override;
  bool right() override;

 private:
  static void step(double by);
};
