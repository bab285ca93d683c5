#pragma once
// Starts a play of the tutorial in offset-test mode: play measures the
// player's timing and, at the song's end, stores it as the note offset and
// comes back to the options. No category lists this entry.
#include <string>

#include "options/Option.h"

class OffsetMenu : public Option {
 public:
  bool press() override;
  std::string updateDisplay() override;
};
