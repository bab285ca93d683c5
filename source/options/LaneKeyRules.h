#pragma once
// Which keys a lane may be given: not the keys the menus and the play
// screen keep for themselves, and not the arrow key of another lane (each
// lane always answers its own arrow too, so that would let one key drive
// two lanes).
#include <string>
#include <vector>

class LaneKeyRules {
 public:
  // The arrow key names by lane: LEFT, DOWN, UP, RIGHT.
  static const std::vector<std::string>& arrows();
  // Whether `key` may drive `lane` (0..3); `blacklist` holds the names the
  // overlay refuses outright.
  static bool allowed(const std::string& key, int lane, const std::vector<std::string>& blacklist);
  // Keys the play screen reads itself, whatever the binds: its debug and
  // display keys, R while the reset button is on, and the volume keys.
  static std::vector<std::string> keptByTheGame();
};
