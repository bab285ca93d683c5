// The nine stages as data: layers in drawing order, character offsets and
// beat animations, plus the few steps that are no plain sprite (groups,
// sounds, timers, tweens and the sprites of the game's own classes).
#include <memory>

#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "display/FlxTrail.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "stages/StageBuilder.h"
#include "stages/Zoom.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

using B = StageBuilder;
using G = StageBuilder::Graphic;
using P = PlayState;

constexpr int kStreaks = 20;
constexpr double kFogDrift = 100;
constexpr double kFogDriftSeconds = 5.5;
constexpr double kCloudSpeed = 20;

// ---- steps that are no plain layer ----

// So that the opponent swapped in during "wassail" finds its picture cached.
void cacheCreepyParents(PlayState&) {
  FlxG::bitmap.add(Paths::image("characters/parents-creepy"));
}

void driftFog(PlayState& play) {
  TweenOptions options;
  options.type = FlxTweenType::PINGPONG;
  options.ease = FlxEase::cubeOut;
  FlxTween::tween(play.fgFog, {{"x", play.fgFog->x + kFogDrift}}, kFogDriftSeconds, options);
}

// Over the singers on both "illusion" stages.
const B::Layer kFog = {.field = &P::fgFog,
                       .key = "fog",
                       .x = -450,
                       .y = -550,
                       .size = B::factor(1.3, false),
                       .smooth = true,
                       .inactive = true,
                       .addedHere = false};

const B::Layer kCityLight = {.key = "metro/light0",
                             .x = -10,
                             .scrollX = 0.3,
                             .scrollY = 0.3,
                             .size = B::factor(0.85),
                             .smooth = true,
                             .hidden = true};

void addCityLights(PlayState& play) {
  play.metroCityLights = std::make_shared<PlayState::SpriteGroup>();
  play.add(play.metroCityLights);
  play.metroCityLights->add(B::makeLayer(play, kCityLight));
}

void loadTrainSound(PlayState& play) {
  play.trainSound = std::make_shared<FlxSound>();
  play.trainSound->loadEmbedded(Paths::sound("train_passes"));
  FlxG::sound.list.add(play.trainSound);
  play.trainSound->setVolume(0.6);
}

void makeJetGroup(PlayState& play) {
  play.grpBgjet = std::make_shared<FlxTypedGroup<BackgroundDancer>>();
  play.add(play.grpBgjet);
}

std::shared_ptr<FlxSprite> makeJetDancer(PlayState& play, double x, double y) {
  play.bgjet = std::make_shared<BackgroundDancer>(x, y);
  return play.bgjet;
}

std::shared_ptr<FlxSprite> makeOverlay(PlayState& play, double x, double y) {
  auto overlay = std::make_shared<FlxSprite>(x, y);
  overlay->makeGraphic(FlxG::width, FlxG::height, 0x00000000);
  overlay->blend = BlendMode::MULTIPLY;
  overlay->setCameras({play.camHUD});
  return overlay;
}

// Each streak joins the stage and starts flying after its own delay.
void launchStreaks(PlayState& play) {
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

void driftCloud(PlayState& play) {
  play.cloud->velocity.x = kCloudSpeed;
}

std::shared_ptr<FlxSprite> makeGirls(PlayState& play, double x, double y) {
  play.bgGirls = std::make_shared<BackgroundGirls>(x, y);
  return play.bgGirls;
}

void scareGirlsOnLilies(PlayState& play) {
  if (vexa::toLowerCase(PlayState::SONG.song()) == "lilies") play.bgGirls->getScared();
}

// ---- character steps ----

void placeOnLimo(PlayState& play) {
  play.resetFastCar();
  play.grpBgjet->add(play.bgjet);
  play.add(play.jet);
}

void trailTheOpponent(PlayState& play) {
  if (!PlayState::saveFlag("distractions")) return;
  play.add(std::make_shared<FlxTrail>(PlayState::dad, std::string(), 4, 24, 0.3, 0.069));
}

// ---- beat steps ----

void schoolBeat(PlayState& play) {
  if (PlayState::saveFlag("distractions") && play.bgGirls) play.bgGirls->dance();
}

void limoBeat(PlayState& play) {
  // The held dancer steps once for every member of its group.
  for (const auto& member : play.grpBgjet->members)
    if (member) play.bgjet->dance();
  if (FlxG::random.bool_(10) && play.bgjetCanDrive) play.fastCarDrive();
}

void metroBeat(PlayState& play) {
  if (PlayState::saveFlag("distractions")) {
    if (!play.trainMoving) ++play.trainCooldown;
    if (play.curBeat % 4 == 0 && play.metroCityLights->length() > 0) {
      auto& lights = play.metroCityLights->members;
      for (const auto& light : lights)
        if (light) light->visible = false;
      play.curLight = FlxG::random.int_(0, static_cast<int>(lights.size()) - 1);
      if (const auto& lit = lights[static_cast<size_t>(play.curLight)]) lit->visible = true;
    }
  }
  // Drawn on every such beat, whatever the other tests say.
  const bool chance = play.curBeat % 8 == 4 && FlxG::random.bool_(30);
  if (chance && !play.trainMoving && play.trainCooldown > 8 &&
      PlayState::saveFlag("distractions")) {
    play.trainCooldown = FlxG::random.int_(-4, 0);
    play.trainStart();
  }
}

}  // namespace

