/*
 * Turns a table entry into a playable sprite and picks its next animation. The constructor looks
 * the id up, builds from the entry, starts a dance and only then mirrors the sprite for the
 * player's side. All later changes of animation go through playAnim, which also sets the draw
 * offset, so calling animation.play directly would leave the offset of the previous pose. update
 * looks for finished or overheld animations before the base update runs.
 */
#include "characters/Character.h"

#include <cmath>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/CharacterTable.h"
#include "display/FlxAtlasFrames.h"
#include "shell/Paths.h"

namespace {

bool isTwoPartGirlfriend(const std::string& id) {
  return id == "gf" || id == "gf-christmas" || id == "gf-car" || id == "gf-limo" ||
         id == "gf-pixel";
}

}  // namespace

Character::Character(double x_, double y_, const std::string& character, bool player)
    : FlxSprite(x_, y_), isPlayer(player), curCharacter(character) {
  antialiasing = true;
  if (const CharacterEntry* entry = findCharacterEntry(curCharacter)) {
    singSteps_ = entry->singSteps;
    build(*entry);
  } else {
    trace("Unknown character \"", curCharacter, "\": it stays empty and hidden");
  }
  // Without an atlas (the loader said why) there is nothing to show or play.
  visible = known_;

  dance();

  if (isPlayer) {
    // A toggle, not a set: bf's entry turns flipX on, so it ends up off for the player, while
    // dad's ends up on.
    flipX = !flipX;
    // Mirrored, an opponent's left pose points right: the two poses trade
    // frames. The player ids are drawn for this side already.
    if (!curCharacter.starts_with("bf")) {
      swapFrames("singLEFT", "singRIGHT");
      if (animation.exists("singRIGHTmiss")) swapFrames("singLEFTmiss", "singRIGHTmiss");
    }
  }
}

void Character::build(const CharacterEntry& entry) {
  setFrames(entry.atlas == CharacterAtlas::Packer ? Paths::getPackerAtlas(entry.atlasKey)
                                                  : Paths::getSparrowAtlas(entry.atlasKey));
  known_ = getFrames() != nullptr;
  for (const auto& a : entry.animations) {
    // An empty index list stands for all frames under the prefix.
    if (a.indices.empty())
      animation.addByPrefix(a.name, a.prefix, a.frameRate, a.looped);
    else
      animation.addByIndices(a.name, a.prefix, a.indices, "", a.frameRate, a.looped);
  }
  for (const auto& o : entry.offsets) addOffset(o.name, o.x, o.y);
  if (entry.healthbarColor) healthbarColor = *entry.healthbarColor;

  bool pixelArt = entry.pixelScale > 0;
  // Scaling multiplies the width of the moment, so the entry chooses whether that is taken before
  // or after the first animation starts.
  if (pixelArt && entry.scaleBeforeFirstAnimation) scaleAsPixelArt(entry.pixelScale);
  playAnim(entry.firstAnimation);
  if (pixelArt && !entry.scaleBeforeFirstAnimation) scaleAsPixelArt(entry.pixelScale);
  if (pixelArt) {
    // Must follow the scaling, because updateHitbox sets width and height afresh.
    width -= entry.hitboxShrink;
    height -= entry.hitboxShrink;
    antialiasing = false;
  }
  if (entry.flipX) flipX = true;
}

void Character::scaleAsPixelArt(double factor) {
  // A width of 30 with factor 6 becomes 180. The hitbox then takes that size, so a second call
  // would multiply it once more.
  setGraphicSize(static_cast<int>(std::trunc(width * factor)));
  updateHitbox();
}

void Character::swapFrames(const std::string& a, const std::string& b) {
  auto first = animation.getByName(a);
  auto second = animation.getByName(b);
  // Only the frames trade places; each name keeps its own offset, frame rate and looping.
  if (first && second) std::swap(first->frames, second->frames);
}

void Character::addOffset(const std::string& name, double x_, double y_) {
  animOffsets[name] = {x_, y_};
}

bool Character::finishedPlaying(const std::string& name) const {
  const auto& cur = animation.curAnim;
  return cur && cur->name == name && cur->finished;
}

void Character::dance() {
  if (debugMode) return;
  if (isTwoPartGirlfriend(curCharacter)) {
    // The hair animations run to their own end.
    if (currentAnimation().starts_with("hair")) return;
    danced = !danced;
    playAnim(danced ? "danceRight" : "danceLeft");
  } else if (curCharacter == "eerie") {
    danced = !danced;
    playAnim(danced ? "danceRight" : "danceLeft");
  } else if (curCharacter == "mom-car") {
    // The idle is restarted on every second call only, as danced flips each time.
    if (danced) playAnim("idle", true);
    danced = !danced;
  } else {
    playAnim("idle");
  }
}

void Character::playAnim(const std::string& animName, bool force, bool reversed, int frame) {
  if (known_) animation.play(animName, force, reversed, frame);
  auto it = animOffsets.find(animName);
  // An animation without a listed offset is drawn at 0, 0, so nothing carries over from the last
  // pose.
  if (it != animOffsets.end())
    offset.set(it->second[0], it->second[1]);
  else
    offset.set(0, 0);

  // dance flips danced before it chooses, so after singLEFT sets it to true the next move is
  // danceLeft, and after singRIGHT it is danceRight.
  if (curCharacter == "gf") {
    // A sing turns her head; the dance goes on from that side.
    if (animName == "singLEFT")
      danced = true;
    else if (animName == "singRIGHT")
      danced = false;
    else if (animName == "singUP" || animName == "singDOWN")
      danced = !danced;
  }
}

void Character::update(double elapsed) {
  if (!isPlayer) {
    if (currentAnimation().starts_with("sing")) holdTimer += elapsed;
    // The limit is in seconds: at 125 ms a step, the default 4 steps last 0.5 s and dad's 6.1
    // steps 0.7625 s.
    if (holdTimer >= Conductor::stepCrochet * singSteps_ * 0.001) {
      dance();
      holdTimer = 0;
    }
  }
  if (curCharacter == "gf" && finishedPlaying("hairFall")) playAnim("danceRight");
  // Her idle keeps looping from its frame 11.
  if (curCharacter == "mom-car" && finishedPlaying("idle")) playAnim("idle", false, false, 11);
  FlxSprite::update(elapsed);
}

// The colour passes through long long because casting a negative double straight to an unsigned
// type is undefined; this way -1 becomes 0xFFFFFFFF.
const FieldTable& Character::fields() const {
  static const FieldTable table(
      &FlxSprite::fields(),
      {
          VEXA_FIELD(Character, "holdTimer", holdTimer),
          VEXA_FIELD_WITH(Character, "healthbarColor", o.healthbarColor,
                          o.healthbarColor = static_cast<std::uint32_t>(static_cast<long long>(v))),
          VEXA_FIELD_WITH(Character, "danced", o.danced ? 1 : 0, o.danced = v != 0),
          VEXA_FIELD_WITH(Character, "debugMode", o.debugMode ? 1 : 0, o.debugMode = v != 0),
          VEXA_FIELD_WITH(Character, "isPlayer", o.isPlayer ? 1 : 0, o.isPlayer = v != 0),
      });
  return table;
}
