#pragma once
// Whether play runs the player's side by itself (save key "botplay"); the
// switch is logged.
#include "options/SwitchOption.h"

class BotPlay : public SwitchOption {
 public:
  BotPlay() : SwitchOption("botplay", "BotPlay on", "BotPlay off") {}

 protected:
  void switched(bool on) override;
};
