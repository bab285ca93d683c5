// The school of the pixel week: its layers share one width taken from the
// sky, the trees and petals loop, and the background girls dance on every
// beat (scared ones on "lilies").
#include <memory>

#include "characters/BackgroundGirls.h"
#include "play/PlayState.h"
#include "stages/Stages.h"
#include "util/StringUtil.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

// The layer names no field, so the function stores the girls in play.bgGirls itself; the step and
// the beat hook below find them there. The returned pointer is the same object, which the layer's
// scroll and size apply to.
std::shared_ptr<FlxSprite> makeGirls(PlayState& play, double x, double y) {
  play.bgGirls = std::make_shared<BackgroundGirls>(x, y);
  return play.bgGirls;
}

// Runs once while the stage is built and uses bgGirls without a test, so it has to follow the
// layer that makes them. The song name is lowered first, so "Lilies" matches too.
void scareGirlsOnLilies(PlayState& play) {
  if (vexa::toLowerCase(PlayState::SONG.song()) == "lilies") play.bgGirls->getScared();
}

// With distractions off, the girls stay on the stage but don't dance.
void schoolBeat(PlayState& play) {
  if (PlayState::saveFlag("distractions") && play.bgGirls) play.bgGirls->dance();
}

}  // namespace

StageBuilder::Stage schoolStage() {
  // The sky stands first because the other layers take their width from it. The factors 0.8 and
  // 1.4 are shares of that common width, which makes the front trees 1.75 times as wide as the
  // back ones. The girls are scaled by the pixel zoom instead. The trees and petals loop by
  // themselves and need no beat entry, so schoolBeat deals with the girls alone.
  return {.id = "school",
          .defaultCamZoom = 1.05,
          .songs = {"lilies", "idol"},
          .layers =
              {
                  {.key = "retro/retroSky", .scrollX = 0.1, .scrollY = 0.1, .size = B::reference()},
                  {.key = "retro/retroSchool",
                   .x = -200,
                   .scrollX = 0.6,
                   .scrollY = 0.9,
                   .size = B::reference()},
                  {.key = "retro/retroStreet",
                   .x = -200,
                   .scrollX = 0.95,
                   .scrollY = 0.95,
                   .size = B::reference()},
                  {.key = "retro/retroTreesBack",
                   .x = -30,
                   .y = 130,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::reference(0.8)},
                  {.graphic = G::PackerAtlas,
                   .key = "retro/retroTrees",
                   .x = -580,
                   .y = -800,
                   .scrollX = 0.85,
                   .scrollY = 0.85,
                   .size = B::reference(1.4),
                   .animation = {"treeLoop", nullptr, 12, true, 19, true}},
                  {.graphic = G::SparrowAtlas,
                   .key = "retro/petals",
                   .x = -200,
                   .y = -40,
                   .scrollX = 0.85,
                   .scrollY = 0.85,
                   .size = B::reference(),
                   .animation = {"leaves", "PETALS ALL", 24, true, 0, true}},
                  {.graphic = G::None,
                   .x = -100,
                   .y = 190,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::factor(PlayState::daPixelZoom),
                   .make = makeGirls},
                  {.step = scareGirlsOnLilies},
              },
          .referenceScale = 6,
          .offsets = {.bfX = 200, .bfY = 220, .gfX = 180, .gfY = 300},
          .pixel = true,
          .playerCamera = {.x = -200, .y = -200},
          .beatHit = schoolBeat};
}
