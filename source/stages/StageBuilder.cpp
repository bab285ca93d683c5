/*
 * Turns stage records into scenery and runs their rules during play. build() matches the song to a
 * record, writes its id to PlayState::curStage and sends each sprite layer through makeSprite()
 * and finishLayer(). The later calls keep no pointer to that record: they look it up again through
 * curStage, so build() has to run before them. With an id that matches no record they do nothing,
 * except addCharacters(), which falls back to a default record.
 */
#include "stages/StageBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxGraphic.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "util/StringUtil.h"

namespace {

void loadGraphic(FlxSprite& sprite, StageBuilder::Graphic graphic, const char* key) {
  switch (graphic) {
    case StageBuilder::Graphic::None:
      break;
    case StageBuilder::Graphic::Image:
      sprite.loadGraphic(Paths::image(key));
      break;
    case StageBuilder::Graphic::SparrowAtlas:
      sprite.setFrames(Paths::getSparrowAtlas(key));
      break;
    case StageBuilder::Graphic::PackerAtlas:
      sprite.setFrames(Paths::getPackerAtlas(key));
      break;
  }
}

// A positive frameCount wins over the prefix: 4 registers frames 0, 1, 2, 3. This must follow the
// loading of the graphic, whose frames it refers to.
void addAnimation(FlxSprite& sprite, const StageBuilder::Animation& a) {
  if (!a.name) return;
  if (a.frameCount > 0) {
    std::vector<int> frames(static_cast<size_t>(a.frameCount));
    std::iota(frames.begin(), frames.end(), 0);
    sprite.animation.add(a.name, frames, a.frameRate, a.looped);
  } else {
    sprite.animation.addByPrefix(a.name, a.prefix, a.frameRate, a.looped);
  }
}

// Works on the size the sprite has after loading, and the casts drop fractions: a width of 33 with
// Factor 1.1 gives 36.3, so 36. Reference ignores the sprite's own width and uses the one passed
// in.
void resize(FlxSprite& sprite, const StageBuilder::Size& size, int referenceWidth) {
  using Kind = StageBuilder::Size::Kind;
  switch (size.kind) {
    case Kind::None:
      break;
    case Kind::Factor:
      sprite.setGraphicSize(static_cast<int>(sprite.width * size.a));
      break;
    case Kind::Reference:
      sprite.setGraphicSize(static_cast<int>(referenceWidth * size.a));
      break;
    case Kind::Pixels:
      sprite.setGraphicSize(static_cast<int>(size.a), static_cast<int>(size.b));
      break;
    case Kind::Scale:
      sprite.scale.set(size.a, size.b);
      break;
  }
  // Outside the switch so that Kind::None with hitbox set, as hitboxOnly() makes it, still refits
  // the hitbox.
  if (size.hitbox) sprite.updateHitbox();
}

std::shared_ptr<FlxSprite> makeSprite(PlayState& play, const StageBuilder::Layer& layer) {
  auto sprite = layer.make ? layer.make(play, layer.x, layer.y)
                           : std::make_shared<FlxSprite>(layer.x, layer.y);
  loadGraphic(*sprite, layer.graphic, layer.key);
  return sprite;
}

// The order matters: the animation is registered before it is played, and the play field receives
// the sprite once it is fully set up.
void finishLayer(PlayState& play, const std::shared_ptr<FlxSprite>& sprite,
                 const StageBuilder::Layer& layer, int referenceWidth) {
  addAnimation(*sprite, layer.animation);
  sprite->scrollFactor.set(layer.scrollX, layer.scrollY);
  resize(*sprite, layer.size, referenceWidth);
  // A sprite of the game's own class keeps the smoothing it chose itself.
  if (layer.smooth) sprite->antialiasing = true;
  // Set either way, unlike visible, which is only ever switched off here, so a sprite that its
  // `make` function hid stays hidden.
  sprite->active = !layer.inactive;
  if (layer.hidden) sprite->visible = false;
  if (layer.animation.name && layer.animation.plays) sprite->animation.play(layer.animation.name);
  if (layer.field) play.*layer.field = sprite;
}

// Runs a hook of the current stage, if it has one.
template <typename Hook, typename... Args>
void runHook(Hook StageBuilder::Stage::*hook, PlayState& play, Args... args) {
  const StageBuilder::Stage* stage = StageBuilder::current();
  if (stage && stage->*hook) (stage->*hook)(play, args...);
}

}  // namespace

// A layer sized by Reference needs the caller to pass the width, because the default of 0
// multiplies to 0.
std::shared_ptr<FlxSprite> StageBuilder::makeLayer(PlayState& play, const Layer& layer,
                                                   int referenceWidth) {
  auto sprite = makeSprite(play, layer);
  finishLayer(play, sprite, layer, referenceWidth);
  return sprite;
}

// The first record that lists the song wins, so the table's order decides if a title appears
// twice. The reference points into the static table and stays valid; the table must not be empty,
// since back() is the fallback.
const StageBuilder::Stage& StageBuilder::forSong(const std::string& title) {
  const std::string song = vexa::toLowerCase(title);
  const auto& all = stages();
  for (const auto& stage : all)
    if (std::find(stage.songs.begin(), stage.songs.end(), song) != stage.songs.end()) return stage;
  return all.back();
}

