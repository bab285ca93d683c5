#pragma once
// The screen the main menu is being entered from: "none" until a screen
// sets it, then "title", "mainmenu" or "freeplay". Kept in memory only.
#include <string>

class StateOrigin {
 public:
  static std::string stateFrom;
  static void resetStatics();
};
