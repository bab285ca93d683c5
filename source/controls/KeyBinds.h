#pragma once
// The saved key names of the four lanes and of the reset action, with
// their defaults.
class KeyBinds {
 public:
  // Stores the default of every missing bind key (and says so).
  static void keyCheck();
  // Puts all five back to their defaults and rebinds player 1's keyboard.
  static void resetBinds();
};