// Every record needs a non-null id, because the comparison reads it as a C string.
const StageBuilder::Stage* StageBuilder::byId(std::string_view id) {
  for (const auto& stage : stages())
    if (id == stage.id) return &stage;
  return nullptr;
}

void StageBuilder::build(PlayState& play) {
  const Stage& stage = forSong(PlayState::SONG.song());
  PlayState::curStage = stage.id;
  play.defaultCamZoom = stage.defaultCamZoom;
  int referenceWidth = 0;
  bool first = true;
  for (const Layer& layer : stage.layers) {
    // A step skips the rest of the loop and leaves `first` set, so a step placed ahead of the
    // scenery does not use up the reference. With a first sprite 200 wide and referenceScale 6 the
    // reference is 1200, and a later reference(0.8) layer becomes 960 wide.
    if (layer.step) {
      layer.step(play);
      continue;
    }
    auto sprite = makeSprite(play, layer);
    // The first layer's own width sets the reference, before it is resized itself.
    if (first && stage.referenceScale > 0)
      referenceWidth = static_cast<int>(sprite->frameWidth * stage.referenceScale);
    first = false;
    finishLayer(play, sprite, layer, referenceWidth);
    // A sprite not added here is reachable later only if a field or its `make` function kept it.
    if (layer.addedHere) play.add(sprite);
  }
}

const StageBuilder::Stage* StageBuilder::current() {
  return byId(PlayState::curStage);
}

bool StageBuilder::pixelArt() {
  const Stage* stage = current();
  return stage && stage->pixel;
}

// The offsets are added to the current positions, so a second call would shift everyone twice. All
// three characters must exist by the time beforeOffsets returns.
void StageBuilder::placeCharacters(PlayState& play) {
  const Stage* stage = current();
  if (!stage) return;
  if (stage->beforeOffsets) stage->beforeOffsets(play);
  const Offsets& o = stage->offsets;
  PlayState::boyfriend->x += o.bfX;
  PlayState::boyfriend->y += o.bfY;
  PlayState::gf->x += o.gfX;
  PlayState::gf->y += o.gfY;
  PlayState::dad->x += o.dadX;
  PlayState::dad->y += o.dadY;
  if (stage->afterOffsets) stage->afterOffsets(play);
}

namespace {
// A sprite built but left off the screen needs its picture only if it is
// drawn after all, so the picture's decoded copy is read again then.
void setPictureAside(const std::shared_ptr<FlxSprite>& sprite) {
  // Fields that the current stage never filled are null and are passed over.
  if (!sprite || !sprite->getGraphic()) return;
  if (const auto& texture = sprite->getGraphic()->texture()) texture->setPixelsAside();
}
}  // namespace

void StageBuilder::addCharacters(PlayState& play) {
  // For an unknown stage: the defaults show the girlfriend and add no extra layers, so the three
  // characters still appear.
  static const Stage plain{};
  const Stage& stage = current() ? *current() : plain;
  auto addIf = [&play](const std::shared_ptr<FlxSprite>& sprite) {
    if (sprite) play.add(sprite);
  };
  if (stage.showsGirlfriend)
    play.add(PlayState::gf);
  else
    setPictureAside(PlayState::gf);
  for (SpriteField field : stage.belowOpponent) addIf(play.*field);
  play.add(PlayState::dad);
  play.add(PlayState::boyfriend);
  const std::string song = vexa::toLowerCase(PlayState::SONG.song());
  // A layer meant for another song stays off the screen although build() made it.
  for (const LaterLayer& layer : stage.overSingers) {
    if (!layer.song || song == layer.song)
      addIf(play.*layer.field);
    else
      setPictureAside(play.*layer.field);
  }
}

void StageBuilder::aimPlayerCamera(FlxObject& target, const FlxPoint& playerMidpoint) {
  const Stage* stage = current();
  if (!stage) return;
  // Tests whether a value is present, not whether it is nonzero: an offset of 0 aims exactly at
  // the midpoint, while an unset axis leaves the target alone. With a midpoint of 700 and an
  // offset of -300 the target becomes 400.
  if (const auto& x = stage->playerCamera.x) target.x = playerMidpoint.x + *x;
  if (const auto& y = stage->playerCamera.y) target.y = playerMidpoint.y + *y;
}

void StageBuilder::beatHit(PlayState& play) {
  const Stage* stage = current();
  if (!stage) return;
  const std::string song = vexa::toLowerCase(PlayState::SONG.song());
  for (const BeatPlay& beat : stage->beatPlays) {
    const auto& sprite = play.*beat.field;
    // The `true` restarts an animation that is still running, which keeps it on the beat.
    if (sprite && (!beat.song || song == beat.song)) sprite->animation.play(beat.animation, true);
  }
  if (stage->beatHit) stage->beatHit(play);
}

void StageBuilder::frame(PlayState& play, double elapsed) {
  runHook(&Stage::frame, play, elapsed);
}

void StageBuilder::afterSteps(PlayState& play) {
  runHook(&Stage::afterSteps, play);
}

void StageBuilder::songStarts(PlayState& play) {
  runHook(&Stage::songStarts, play);
}

void StageBuilder::songEnds(PlayState& play) {
  runHook(&Stage::songEnds, play);
}
