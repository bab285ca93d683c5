/*
 * Sets the starting unlock flags: weeks 0 to 5 open, week 6 locked.
 */
#include "StoryMenuState.h"

std::vector<bool> StoryMenuState::weekUnlocked = {true, true, true, true, true, true, false};
