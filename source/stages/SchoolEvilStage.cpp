// The evil school of "brambles": one animated background, and with
// distractions on a trail behind the opponent.
#include <memory>
#include <string>

#include "characters/Character.h"
#include "display/FlxTrail.h"
#include "play/PlayState.h"
#include "stages/Stages.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;

void trailTheOpponent(PlayState& play) {
  if (!PlayState::saveFlag("distractions")) return;
  // Four ghosts, renewed every 24 frames. The first has an alpha of 0.3 and each further one 0.069
  // less: 0.231, 0.162 and 0.093, so the last is still faintly visible.
  play.add(std::make_shared<FlxTrail>(PlayState::dad, std::string(), 4, 24, 0.3, 0.069));
}

}  // namespace

StageBuilder::Stage schoolEvilStage() {
  // The trail is hung on beforeOffsets and not on the layer list, because it needs the opponent as
  // its target. The background is scaled by 6 directly, with no reference width.
  return {.id = "schoolEvil",
          .defaultCamZoom = 1.05,
          .songs = {"brambles"},
          .layers =
              {
                  {.graphic = G::SparrowAtlas,
                   .key = "retro/animatedEvilSchool",
                   .x = 400,
                   .y = 200,
                   .scrollX = 0.8,
                   .scrollY = 0.9,
                   .size = B::scaled(6, 6),
                   .animation = {"idle", "background 2", 24, true, 0, true}},
              },
          .offsets = {.bfX = 200, .bfY = 220, .gfX = 180, .gfY = 300},
          .beforeOffsets = trailTheOpponent,
          .pixel = true,
          .playerCamera = {.x = -200, .y = -200}};
}
