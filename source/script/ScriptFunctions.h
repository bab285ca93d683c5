#pragma once
// The game functions of the script interface that follow the runtime's own
// four (makeSprite, changeDadCharacter, changeBoyfriendCharacter,
// getProperty), in the order the runtime registers them. Each acts on the
// running play screen (PlayState::instance and the play statics), finds its
// objects through ScriptTargets, reads and writes their properties through
// FlxBasic::getField / setField and ScriptActor, and raises ScriptError for
// what it cannot do.
#include <string>
#include <utility>
#include <vector>

#include "script/ScriptRegistry.h"

class ScriptFunctions {
 public:
  using Entry = std::pair<std::string, ScriptFunction>;
  using Entries = std::vector<Entry>;
  static const Entries& all();

  // Script sprites, the HUD and game cameras, health and the strum line.
  static Entries hud();
  // The notes on screen.
  static Entries renderedNotes();
  // Actors by id, then the window.
  static Entries actors();
  static Entries window();
  // The tweens of cameras and actors.
  static Entries tweens();
};
