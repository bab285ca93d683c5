/*
 * Chooses a stage for the song and runs that stage's hooks. build must come first: it looks the
 * stage up by title and stores its id in PlayState::curStage, which placeCharacters and beatHit
 * use to find the same table row. Hooks are plain function pointers, and a null one is skipped.
 * Some layers are added to the play directly, others are only stored in its fields for the play to
 * add later.
 */
#include "StageBuilder.h"

#include <algorithm>

#include "Character.h"
#include "Paths.h"
#include "PlayState.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "util/StringUtil.h"

namespace {

// Layers added earlier are drawn further back, so the back wall has to come before the stage
// floor.
void buildStage(PlayState& play) {
  play.add(StageBuilder::makeLayer({"backwall", -500, -200, 0.9, 0.9}));
  play.add(StageBuilder::makeLayer({"stage", -650, 600, 0.9, 0.9, 1.1, true}));
  // Drawn over the characters (the play adds them after dad and boyfriend).
  play.stageLights = StageBuilder::makeLayer({"front_lights", -550, 450, 1, 1, 0, true});
  // Size 0.9 scales the graphic to int(width * 0.9): a 1000 pixel wide image becomes 900.
  play.stageCurtains = StageBuilder::makeLayer({"lights", -500, -300, 1.3, 1.3, 0.9, true});
  auto boppers = std::make_shared<FlxSprite>(-100, 600);
  boppers->setFrames(Paths::getSparrowAtlas("stuff_1"));
  boppers->animation.addByPrefix("bop", "Crowd 1  instance 1", 24, false);
  boppers->antialiasing = true;
  boppers->scrollFactor.set(1.1, 1.1);
  boppers->setGraphicSize(static_cast<int>(boppers->width * 1.3));
  boppers->updateHitbox();
  play.stageBoppers = boppers;
}

// Needs PlayState::dad to exist already. The offsets are relative, so a second call would move dad
// again.
void placeOnStage(PlayState&) {
  PlayState::dad->x += 100;
  PlayState::dad->y -= 20;
}

// The crowd's animation does not loop, so it is started anew on the beat, and only for this one
// song.
void stageBeat(PlayState& play) {
  if (play.stageBoppers && vexa::toLowerCase(PlayState::SONG.song()) == "faceoff")
    play.stageBoppers->animation.play("bop", true);
}

}  // namespace

std::shared_ptr<FlxSprite> StageBuilder::makeLayer(const Layer& layer) {
  auto sprite = std::make_shared<FlxSprite>(layer.x, layer.y);
  sprite->loadGraphic(Paths::image(layer.image));
  sprite->scrollFactor.set(layer.scrollX, layer.scrollY);
  if (layer.size != 0) sprite->setGraphicSize(static_cast<int>(sprite->width * layer.size));
  // Comes after the resize so that the hitbox is taken from the final size.
  if (layer.updateHitbox) sprite->updateHitbox();
  sprite->antialiasing = layer.antialiasing;
  sprite->active = layer.active;
  return sprite;
}

// Both lookups return the last row when nothing matches, so new stages go above it. Titles in the
// table must be lower case, because forSong lowers only the title it is given. The table is const
// and static, so references to its rows stay valid.
const std::vector<StageBuilder::Stage>& StageBuilder::stages() {
  // Scenery builders of the other stages come with the stage layer.
  static const std::vector<Stage> table = {
      {"mall", 0.7, {"cider", "wassail"}},
      {"illusion-two", 0.9, {"hallucination"}},
      {"illusion", 0.85, {"illusion"}},
      {"metro", 1.05, {"blasted", "metro", "blaze"}},
      {"limo", 0.6, {"high", "diva", "velvet-gloves"}},
      {"school", 1.05, {"lilies", "idol"}},
      {"eerie", 0.9, {"south", "creakers"}},
      {"schoolEvil", 1.05, {"brambles"}},
      {"stage", 0.9, {}, buildStage, placeOnStage, stageBeat},
  };
  return table;
}

// "Diva" becomes "diva" and picks limo with zoom 0.6; "faceoff" is in no list and gets the last
// row.
const StageBuilder::Stage& StageBuilder::forSong(const std::string& title) {
  const std::string song = vexa::toLowerCase(title);
  const auto& all = stages();
  for (const auto& stage : all)
    if (std::find(stage.songs.begin(), stage.songs.end(), song) != stage.songs.end()) return stage;
  return all.back();
}

const StageBuilder::Stage& StageBuilder::byId(std::string_view id) {
  const auto& all = stages();
  for (const auto& stage : all)
    if (id == stage.id) return stage;
  return all.back();
}

void StageBuilder::build(PlayState& play) {
  const Stage& stage = forSong(PlayState::SONG.song());
  PlayState::curStage = stage.id;
  play.defaultCamZoom = stage.defaultCamZoom;
  if (stage.build) stage.build(play);
}

// byId returns the fallback for an unknown id, so the id is compared again; otherwise an unknown
// curStage would get the default stage's offsets.
void StageBuilder::placeCharacters(PlayState& play) {
  const Stage& stage = byId(PlayState::curStage);
  if (stage.id == PlayState::curStage && stage.placeCharacters) stage.placeCharacters(play);
}

// Repeats the id check of placeCharacters, so an unknown curStage triggers no beat animation.
void StageBuilder::beatHit(PlayState& play) {
  const Stage& stage = byId(PlayState::curStage);
  if (stage.id == PlayState::curStage && stage.beatHit) stage.beatHit(play);
}
