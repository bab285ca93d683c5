/*
 * Each operation uses dynamic_cast to find out whether the object supports it: an unsuitable
 * object gives false and stays untouched, otherwise the call is forwarded with its arguments
 * unchanged.
 */
#include "script/ScriptActor.h"

#include "characters/Character.h"

bool ScriptActor::playAnim(FlxBasic& actor, const std::string& animation, bool force, bool reversed,
                           int frame) {
  auto* character = dynamic_cast<Character*>(&actor);
  if (!character) return false;
  character->playAnim(animation, force, reversed, frame);
  return true;
}

bool ScriptActor::setGraphicSize(FlxBasic& actor, int width, int height) {
  auto* sprite = dynamic_cast<FlxSprite*>(&actor);
  if (!sprite) return false;
  sprite->setGraphicSize(width, height);
  return true;
}
