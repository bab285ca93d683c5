// The mall: its crowds bop on every beat and fireworks go off now and then.
// On "Wassail" the camera fades out at beat 220 and back in at 224 on a
// corrupted mall with a new opponent (built ahead on a worker, swapped in on
// the main thread), and fades out again at beat 293.
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "stages/Stages.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

// The beat that ends the fireworks, opens the swap and starts the fade back in. The three have to
// agree, which is why they share this constant.
constexpr int kCorruptionBeat = 224;
// The opponent is built at x -400, and the swap then adds the shift of 120; if the constructor
// keeps the x it is given, the final place is -280.
constexpr double kCreepyX = -400;
constexpr double kCreepyY = 100;
constexpr double kCreepyShift = 120;

// So that the opponent swapped in during "wassail" finds its picture cached.
void cacheCreepyParents(PlayState&) {
  FlxG::bitmap.add(Paths::image("characters/parents-creepy"));
}

// Fades whatever camera FlxG::camera is at the time of the call, from its present alpha to the
// given one, where 0 is invisible and 1 is opaque.
void fadeGameCamera(double alpha, double seconds) {
  TweenOptions options;
  options.ease = FlxEase::quartInOut;
  FlxTween::tween(FlxG::camera, {{"alpha", alpha}}, seconds, options);
}

// Passing false shows the sprite. A null pointer is skipped, so callers may name sprites that were
// not made.
void hide(const std::shared_ptr<FlxSprite>& sprite, bool hidden = true) {
  if (sprite) sprite->visible = !hidden;
}

void mallBeat(PlayState& play) {
  const std::string song = vexa::toLowerCase(play.curSong);
  const bool wassail = play.curSong == "Wassail";
  const int beat = play.curBeat;

  // Other songs keep their fireworks throughout; "Wassail" loses them from beat 224 on. The two
  // draws are independent, at 13 and 20 in a hundred, so both go off on about 2.6 in a hundred
  // beats.
  if (!wassail || beat < kCorruptionBeat) {
    if (FlxG::random.bool_(13)) {
      FlxG::sound.play(Paths::sound("firework"));
      if (play.VEXA) play.VEXA->animation.play("swag");
    }
    if (FlxG::random.bool_(20)) {
      FlxG::sound.play(Paths::sound("firework2"));
      if (play.fire) play.fire->animation.play("swag2");
    }
  }

  // Starts four beats ahead so that the screen is dark when the swap comes. The fade of 1.5
  // seconds fits into four beats up to a tempo of 160 beats per minute.
  if (beat == 220 && song == "wassail") fadeGameCamera(0, 1.5);

  // One build per play, on its own worker; the swap waits for the main thread.
  if (wassail && !play.corruptedOpponentBuild && !play.corruptedOpponentSwapped) {
    // Started on the first beat that gets here, which leaves the worker most of the 224 beats. The
    // lambda captures nothing, so the worker holds no reference to the play. Both tests above are
    // needed: the pointer blocks a second build while this one runs, and the flag blocks it after
    // the swap has cleared the pointer.
    play.corruptedOpponentBuild = std::make_unique<vexa::WorkerTask<std::shared_ptr<Character>>>(
        [] { return std::make_shared<Character>(kCreepyX, kCreepyY, "parents-creepy"); });
  }

  // The long fade makes the corrupted mall appear slowly, over 22.3 seconds.
  if (beat == kCorruptionBeat && wassail) fadeGameCamera(1, 22.3);
  if (beat == 293 && song == "wassail") fadeGameCamera(0, 1.5);
}

// Once per frame: the corrupted opponent and stage, once the build is done
// and the beat has come.
void swapInCorruptedOpponent(PlayState& play) {
  // A build that finishes early stays untouched until the beat has come. One that finishes late is
  // picked up on a later frame, so the swap can fall after beat 224.
  if (!play.corruptedOpponentBuild || play.curBeat < kCorruptionBeat) return;
  // An empty result means there is nothing to take yet; the function leaves and tries again on the
  // next call.
  auto built = play.corruptedOpponentBuild->take();
  if (!built) return;
  play.corruptedOpponentBuild.reset();
  // Set before the null test below, so a build that gave no character also counts as done: the
  // mall then stays as it was and no new build is started.
  play.corruptedOpponentSwapped = true;
  auto creepy = *built;
  if (!creepy) return;

  // Exchanges the sky and the main stage for their corrupted pictures and takes away the
  // buildings, the crowds and the girlfriend. The two firework sprites are not touched; mallBeat
  // just stops playing them.
  hide(play.sky);
  hide(play.skyCorrupt, false);
  hide(play.bgEscalator);
  hide(play.fgSnow);
  hide(play.stagecorrupted, false);
  hide(play.Boppers2);
  hide(play.Boppers3);
  if (P::gf) P::gf->visible = false;

  creepy->x += kCreepyShift;
  // Drawn where the old opponent was.
  if (!P::dad || !play.replace(P::dad, creepy)) play.add(creepy);
  // From here on, code that goes through PlayState::dad gets the new character. This has to come
  // after replace, which needs the old pointer to find its place.
  P::dad = creepy;
}

}  // namespace

