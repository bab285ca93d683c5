/*
 * Runs the player's character, passing true as the player flag so that Character::update leaves
 * the hold timer to this class. Misses count as singing too, since their names also start with
 * "sing".
 */
#include "characters/Boyfriend.h"

Boyfriend::Boyfriend(double x_, double y_, const std::string& character)
    : Character(x_, y_, character, true) {}

void Boyfriend::update(double elapsed) {
  if (!debugMode) {
    const std::string current = currentAnimation();
    if (current.starts_with("sing"))
      holdTimer += elapsed;
    else
      holdTimer = 0;
    // The forced idle starts at its frame 10, not at its beginning.
    if (current.ends_with("miss") && finishedPlaying(current)) playAnim("idle", true, false, 10);
    if (finishedPlaying("firstDeath")) playAnim("deathLoop");
  }
  Character::update(elapsed);
}

const FieldTable& Boyfriend::fields() const {
  static const FieldTable table(
      &Character::fields(),
      {VEXA_FIELD_WITH(Boyfriend, "stunned", o.stunned ? 1 : 0, o.stunned = v != 0)});
  return table;
}
