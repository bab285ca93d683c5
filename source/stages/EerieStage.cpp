// The eerie street: two speakers thump on every beat, and on "south" once
// more with the crowd in front of the singers.
#include "play/PlayState.h"
#include "stages/Stages.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

}  // namespace

// Describes the stage as data. Sprites are named by pointers to members of PlayState, so the table
// can be built without a running play. An animation name ties a layer to its beat entries:
// "spoopy" is defined with the speakers layer and asked for again in beatPlays, so a rename has to
// be made in both places.
StageBuilder::Stage eerieStage() {
  // A beat entry that ends in a song name is limited to that song. On "creakers" a beat thus
  // starts two animations, one for each speaker; on "south" it starts five, the two speakers twice
  // and the crowd once. The crowd layer is marked as not added here, and overSingers brings it in
  // for "south" alone. The named initializers must keep the order in which the struct declares its
  // members, or the table does not compile.
  return {.id = "eerie",
          .defaultCamZoom = 0.9,
          .songs = {"south", "creakers"},
          .layers =
              {
                  {.key = "buildings",
                   .x = -300,
                   .y = -100,
                   .scrollX = 0.8,
                   .scrollY = 0.8,
                   .smooth = true},
                  {.key = "neonsigns",
                   .x = -300,
                   .y = -35,
                   .scrollX = 0.8,
                   .scrollY = 0.8,
                   .smooth = true},
                  {.field = &P::speakers,
                   .graphic = G::SparrowAtlas,
                   .key = "EerieSpeakersB",
                   .x = -550,
                   .y = -70,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"spoopy", "BG SPEAKERS"}},
                  {.field = &P::speakers2,
                   .graphic = G::SparrowAtlas,
                   .key = "EerieSpeakersP",
                   .x = 1300,
                   .y = -70,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"spoopy2", "BG SPEAKERS PINK"}},
                  {.key = "scaffolding",
                   .x = -300,
                   .y = 30,
                   .scrollX = 0.85,
                   .scrollY = 0.85,
                   .smooth = true},
                  {.field = &P::Boppers,
                   .graphic = G::SparrowAtlas,
                   .key = "stuff_3",
                   .x = -100,
                   .y = 700,
                   .scrollX = 1.1,
                   .scrollY = 1.1,
                   .size = B::factor(1.3),
                   .smooth = true,
                   .animation = {"bop2", "Crowd 2 instance 1"},
                   .addedHere = false},
              },
          .overSingers = {{&P::Boppers, "south"}},
          .beatPlays = {{&P::speakers, "spoopy"},
                        {&P::speakers2, "spoopy2"},
                        {&P::speakers, "spoopy", "south"},
                        {&P::speakers2, "spoopy2", "south"},
                        {&P::Boppers, "bop2", "south"}}};
}
