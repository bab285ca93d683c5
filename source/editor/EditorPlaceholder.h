#pragma once
// What the two editor screens show and do until the editors are built: a
// line saying which editor this is, and a way back into the play.
#include <string>

class Controls;
class FlxState;

class EditorPlaceholder {
 public:
  static void build(FlxState& screen, const std::string& title);
  // BACK or ACCEPT: a new play of PlayState::SONG.
  static void checkReturn(const Controls& controls);
};
