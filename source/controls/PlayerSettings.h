#pragma once
// A player number with that player's input actions. player1 is the one
// player of the game; player2 exists only when two gamepads were there at
// start-up.
#include <memory>

#include "controls/Controls.h"

class PlayerSettings {
 public:
  PlayerSettings(int id, KeyboardScheme scheme);

  int id;
  std::shared_ptr<Controls> controls;

  static std::shared_ptr<PlayerSettings> player1;
  static std::shared_ptr<PlayerSettings> player2;

  // Creates the missing players and binds the default gamepad buttons.
  static void init();
  static void reset();

  void setKeyboardScheme(KeyboardScheme scheme);
};
