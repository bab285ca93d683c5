#pragma once
// The story-mode week menu. Only the unlock flags live here until the menus
// come: one per week (0 the tutorial week), the last week locked.
#include <vector>

#include "MusicBeatState.h"

class StoryMenuState : public MusicBeatState {
 public:
  static std::vector<bool> weekUnlocked;
};
