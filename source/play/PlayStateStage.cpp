// Stage animation: the metro's train, the limo's jet, and the song-bound
// moments of the mall (fireworks, the fades of "Wassail" and its corrupted
// opponent, built ahead on a worker and swapped in on the main thread).
#include "characters/BackgroundDancer.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

constexpr double kTrainArrivalMs = 4700;
constexpr double kTrainStep = 400;
constexpr double kCarWrapX = -2000;
constexpr double kCarRestartX = -1150;
constexpr double kTrainGoneX = -4000;
constexpr int kTrainCars = 8;

// bgjet starts at 4000 and jet 700 ahead of it, at 3300. At -900 pixels per second for 20 seconds
// both cover 18000 pixels, so bgjet is near -14000 when resetFastCar parks it at -12600.
constexpr double kJetStartX = 4000;
constexpr double kJetLead = 700;
constexpr double kJetSpeed = -900;
constexpr double kJetPassSeconds = 20;
constexpr double kJetRestX = -12600;
constexpr double kDancerRestY = -400;
constexpr double kJetRestY = -470;

constexpr int kCorruptionBeat = 224;
constexpr double kCreepyX = -400;
constexpr double kCreepyY = 100;
constexpr double kCreepyShift = 120;

void fadeGameCamera(double alpha, double seconds) {
  TweenOptions options;
  options.ease = FlxEase::quartInOut;
  FlxTween::tween(FlxG::camera, {{"alpha", alpha}}, seconds, options);
}

// Passing false shows the sprite instead; a null sprite is skipped, so callers need not check for
// it.
void hide(const std::shared_ptr<FlxSprite>& sprite, bool hidden = true) {
  if (sprite) sprite->visible = !hidden;
}

}  // namespace

void PlayState::trainStart() {
  if (!saveFlag("distractions")) return;
  trainMoving = true;
  if (trainSound && !trainSound->getPlaying()) trainSound->play(true);
}

// Moves the train 400 pixels left per call once it has started. Below -2000 it jumps back to
// -1150, so x runs -1150, -1550, -1950 and then wraps, which makes one more car pass. When
// trainCars has counted down from 8 to 0, trainFinishing lets the train run on past -4000, where
// trainReset ends the pass.
void PlayState::updateTrainPos() {
  if (!saveFlag("distractions") || !metroTrain) return;
  // A sound that is not playing (missing, short or stopped) never reaches
  // its arrival time; the train comes all the same.
  if (!trainSound || !trainSound->getPlaying() || trainSound->getTime() >= kTrainArrivalMs)
    startedMoving = true;
  if (!startedMoving) return;
  metroTrain->x -= kTrainStep;
  if (metroTrain->x < kCarWrapX && !trainFinishing) {
    metroTrain->x = kCarRestartX;
    if (--trainCars <= 0) trainFinishing = true;
  }
  if (metroTrain->x < kTrainGoneX && trainFinishing) trainReset();
}

void PlayState::trainReset() {
  if (!saveFlag("distractions")) return;
  if (metroTrain) metroTrain->x = FlxG::width + 200;
  trainMoving = false;
  trainCars = kTrainCars;
  trainFinishing = false;
  startedMoving = false;
}

void PlayState::fastCarDrive() {
  if (!bgjet || !jet) return;
  bgjet->x = kJetStartX;
  jet->x = bgjet->x - kJetLead;
  jet->velocity.x = kJetSpeed;
  bgjet->velocity.x = kJetSpeed;
  bgjetCanDrive = false;
  // The timer may outlive the play, so it holds a weak pointer and does nothing once the play is
  // gone.
  std::weak_ptr<PlayState> self = weakSelf();
  FlxTimer::create()->start(kJetPassSeconds, [self](FlxTimer&) {
    if (auto play = self.lock()) play->resetFastCar();
  });
}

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

// The fades are tested with curBeat ==, so this has to be called once on each beat: a skipped beat
// 220 would lose its fade, and a repeated one would start it twice.
void PlayState::stageSongBeat() {
  const std::string song = vexa::toLowerCase(curSong);
  const bool wassail = curSong == "Wassail";

  // Wassail has fireworks on whichever stage, but only before beat 224. The two draws below are
  // independent, so both can go off on one beat.
  if ((curStage == "mall" && !wassail) || (wassail && curBeat < kCorruptionBeat)) {
    if (FlxG::random.bool_(13)) {
      FlxG::sound.play(Paths::sound("firework"));
      if (VEXA) VEXA->animation.play("swag");
    }
    if (FlxG::random.bool_(20)) {
      FlxG::sound.play(Paths::sound("firework2"));
      if (fire) fire->animation.play("swag2");
    }
  }

  if (curStage == "mall" && curBeat == 220 && song == "wassail") fadeGameCamera(0, 1.5);

  // One build per play, on its own worker; the swap waits for the main thread.
  if (wassail && !corruptedOpponentBuild && !corruptedOpponentSwapped_) {
    // Started on the first call for Wassail, which leaves the worker the beats up to 224 to
    // finish. The swapped flag prevents a second build after the task has been released.
    corruptedOpponentBuild = std::make_unique<vexa::WorkerTask<std::shared_ptr<Character>>>(
        [] { return std::make_shared<Character>(kCreepyX, kCreepyY, "parents-creepy"); });
  }

  if (curBeat == kCorruptionBeat && wassail) fadeGameCamera(1, 22.3);
  if (curBeat == 293 && song == "wassail") fadeGameCamera(0, 1.5);
}

void PlayState::swapInCorruptedOpponent() {
  if (!corruptedOpponentBuild || curBeat < kCorruptionBeat) return;
  // An empty result leaves the task in place, so a later call asks again.
  auto built = corruptedOpponentBuild->take();
  if (!built) return;
  // From here on there is no second attempt: a null character leaves the scene and the old
  // opponent as they were.
  corruptedOpponentBuild.reset();
  corruptedOpponentSwapped_ = true;
  auto creepy = *built;
  if (!creepy) return;

  hide(sky);
  hide(skyCorrupt, false);
  hide(bgEscalator);
  hide(fgSnow);
  hide(stagecorrupted, false);
  hide(Boppers2);
  hide(Boppers3);
  if (gf) gf->visible = false;

  creepy->x += kCreepyShift;
  // Drawn where the old opponent was.
  if (!dad || !replace(dad, creepy)) add(creepy);
  // opponentHit and followOpponent work through dad, so from now on the new character sings and is
  // followed.
  dad = creepy;
}
