// The corrupted mall of "hallucination": its smoky crowd moves on every beat
// under the drifting fog of the illusion.
#include "play/PlayState.h"
#include "stages/Stages.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

}  // namespace

// Borrows both the fog layer and its drift from the illusion stage, so a change to either shows
// here as well. The two entries belong together and in this order: driftFog reads the fgFog sprite
// that illusionFog() describes.
StageBuilder::Stage illusionTwoStage() {
  // Reuses PlayState fields that the mall fills with other pictures: skyCorrupt, bgEscalator and
  // fgSnow hold the corrupted sky, buildings and main stage here. Code that touches these fields
  // therefore can't tell from the field alone which picture it has. The corrupted pictures stand
  // in the list from the start and nothing is hidden, so this stage needs no swap during the song.
  // The crowd is the one sprite with a beat entry, and it stands between the main stage and the
  // tables in the list.
  return {.id = "illusion-two",
          .defaultCamZoom = 0.9,
          .songs = {"hallucination"},
          .layers =
              {
                  {.field = &P::skyCorrupt,
                   .key = "newyears/skycorrupted",
                   .x = -1000,
                   .y = -500,
                   .scrollX = 0.2,
                   .scrollY = 0.2,
                   .size = B::factor(0.8),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::bgEscalator,
                   .key = "newyears/Scary-buildings",
                   .x = -1100,
                   .y = -600,
                   .scrollX = 0.3,
                   .scrollY = 0.3,
                   .size = B::factor(0.9),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::fgSnow,
                   .key = "newyears/mainstagecorruption",
                   .x = -450,
                   .y = -550,
                   .size = B::factor(1.25, false),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::corruptedBoppers,
                   .graphic = G::SparrowAtlas,
                   .key = "newyears/Corrupted_bg_characters",
                   .x = -5,
                   .y = -25,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"phantomfear", "vexa smoky instance 1"}},
                  {.key = "newyears/maintablescorruption",
                   .x = -450,
                   .y = -550,
                   .size = B::factor(1.25, false),
                   .smooth = true,
                   .inactive = true},
                  illusionFog(),
                  {.step = driftFog},
              },
          .offsets = {.bfX = 200, .dadX = -100, .dadY = -15},
          .showsGirlfriend = false,
          .overSingers = {{&P::fgFog}},
          .playerCamera = {.y = -200},
          .beatPlays = {{&P::corruptedBoppers, "phantomfear"}}};
}
