// The metro: a city light that changes every fourth beat and a train that
// now and then passes behind the singers, eight cars long, with its sound.
#include <memory>

#include "core/FlxG.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "stages/Stages.h"

namespace {

using B = StageBuilder;
using P = PlayState;

// Position in the sound, in milliseconds, at which the train comes into view.
constexpr double kTrainArrivalMs = 4700;
constexpr double kTrainStep = 400;
// Left of -2000 the one train sprite jumps back to -1150 and passes for the next car. From there
// it takes three steps to wrap again: -1550, -1950, -2350.
constexpr double kCarWrapX = -2000;
constexpr double kCarRestartX = -1150;
constexpr double kTrainGoneX = -4000;
constexpr int kTrainCars = 8;
constexpr double kTrainFramePeriod = 1.0 / 24;

const B::Layer kCityLight = {.key = "metro/light0",
                             .x = -10,
                             .scrollX = 0.3,
                             .scrollY = 0.3,
                             .size = B::factor(0.85),
                             .smooth = true,
                             .hidden = true};

// Makes the group and puts in one light, which starts hidden. metroBeat uses the group without a
// null test, so this step has to stay in the layer list.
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

void metroBeat(PlayState& play) {
  if (PlayState::saveFlag("distractions")) {
    if (!play.trainMoving) ++play.trainCooldown;
    // The length test keeps the draw below from getting an upper bound of -1. With a single light
    // the draw can give just 0, so that light is on from the first such beat.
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
  // The cooldown counts beats without a train. After a start it is set between -4 and 0, so the
  // next train needs 9 to 13 quiet beats, and then a lucky draw on beat 4, 12, 20 and so on.
  if (chance && !play.trainMoving && play.trainCooldown > 8 &&
      PlayState::saveFlag("distractions")) {
    play.trainCooldown = FlxG::random.int_(-4, 0);
    play.trainStart();
  }
}

// A moving train takes one step per 1/24 s of frame time, one at most per frame.
void paceTrain(PlayState& play, double elapsed) {
  if (!play.trainMoving) return;
  play.trainFrameTiming += elapsed;
  if (play.trainFrameTiming >= kTrainFramePeriod) {
    play.updateTrainPos();
    // Time left over is dropped, not carried on. At 60 frames per second a step thus comes on
    // every third frame, 20 per second and not 24.
    play.trainFrameTiming = 0;
  }
}

}  // namespace

// Starts the sound and lets paceTrain run; the sprite itself stays put until updateTrainPos sees
// the arrival.
void PlayState::trainStart() {
  if (!saveFlag("distractions")) return;
  trainMoving = true;
  if (trainSound && !trainSound->getPlaying()) trainSound->play(true);
}

void PlayState::updateTrainPos() {
  if (!saveFlag("distractions") || !metroTrain) return;
  // A sound that is not playing (missing, short or stopped) never reaches
  // its arrival time; the train comes all the same.
  if (!trainSound || !trainSound->getPlaying() || trainSound->getTime() >= kTrainArrivalMs)
    startedMoving = true;
  // Once set, startedMoving holds until trainReset, so the sound's position matters just for the
  // first step.
  if (!startedMoving) return;
  metroTrain->x -= kTrainStep;
  if (metroTrain->x < kCarWrapX && !trainFinishing) {
    metroTrain->x = kCarRestartX;
    // Counts one car per wrap. With 8 cars the eighth wrap sets trainFinishing, which ends the
    // wrapping; the train then runs on from -1150 and is past -4000 after eight more steps.
    if (--trainCars <= 0) trainFinishing = true;
  }
  if (metroTrain->x < kTrainGoneX && trainFinishing) trainReset();
}

// Puts the train beyond the right edge and restores the counters for the next pass. It leaves the
// sound and the cooldown alone.
void PlayState::trainReset() {
  if (!saveFlag("distractions")) return;
  if (metroTrain) metroTrain->x = FlxG::width + 200;
  trainMoving = false;
  trainCars = kTrainCars;
  trainFinishing = false;
  startedMoving = false;
}

StageBuilder::Stage metroStage() {
  // The train is listed between the roads and the alleyway. The beat hook decides when a train
  // starts and the frame hook moves it; they share the state through PlayState's train fields.
  return {.id = "metro",
          .defaultCamZoom = 1.05,
          .songs = {"blasted", "metro", "blaze"},
          .layers =
              {
                  {.key = "metro/sky", .x = -100, .scrollX = 0.1, .scrollY = 0.1},
                  {.key = "metro/metrobuildings",
                   .x = -10,
                   .scrollX = 0.3,
                   .scrollY = 0.3,
                   .size = B::factor(0.85)},
                  {.step = addCityLights},
                  {.key = "metro/roads", .x = -40, .y = 50},
                  {.field = &P::metroTrain, .key = "metro/train", .x = 2000, .y = 360},
                  {.step = loadTrainSound},
                  {.key = "metro/alleyway", .x = -40, .y = 50},
              },
          .offsets = {.dadX = 100},
          .beatHit = metroBeat,
          .frame = paceTrain};
}