const std::vector<StageBuilder::Stage>& StageBuilder::stages() {
  static const std::vector<Stage> table =
      {
          {.id = "mall",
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
                    .size = factor(0.8),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::skyCorrupt,
                    .key = "newyears/sky2",
                    .x = -1000,
                    .y = -500,
                    .scrollX = 0.2,
                    .scrollY = 0.2,
                    .size = factor(0.8),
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
                    .size = factor(1.5),
                    .smooth = true,
                    .animation = {"swag", "Week 5 Firework Blue"}},
                   {.field = &P::fire,
                    .graphic = G::SparrowAtlas,
                    .key = "newyears/FireworkVexa",
                    .x = 300,
                    .y = -100,
                    .scrollX = 0.35,
                    .scrollY = 0.35,
                    .size = factor(1.6),
                    .smooth = true,
                    .animation = {"swag2", "Week 5 Firework"}},
                   {.field = &P::bgEscalator,
                    .key = "newyears/buildings",
                    .x = -1100,
                    .y = -600,
                    .scrollX = 0.4,
                    .scrollY = 0.4,
                    .size = factor(0.9),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::fgSnow,
                    .key = "newyears/mainstage",
                    .x = -450,
                    .y = -550,
                    .size = factor(1.25, false),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::stagecorrupted,
                    .key = "newyears/mainstagecorrupted",
                    .x = -450,
                    .y = -550,
                    .size = factor(1.25, false),
                    .smooth = true,
                    .inactive = true,
                    .hidden = true},
                   {.field = &P::Boppers2,
                    .graphic = G::SparrowAtlas,
                    .key = "newyears/CrowdRight",
                    .x = 350,
                    .y = 150,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"boplol", "CROWD RIGHT"},
                    .addedHere = false},
                   {.field = &P::Boppers3,
                    .graphic = G::SparrowAtlas,
                    .key = "newyears/CrowdLeft",
                    .x = -800,
                    .y = 85,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"boplmao", "CROWD LEFT"},
                    .addedHere = false},
               },
           .offsets = {.bfX = 200},
           .beatPlays = {{&P::Boppers2, "boplol"}, {&P::Boppers3, "boplmao"}}},

          {.id = "illusion-two",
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
                    .size = factor(0.8),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::bgEscalator,
                    .key = "newyears/Scary-buildings",
                    .x = -1100,
                    .y = -600,
                    .scrollX = 0.3,
                    .scrollY = 0.3,
                    .size = factor(0.9),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::fgSnow,
                    .key = "newyears/mainstagecorruption",
                    .x = -450,
                    .y = -550,
                    .size = factor(1.25, false),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::corruptedBoppers,
                    .graphic = G::SparrowAtlas,
                    .key = "newyears/Corrupted_bg_characters",
                    .x = -5,
                    .y = -25,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"phantomfear", "vexa smoky instance 1"}},
                   {.key = "newyears/maintablescorruption",
                    .x = -450,
                    .y = -550,
                    .size = factor(1.25, false),
                    .smooth = true,
                    .inactive = true},
                   kFog,
                   {.step = driftFog},
               },
           .offsets = {.bfX = 200, .dadX = -100, .dadY = -15},
           .beatPlays = {{&P::corruptedBoppers, "phantomfear"}}},

          {.id = "illusion",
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
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"mouthh", "MOUTHANIM"}},
                   {.field = &P::tvL,
                    .graphic = G::SparrowAtlas,
                    .key = "XO_TV_L",
                    .x = -250,
                    .y = 150,
                    .scrollX = 0.9,
                    .scrollY = 0.9,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"spoopyTV1", "BG SPEAKERS TVS", 24, true}},
                   {.field = &P::tvR,
                    .graphic = G::SparrowAtlas,
                    .key = "XO_TV_R",
                    .x = 1000,
                    .y = 120,
                    .scrollX = 0.9,
                    .scrollY = 0.9,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"spoopyTV2", "BG SPEAKERS TVS OtherSide", 24, true}},
                   kFog,
                   {.step = driftFog},
               },
           .offsets = {.dadX = -100, .dadY = -30},
           .beatPlays = {{&P::mouth, "mouthh"}, {&P::tvL, "spoopyTV1"}, {&P::tvR, "spoopyTV2"}}},

          {.id = "metro",
           .defaultCamZoom = 1.05,
           .songs = {"blasted", "metro", "blaze"},
           .layers =
               {
                   {.key = "metro/sky", .x = -100, .scrollX = 0.1, .scrollY = 0.1},
                   {.key = "metro/metrobuildings",
                    .x = -10,
                    .scrollX = 0.3,
                    .scrollY = 0.3,
                    .size = factor(0.85)},
                   {.step = addCityLights},
                   {.key = "metro/roads", .x = -40, .y = 50},
                   {.field = &P::metroTrain, .key = "metro/train", .x = 2000, .y = 360},
                   {.step = loadTrainSound},
                   {.key = "metro/alleyway", .x = -40, .y = 50},
               },
           .offsets = {.dadX = 100},
           .beatHit = metroBeat},

          {.id = "limo",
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
                    .size = factor(1.65, false),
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
                    .size = pixels(300, 0, false),
                    .addedHere = false,
                    .make = makeJetDancer},
                   {.field = &P::limo,
                    .graphic = G::SparrowAtlas,
                    .key = "planeshit/limoDrive",
                    .x = 150,
                    .y = 375,
                    .size = pixels(2950, 750, true),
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
                    .size = factor(3, false),
                    .smooth = true,
                    .addedHere = false},
                   {.step = driftCloud},
               },
           .offsets =
               {.bfX = 800, .bfY = -350, .gfX = 855, .gfY = -300, .dadX = 1050, .dadY = -380},
           .afterOffsets = placeOnLimo,
           .beatPlays = {{&P::limo, "limo"}},
           .beatHit = limoBeat},

          {.id = "school",
           .defaultCamZoom = 1.05,
           .songs = {"lilies", "idol"},
           .layers =
               {
                   {.key = "retro/retroSky", .scrollX = 0.1, .scrollY = 0.1, .size = reference()},
                   {.key = "retro/retroSchool",
                    .x = -200,
                    .scrollX = 0.6,
                    .scrollY = 0.9,
                    .size = reference()},
                   {.key = "retro/retroStreet",
                    .x = -200,
                    .scrollX = 0.95,
                    .scrollY = 0.95,
                    .size = reference()},
                   {.key = "retro/retroTreesBack",
                    .x = -30,
                    .y = 130,
                    .scrollX = 0.9,
                    .scrollY = 0.9,
                    .size = reference(0.8)},
                   {.graphic = G::PackerAtlas,
                    .key = "retro/retroTrees",
                    .x = -580,
                    .y = -800,
                    .scrollX = 0.85,
                    .scrollY = 0.85,
                    .size = reference(1.4),
                    .animation = {"treeLoop", nullptr, 12, true, 19, true}},
                   {.graphic = G::SparrowAtlas,
                    .key = "retro/petals",
                    .x = -200,
                    .y = -40,
                    .scrollX = 0.85,
                    .scrollY = 0.85,
                    .size = reference(),
                    .animation = {"leaves", "PETALS ALL", 24, true, 0, true}},
                   {.graphic = G::None,
                    .x = -100,
                    .y = 190,
                    .scrollX = 0.9,
                    .scrollY = 0.9,
                    .size = factor(PlayState::daPixelZoom),
                    .make = makeGirls},
                   {.step = scareGirlsOnLilies},
               },
           .referenceScale = 6,
           .offsets = {.bfX = 200, .bfY = 220, .gfX = 180, .gfY = 300},
           .beatHit = schoolBeat},

          {.id = "eerie",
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
                    .size = hitboxOnly(),
                    .smooth = true,
                    .animation = {"spoopy", "BG SPEAKERS"}},
                   {.field = &P::speakers2,
                    .graphic = G::SparrowAtlas,
                    .key = "EerieSpeakersP",
                    .x = 1300,
                    .y = -70,
                    .scrollX = 0.9,
                    .scrollY = 0.9,
                    .size = hitboxOnly(),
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
                    .size = factor(1.3),
                    .smooth = true,
                    .animation = {"bop2", "Crowd 2 instance 1"},
                    .addedHere = false},
               },
           .beatPlays = {{&P::speakers, "spoopy"},
                         {&P::speakers2, "spoopy2"},
                         {&P::speakers, "spoopy", "south"},
                         {&P::speakers2, "spoopy2", "south"},
                         {&P::Boppers, "bop2", "south"}}},

          {.id = "schoolEvil",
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
                    .size = scaled(6, 6),
                    .animation = {"idle", "background 2", 24, true, 0, true}},
               },
           .offsets = {.bfX = 200, .bfY = 220, .gfX = 180, .gfY = 300},
           .beforeOffsets = trailTheOpponent},

          {.id = "stage",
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
                    .size = factor(1.1),
                    .smooth = true,
                    .inactive = true},
                   {.field = &P::stageLights,
                    .key = "front_lights",
                    .x = -550,
                    .y = 450,
                    .size = hitboxOnly(),
                    .smooth = true,
                    .inactive = true,
                    .addedHere = false},
                   {.field = &P::stageCurtains,
                    .key = "lights",
                    .x = -500,
                    .y = -300,
                    .scrollX = 1.3,
                    .scrollY = 1.3,
                    .size = factor(0.9),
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
                    .size = factor(1.3),
                    .smooth = true,
                    .animation = {"bop", "Crowd 1  instance 1"},
                    .addedHere = false},
               },
           .offsets = {.dadX = 100, .dadY = -20},
           .beatPlays = {{&P::stageBoppers, "bop", "faceoff"}}},
      };
  return table;
}
