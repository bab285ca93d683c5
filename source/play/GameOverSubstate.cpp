/*
 * Runs the death scene from the first animation to a retry or a return to the menus. The
 * constructor picks the character and the sound suffix, create builds the scene with a still
 * camera, and update watches the death animation to release the camera and start the music. A
 * retry passes through a timer and then a fade, and leaving_ lets BACK cancel it up to the last
 * moment.
 */
#include "play/GameOverSubstate.h"

#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"

namespace {
constexpr double kGameOverBpm = 100;
constexpr double kFollowLerp = 0.01;
}  // namespace

GameOverSubstate::GameOverSubstate(double x, double y) : x_(x), y_(y) {
  if (PlayState::SONG.player1() == "bf-pixel") {
    // The suffix is joined to the sound names, giving "zbz_loss_sfx-pixel"; for other players it
    // stays empty and the plain name is used.
    stageSuffix = "-pixel";
    characterId_ = "bf-pixel-dead";
  } else {
    characterId_ = "bf";
  }
}

void GameOverSubstate::create() {
  MusicBeatSubstate::create();
  Conductor::songPosition = 0;

  bf = std::make_shared<Boyfriend>(x_, y_, characterId_);
  add(bf);
  const FlxPoint mid = bf->getGraphicMidpoint();
  camFollow = std::make_shared<FlxObject>(mid.x, mid.y, 1, 1);
  add(camFollow);

  FlxG::sound.play(Paths::sound("zbz_loss_sfx" + stageSuffix));
  Conductor::changeBPM(kGameOverBpm);

  FlxG::camera->scroll.set(0, 0);
  // Drops the target followed during play, so the camera rests at the origin until update hands it
  // camFollow.
  FlxG::camera->follow(nullptr);
  bf->playAnim("firstDeath");
}

void GameOverSubstate::update(double elapsed) {
  MusicBeatSubstate::update(elapsed);

  const Controls& controls = getControls();
  if (controls.getACCEPT()) endBullshit();

  if (controls.getBACK()) {
    // Set even when ACCEPT came first, so a retry already under way finds it and gives up.
    leaving_ = true;
    if (FlxG::sound.music) FlxG::sound.music->stop();
    ReplaySettings::restore();
    if (PlayState::isStoryMode)
      FlxG::switchState(std::make_shared<StoryMenuState>());
    else
      FlxG::switchState(std::make_shared<FreeplayState>());
    PlayState::loadRep = false;
  }

  const auto* anim = bf->animation.curAnim.get();
  const bool dying = anim && anim->name == "firstDeath";
  if (dying && anim->getCurFrame() == followFrame)
    FlxG::camera->follow(camFollow, FlxCameraFollowStyle::LOCKON, kFollowLerp);
  if (dying && anim->finished) FlxG::sound.playMusic(Paths::music("gameOver" + stageSuffix));

  // While no music plays, the position keeps its last value, starting from the 0 set in create.
  if (FlxG::sound.music && FlxG::sound.music->getPlaying())
    Conductor::songPosition = FlxG::sound.music->getTime();
}

void GameOverSubstate::endBullshit() {
  // ACCEPT can come again during the wait and the fade; without this guard it would start a second
  // timer.
  if (isEnding) return;
  isEnding = true;
  bf->playAnim("deathConfirm", true);
  if (FlxG::sound.music) FlxG::sound.music->stop();
  FlxG::sound.play(Paths::music("gameOverEnd" + stageSuffix));
  std::weak_ptr<FlxBasic> self = weak_from_this();
  // The retry loads about 2.7 seconds after the confirm: 0.7 of waiting, then 2 of fading.
  FlxTimer::create()->start(confirmWait, [self](FlxTimer&) {
    FlxG::camera->fade(0xFF000000, fadeTime, false, [self] {
      // BACK during the fade has the last word.
      auto screen = std::static_pointer_cast<GameOverSubstate>(self.lock());
      if (!screen || screen->leaving_) return;
      // The next play makes its own script runtime.
      PlayState::closeLuaModchart();
      LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
    });
  });
}
