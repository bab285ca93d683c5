#pragma once
// The game functions of the script interface that follow the runtime's own
// four (makeSprite, changeDadCharacter, changeBoyfriendCharacter,
// getProperty), in the order the runtime registers them. Each acts on the
// running play screen (PlayState::instance and the play statics), finds its
// objects with ModchartState::getActorByName, reads and writes their
// properties through FlxBasic::getField / setField and ScriptActor, and
// raises ScriptError for what it cannot do.
#include <string>
#include <utility>
#include <vector>

#include "script/ScriptRegistry.h"

class ScriptFunctions {
 public:
  using Entry = std::pair<std::string, ScriptFunction>;
  static const std::vector<Entry>& all();
};
