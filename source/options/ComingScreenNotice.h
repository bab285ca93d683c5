#pragma once
// What the key-binding, HUD-layout and replay screens show until they are
// built: a dimmed band saying which screen this is and that it is coming,
// left with BACK or ACCEPT.
#include <string>

class Controls;
class FlxState;

class ComingScreenNotice {
 public:
  static void build(FlxState& screen, const std::string& title);
  // BACK or ACCEPT in this frame.
  static bool leaving(const Controls& controls);
};
