/*
 * Builds a sprite with two one-shot moves from one run of frames and plays them in turn. The
 * constructor shows the left move while danceDir is false, so the first dance call goes right.
 */
#include "characters/BackgroundDancer.h"

#include "display/FlxAtlasFrames.h"
#include "shell/CoolUtil.h"
#include "shell/Paths.h"

namespace {
const char* const kPrefix = "bg dancer sketch PINK";
}

BackgroundDancer::BackgroundDancer(double x_, double y_) : FlxSprite(x_, y_) {
  setFrames(Paths::getSparrowAtlas("planeshit/QUENDO", "week4"));
  // Left takes frames 0-14 and right 15-29: 15 frames each, or 0.625 s at 24 a second.
  animation.addByIndices("danceLeft", kPrefix, CoolUtil::numberArray(15), "", 24, false);
  animation.addByIndices("danceRight", kPrefix, CoolUtil::numberArray(30, 15), "", 24, false);
  animation.play("danceLeft");
  antialiasing = true;
}

void BackgroundDancer::dance() {
  danceDir = !danceDir;
  animation.play(danceDir ? "danceRight" : "danceLeft", true);
}

const FieldTable& BackgroundDancer::fields() const {
  static const FieldTable table(
      &FlxSprite::fields(),
      {VEXA_FIELD_WITH(BackgroundDancer, "danceDir", o.danceDir ? 1 : 0, o.danceDir = v != 0)});
  return table;
}