// The corrupted sky and stage are built ahead and hidden, each with the same place, scroll and
// scale as the picture it replaces, so the swap merely flips visibility. A change to the numbers
// of one has to be made to its partner too.
StageBuilder::Stage mallStage() {
  // The caching step stands first and runs for "cider" as well, since steps carry no song name.
  // Both crowds are left out of the normal adding and named in belowOpponent instead. The hooks
  // split the work: mallBeat starts the build and the fades, and swapInCorruptedOpponent waits for
  // the result.
  return {.id = "mall",
          .defaultCamZoom = 0.7,
          .songs = {"cider", "wassail"},
          .layers =
              {
                  {.step = cacheCreepyParents},
                  {.field = &P::sky,
                   .key = "newyears/sky",
                   .x = -1000,
                   .y = -500,
                   .scrollX = 0.2,
                   .scrollY = 0.2,
                   .size = B::factor(0.8),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::skyCorrupt,
                   .key = "newyears/sky2",
                   .x = -1000,
                   .y = -500,
                   .scrollX = 0.2,
                   .scrollY = 0.2,
                   .size = B::factor(0.8),
                   .smooth = true,
                   .inactive = true,
                   .hidden = true},
                  {.field = &P::VEXA,
                   .graphic = G::SparrowAtlas,
                   .key = "newyears/VEXA_Fireworks",
                   .x = 300,
                   .y = -100,
                   .scrollX = 0.25,
                   .scrollY = 0.25,
                   .size = B::factor(1.5),
                   .smooth = true,
                   .animation = {"swag", "Week 5 Firework Blue"}},
                  {.field = &P::fire,
                   .graphic = G::SparrowAtlas,
                   .key = "newyears/FireworkVexa",
                   .x = 300,
                   .y = -100,
                   .scrollX = 0.35,
                   .scrollY = 0.35,
                   .size = B::factor(1.6),
                   .smooth = true,
                   .animation = {"swag2", "Week 5 Firework"}},
                  {.field = &P::bgEscalator,
                   .key = "newyears/buildings",
                   .x = -1100,
                   .y = -600,
                   .scrollX = 0.4,
                   .scrollY = 0.4,
                   .size = B::factor(0.9),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::fgSnow,
                   .key = "newyears/mainstage",
                   .x = -450,
                   .y = -550,
                   .size = B::factor(1.25, false),
                   .smooth = true,
                   .inactive = true},
                  {.field = &P::stagecorrupted,
                   .key = "newyears/mainstagecorrupted",
                   .x = -450,
                   .y = -550,
                   .size = B::factor(1.25, false),
                   .smooth = true,
                   .inactive = true,
                   .hidden = true},
                  {.field = &P::Boppers2,
                   .graphic = G::SparrowAtlas,
                   .key = "newyears/CrowdRight",
                   .x = 350,
                   .y = 150,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"boplol", "CROWD RIGHT"},
                   .addedHere = false},
                  {.field = &P::Boppers3,
                   .graphic = G::SparrowAtlas,
                   .key = "newyears/CrowdLeft",
                   .x = -800,
                   .y = 85,
                   .size = B::hitboxOnly(),
                   .smooth = true,
                   .animation = {"boplmao", "CROWD LEFT"},
                   .addedHere = false},
              },
          .offsets = {.bfX = 200},
          .belowOpponent = {&P::Boppers2, &P::Boppers3},
          .playerCamera = {.y = -200},
          .beatPlays = {{&P::Boppers2, "boplol"}, {&P::Boppers3, "boplmao"}},
          .beatHit = mallBeat,
          .afterSteps = swapInCorruptedOpponent};
}
