/*
 * Plays two crowd moves in turn, under names that stay the same while their frames can be
 * replaced. Both the constructor and getScared register them through addMoves, so dance works
 * unchanged in either mood.
 */
#include "characters/BackgroundGirls.h"

#include "display/FlxAtlasFrames.h"
#include "shell/CoolUtil.h"
#include "shell/Paths.h"

BackgroundGirls::BackgroundGirls(double x_, double y_) : FlxSprite(x_, y_) {
  setFrames(Paths::getSparrowAtlas("retro/bgFreaks", "week6"));
  addMoves("BG girls group");
  animation.play("danceLeft");
}

// Frame 14 belongs to neither move.
void BackgroundGirls::addMoves(const std::string& prefix) {
  animation.addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
  animation.addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
}

void BackgroundGirls::getScared() {
  // The same two names get new frames, and the dance call that follows starts one of them now.
  addMoves("BG fangirls dissuaded");
  dance();
}

void BackgroundGirls::dance() {
  danceDir = !danceDir;
  animation.play(danceDir ? "danceRight" : "danceLeft", true);
}

const FieldTable& BackgroundGirls::fields() const {
  static const FieldTable table(
      &FlxSprite::fields(),
      {VEXA_FIELD_WITH(BackgroundGirls, "danceDir", o.danceDir ? 1 : 0, o.danceDir = v != 0)});
  return table;
}
