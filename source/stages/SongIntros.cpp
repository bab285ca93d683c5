// The story songs that open with a scene of their own: the pixel week's
// curtain intro (with the opponent's transformation on "brambles") and the
// lights of "frost-fright", after which the curtain intro runs too.
#include "stages/SongIntros.h"

#include "core/FlxG.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

constexpr double kIntroTick = 0.3;
constexpr double kAlphaStep = 0.15;
constexpr double kWhiteOutDelay = 3.2;
constexpr double kWhiteOutSeconds = 1.6;
constexpr double kWhiteLiftSeconds = 0.01;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

using Self = std::weak_ptr<PlayState>;

std::shared_ptr<FlxSprite> screenCover(std::uint32_t color) {
  auto cover = std::make_shared<FlxSprite>(-100, -100);
  cover->makeGraphic(FlxG::width * 2, FlxG::height * 2, color);
  cover->scrollFactor.set(0, 0);
  return cover;
}

std::shared_ptr<FlxSprite> transformingOpponent() {
  auto opponent = std::make_shared<FlxSprite>();
  opponent->setFrames(Paths::getSparrowAtlas("retro/idolCrazy"));
  opponent->animation.addByPrefix("idle", "Idol Pre Explosion", 24, false);
  opponent->setGraphicSize(static_cast<int>(opponent->width * PlayState::daPixelZoom));
  opponent->scrollFactor.set(0, 0);
  opponent->updateHitbox();
  opponent->screenCenter();
  return opponent;
}

// The opponent fades in and transforms; the screen whites out while its
// sound plays, and the dialogue comes once the sound is over.
void transform(const Self& self, const std::shared_ptr<FlxSprite>& opponent,
               const std::shared_ptr<FlxSprite>& red, const std::shared_ptr<DialogueBox>& box) {
  FlxTimer::create()->start(kIntroTick, [=](FlxTimer& timer) {
    if (self.expired()) return;
    opponent->setAlpha(opponent->getAlpha() + kAlphaStep);
    if (opponent->getAlpha() < 1) {
      timer.reset(kIntroTick);
      return;
    }
    opponent->animation.play("idle");
    auto whiteOut = FlxTimer::create();
    whiteOut->start(kWhiteOutDelay,
                    [](FlxTimer&) { FlxG::camera->fade(kWhite, kWhiteOutSeconds, false); });
    auto soundDone = [self, opponent, red, box, whiteOut] {
      auto play = self.lock();
      if (!play) return;
      // A white-out still to come would cover the dialogue and the song.
      whiteOut->cancel();
      play->remove(opponent);
      play->remove(red);
      FlxG::camera->fade(
          kWhite, kWhiteLiftSeconds, true,
          [self, box] {
            if (auto p = self.lock()) p->add(box);
          },
          true);
    };
    auto sound = FlxG::sound.play(Paths::sound("Idol_Dies"), 1, false, nullptr, true, soundDone);
    // A sound that could not play never completes.
    if (!sound || !sound->getPlaying()) soundDone();
  });
}

// The lights come on over a black screen, the camera zooms back out, then
// the curtain intro follows.
void frostFrightIntro(PlayState& play) {
  auto black = std::make_shared<FlxSprite>(0, 0);
  black->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFF000000);
  black->scrollFactor.set(0, 0);
  play.add(black);
  play.camHUD->visible = false;
  Self self = play.weakSelf();
  FlxTimer::create()->start(0.1, [self, black](FlxTimer&) {
    auto play = self.lock();
    if (!play) return;
    play->remove(black);
    FlxG::sound.play(Paths::sound("Lights_Turn_On"));
    play->camFollow->y = -2050;
    play->camFollow->x += 200;
    FlxG::camera->focusOn({play->camFollow->x, play->camFollow->y});
    FlxG::camera->setZoom(1.5);
    FlxTimer::create()->start(0.8, [self](FlxTimer&) {
      auto play = self.lock();
      if (!play) return;
      play->camHUD->visible = true;
      TweenOptions options;
      options.ease = FlxEase::quadInOut;
      options.onComplete = [self](FlxTween&) {
        if (auto p = self.lock()) p->schoolIntro(p->doof);
      };
      FlxTween::tween(FlxG::camera, {{"zoom", play->defaultCamZoom}}, 2.5, options);
    });
  });
}

}  // namespace

bool SongIntros::start(PlayState& play, const std::string& song) {
  if (song == "idol" || song == "lilies" || song == "brambles") {
    play.schoolIntro(play.doof);
    return true;
  }
  if (song == "frost-fright") {
    frostFrightIntro(play);
    return true;
  }
  return false;
}

void PlayState::schoolIntro(const std::shared_ptr<DialogueBox>& dialogueBox) {
  auto black = screenCover(0xFF000000);
  auto red = screenCover(0xFFFF1B31);
  auto opponent = transformingOpponent();
  add(black);

  const std::string song = vexa::toLowerCase(SONG.song());
  if (song == "lilies" || song == "brambles") {
    remove(black);
    if (song == "brambles") add(red);
  }

  // The curtain ticks down even where it is not shown, so every intro waits alike.
  Self self = weakSelf();
  FlxTimer::create()->start(kIntroTick, [=](FlxTimer& timer) {
    auto play = self.lock();
    if (!play) return;
    black->setAlpha(black->getAlpha() - kAlphaStep);
    if (black->getAlpha() > 0) {
      timer.reset(kIntroTick);
      return;
    }
    if (dialogueBox) {
      play->inCutscene = true;
      if (song == "brambles") {
        play->add(opponent);
        opponent->setAlpha(0);
        transform(self, opponent, red, dialogueBox);
      } else {
        play->add(dialogueBox);
      }
    } else {
      play->startCountdown();
    }
    play->remove(black);
  });
}
