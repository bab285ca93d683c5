#pragma once
// The operations scripts apply to an object found by its id, beside its
// numeric properties (FlxBasic::getField / setField: "x", "alpha", "angle",
// "scale.x", ...): each is false when the object cannot do it, so that the
// script function can raise its error.
#include <string>

class FlxBasic;

class ScriptActor {
 public:
  // Character::playAnim; only characters have it.
  static bool playAnim(FlxBasic& actor, const std::string& animation, bool force = false,
                       bool reversed = false, int frame = 0);
  // FlxSprite::setGraphicSize; any sprite has it.
  static bool setGraphicSize(FlxBasic& actor, int width, int height = 0);
};
