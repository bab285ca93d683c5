/*
 * Gives the menu's two shared flags their storage: debugTools starts off, firstStart on.
 */
#include "MainMenuState.h"

bool MainMenuState::debugTools = false;
bool MainMenuState::firstStart = true;
