// The limo: the car bounces on every beat, streaks fly by, a cloud and the
// sunset drift, and now and then a jet crosses the sky carrying the
// background dancer along.
#include <memory>

#include "characters/BackgroundDancer.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "stages/Stages.h"
#include "stages/Zoom.h"
#include "tween/FlxTimer.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

constexpr int kStreaks = 20;
constexpr double kCloudSpeed = 20;
constexpr double kSunsetSpeed = 5;

// The dancer starts a pass here and the jet 700 further left, at 3300. At -900 pixels per second
// for 20 seconds they cover 18000 pixels, so the dancer gets to about -14000, past the rest place
// at -12600, before the timer puts both back.
constexpr double kJetStartX = 4000;
constexpr double kJetLead = 700;
constexpr double kJetSpeed = -900;
constexpr double kJetPassSeconds = 20;
constexpr double kJetRestX = -12600;
constexpr double kDancerRestY = -400;
constexpr double kJetRestY = -470;

// Has to run before placeOnLimo and limoBeat, which use the group without testing it.
void makeJetGroup(PlayState& play) {
  play.grpBgjet = std::make_shared<FlxTypedGroup<BackgroundDancer>>();
  play.add(play.grpBgjet);
}

// Stores the dancer in play.bgjet itself, because its layer names no field. The layer isn't added
// to the stage here; placeOnLimo puts the dancer into the jet group.
std::shared_ptr<FlxSprite> makeJetDancer(PlayState& play, double x, double y) {
  play.bgjet = std::make_shared<BackgroundDancer>(x, y);
  return play.bgjet;
}

// A fully transparent sheet of the screen's size, drawn by the HUD camera and not by the one that
// follows the singers.
std::shared_ptr<FlxSprite> makeOverlay(PlayState& play, double x, double y) {
  auto overlay = std::make_shared<FlxSprite>(x, y);
  overlay->makeGraphic(FlxG::width, FlxG::height, 0x00000000);
  overlay->blend = BlendMode::MULTIPLY;
  overlay->setCameras({play.camHUD});
  return overlay;
}

// Each streak joins the stage and starts flying after its own delay.
void launchStreaks(PlayState& play) {
  // The timers hold a weak pointer, so a delay that is still running doesn't keep a finished play
  // alive. If the play is gone, the callback returns and the streak goes with it.
  auto self = play.weakSelf();
  for (int i = 0; i < kStreaks; ++i) {
    auto streak = std::make_shared<Zoom>(-12000, 700);
    streak->setGraphicSize(200);
    streak->updateHitbox();
    streak->setAlpha(0.5);
    FlxTimer::create()->start(FlxG::random.float_(0.1, 1.5), [self, streak](FlxTimer&) {
      auto owner = self.lock();
      if (!owner) return;
      owner->add(streak);
      streak->fly();
    });
  }
}

// Runs as a step right after the cloud's layer, since it needs the sprite. The cloud thus gets its
// speed while the stage is built, whereas the sunset waits for the song.
void driftCloud(PlayState& play) {
  play.cloud->velocity.x = kCloudSpeed;
}

void placeOnLimo(PlayState& play) {
  // Overrides the places given in the layer list, moving the jet from -300, -150 to its rest at
  // -12600, -470, and allows the first pass.
  play.resetFastCar();
  play.grpBgjet->add(play.bgjet);
  play.add(play.jet);
}

void limoBeat(PlayState& play) {
  // The held dancer steps once for every member of its group.
  for (const auto& member : play.grpBgjet->members)
    if (member) play.bgjet->dance();
  // A chance of one in ten per beat. The draw comes first, so it is made even while a pass is
  // under way.
  if (FlxG::random.bool_(10) && play.bgjetCanDrive) play.fastCarDrive();
}

// The sunset drifts while the song plays.
void driftSunset(PlayState& play) {
  // At 5 pixels per second, a song of two minutes moves the sunset by 600 pixels.
  if (play.skyBG) play.skyBG->velocity.x = kSunsetSpeed;
}

