#pragma once
// Leaves the options for the screen where the HUD pieces are dragged into place.
#include "options/GameplayCustomizeState.h"
#include "options/LeaveForScreenOption.h"

class CustomizeGameplay : public LeaveForScreenOption<GameplayCustomizeState> {
 public:
  CustomizeGameplay() : LeaveForScreenOption("Customize Gameplay") {}
};
