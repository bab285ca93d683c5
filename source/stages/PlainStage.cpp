// The plain stage, for every song no other stage claims: lights and curtains
// in front of the singers, and on "faceoff" a crowd that bops on every beat.
#include "play/PlayState.h"
#include "stages/Stages.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

}  // namespace

// Names no songs, unlike the other stages, as it is the one left over for songs that none of them
// lists. The back wall and the floor go in as ordinary layers, while the other three sprites are
// marked as not added here and depend on overSingers to be drawn.
StageBuilder::Stage plainStage() {
  // The order in overSingers is lights, curtains, crowd. The crowd carries "faceoff" in both
  // overSingers and beatPlays, and the two have to agree: with the name in the second list alone,
  // the animation would be played on a sprite that was not put on the stage. The fields and the
  // pictures are named crosswise: stageCurtains holds the picture "lights", and stageLights holds
  // "front_lights".
  return {.id = "stage",
          .defaultCamZoom = 0.9,
          .layers =
              {
                  {.key = "backwall",
                   .x = -500,
                   .y = -200,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .smooth = true,
                   .inactive = true},
                  {.key = "stage",
                   .x = -650,
                   .y = 600,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::factor(1.1),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::stageLights,
                   .key = "front_lights",
                   .x = -550,
                   .y = 450,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .inactive = true,
                   .addedHere = false},
                  {.field = &P::stageCurtains,
                   .key = "lights",
                   .x = -500,
                   .y = -300,
                   .scrollX = 1.3,
                   .scrollY = 1.3,
                   .size = B::factor(0.9),
                   .smooth = true,
                   .inactive = true,
                   .addedHere = false},
                  {.field = &P::stageBoppers,
                   .graphic = G::SparrowAtlas,
                   .key = "stuff_1",
                   .x = -100,
                   .y = 600,
                   .scrollX = 1.1,
                   .scrollY = 1.1,
                   .size = B::factor(1.3),
                   .smooth = true,
                   .animation = {"bop", "Crowd 1  instance 1"},
                   .addedHere = false},
              },
          .offsets = {.dadX = 100, .dadY = -20},
          .overSingers = {{&P::stageLights}, {&P::stageCurtains}, {&P::stageBoppers, "faceoff"}},
          .beatPlays = {{&P::stageBoppers, "bop", "faceoff"}}};
}