void stopSunset(PlayState& play) {
  if (play.skyBG) play.skyBG->velocity.x = 0;
}

}  // namespace

// Sends the dancer and the jet across at one speed, so the gap between them stays the same. Does
// nothing unless both exist.
void PlayState::fastCarDrive() {
  if (!bgjet || !jet) return;
  bgjet->x = kJetStartX;
  jet->x = bgjet->x - kJetLead;
  jet->velocity.x = kJetSpeed;
  bgjet->velocity.x = kJetSpeed;
  // Keeps limoBeat from starting another pass until resetFastCar runs; otherwise the timer of the
  // first pass would cut the second one short.
  bgjetCanDrive = false;
  std::weak_ptr<PlayState> self = weakSelf();
  FlxTimer::create()->start(kJetPassSeconds, [self](FlxTimer&) {
    if (auto play = self.lock()) play->resetFastCar();
  });
}

// Stops both sprites off to the left and opens the way for the next pass. It serves as the first
// placement as well as the end of each pass.
void PlayState::resetFastCar() {
  if (!bgjet || !jet) return;
  bgjet->x = kJetRestX;
  bgjet->y = kDancerRestY;
  bgjet->velocity.x = 0;
  bgjetCanDrive = true;
  jet->x = kJetRestX;
  jet->y = kJetRestY;
  jet->velocity.x = 0;
}

// The jet, overlay and cloud are marked as not added here: placeOnLimo adds the jet, and
// overSingers lists the cloud and then the overlay. In the layer list, makeJetGroup comes before
// the limo so that the dancer's group has its place behind the car, though the dancer joins it
// later.
StageBuilder::Stage limoStage() {
  return {.id = "limo",
          .defaultCamZoom = 0.6,
          .songs = {"high", "diva", "velvet-gloves"},
          .layers =
              {
                  {.field = &P::skyBG,
                   .key = "planeshit/limoSunset",
                   .x = -780,
                   .y = -400,
                   .scrollX = 0,
                   .scrollY = 0,
                   .size = B::factor(1.65, false),
                   .smooth = true},
                  {.field = &P::jet,
                   .graphic = G::SparrowAtlas,
                   .key = "planeshit/DancerJet",
                   .x = -300,
                   .y = -150,
                   .animation = {"fly", "ROCKET", 24, true, 0, true},
                   .addedHere = false},
                  {.step = makeJetGroup},
                  {.graphic = G::None,
                   .size = B::pixels(300, 0, false),
                   .addedHere = false,
                   .make = makeJetDancer},
                  {.field = &P::limo,
                   .graphic = G::SparrowAtlas,
                   .key = "planeshit/limoDrive",
                   .x = 150,
                   .y = 375,
                   .size = B::pixels(2950, 750, true),
                   .smooth = true,
                   .animation = {"limo", "Limo stage"}},
                  {.field = &P::overlay,
                   .graphic = G::None,
                   .scrollX = 0,
                   .scrollY = 0,
                   .addedHere = false,
                   .make = makeOverlay},
                  {.step = launchStreaks},
                  {.field = &P::cloud,
                   .key = "planeshit/cloud",
                   .x = -950,
                   .y = 75,
                   .scrollX = 0.65,
                   .scrollY = 0.65,
                   .size = B::factor(3, false),
                   .smooth = true,
                   .addedHere = false},
                  {.step = driftCloud},
              },
          .offsets = {.bfX = 800, .bfY = -350, .gfX = 855, .gfY = -300, .dadX = 1050, .dadY = -380},
          .afterOffsets = placeOnLimo,
          .overSingers = {{&P::cloud}, {&P::overlay}},
          .playerCamera = {.x = -300},
          .beatPlays = {{&P::limo, "limo"}},
          .beatHit = limoBeat,
          .songStarts = driftSunset,
          .songEnds = stopSunset};
}
