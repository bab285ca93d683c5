// The illusion: a mouth and two screens that move on every beat, and the fog
// over the singers that drifts to and fro (also on the corrupted mall).
#include "play/PlayState.h"
#include "stages/Stages.h"
#include "tween/FlxTween.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

// Distance in pixels from the fog's place at the start of the drift: from the layer's x of -450
// the far end is -350.
constexpr double kFogDrift = 100;
// Time for one way; out and back takes 11 seconds.
constexpr double kFogDriftSeconds = 5.5;

}  // namespace

// The fog layer shared by this stage and "illusion-two", kept in one place so that both look
// alike. It is marked as not added here, so a stage that uses it also has to list fgFog in
// overSingers, as both do, to have it drawn in front.
StageBuilder::Layer illusionFog() {
  return {.field = &P::fgFog,
          .key = "fog",
          .x = -450,
          .y = -550,
          .size = B::factor(1.3, false),
          .smooth = true,
          .inactive = true,
          .addedHere = false};
}

// Needs play.fgFog to be set, as it is used without a test: in a layer list this step has to come
// after illusionFog(). The tween writes x directly, so the drift needs no velocity on a layer that
// is marked inactive.
void driftFog(PlayState& play) {
  TweenOptions options;
  options.type = FlxTweenType::PINGPONG;
  options.ease = FlxEase::cubeOut;
  // The goal is worked out once, from the x the fog has at this moment. PINGPONG then swings
  // between these two ends with no further call.
  FlxTween::tween(play.fgFog, {{"x", play.fgFog->x + kFogDrift}}, kFogDriftSeconds, options);
}

StageBuilder::Stage illusionStage() {
  // The two screens have looping animations and are also started by the beat entries, while the
  // mouth's layer asks for no loop. The fog's step stands last because it needs the sprite that
  // the entry before it makes.
  return {.id = "illusion",
          .defaultCamZoom = 0.85,
          .songs = {"illusion"},
          .layers =
              {
                  {.key = "buildingsevil",
                   .x = -300,
                   .y = -300,
                   .scrollX = 0.8,
                   .scrollY = 0.8,
                   .smooth = true},
                  {.key = "floorevil",
                   .x = -300,
                   .y = -35,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .smooth = true},
                  {.field = &P::mouth,
                   .graphic = G::SparrowAtlas,
                   .key = "MOUTH",
                   .x = 350,
                   .y = 770,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"mouthh", "MOUTHANIM"}},
                  {.field = &P::tvL,
                   .graphic = G::SparrowAtlas,
                   .key = "XO_TV_L",
                   .x = -250,
                   .y = 150,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"spoopyTV1", "BG SPEAKERS TVS", 24, true}},
                  {.field = &P::tvR,
                   .graphic = G::SparrowAtlas,
                   .key = "XO_TV_R",
                   .x = 1000,
                   .y = 120,
                   .scrollX = 0.9,
                   .scrollY = 0.9,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"spoopyTV2", "BG SPEAKERS TVS OtherSide", 24, true}},
                  illusionFog(),
                  {.step = driftFog},
              },
          .offsets = {.dadX = -100, .dadY = -30},
          .showsGirlfriend = false,
          .overSingers = {{&P::fgFog}},
          .beatPlays = {{&P::mouth, "mouthh"}, {&P::tvL, "spoopyTV1"}, {&P::tvR, "spoopyTV2"}}};
}
