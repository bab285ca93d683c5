#pragma once
// The screen where the HUD pieces are dragged into place; not built yet.
#include "options/ComingScreen.h"

class GameplayCustomizeState : public ComingScreen {
 public:
  GameplayCustomizeState() : ComingScreen("Customize Gameplay") {}
};
