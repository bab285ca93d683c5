// The dialogue boxes of a play and the scenes staged around them: the
// pixel week's curtain intro (with the transformation on "brambles"), the
// opening dialogue of other story songs and the closing dialogue.
#include "base/Log.h"
#include "core/FlxG.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxCamera.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "util/StringUtil.h"

namespace {

constexpr double kIntroTick = 0.3;
constexpr double kAlphaStep = 0.15;
constexpr double kWhiteOutDelay = 3.2;
constexpr double kWhiteOutSeconds = 1.6;
constexpr double kWhiteLiftSeconds = 0.01;
constexpr double kEndDialogueDelay = 0.5;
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

// A dialogue box on the dialogue camera. The play's debug keys never
// advance it.
std::shared_ptr<DialogueBox> makeDialogueBox(const std::vector<std::string>& lines,
                                             const std::string& song,
                                             const std::shared_ptr<FlxCamera>& camera,
                                             std::function<void()> finish) {
  auto box = std::make_shared<DialogueBox>(false, lines, song);
  box->scrollFactor.set(0, 0);
  box->finishThing = std::move(finish);
  box->ignoredKeys = {FlxKey::ONE, FlxKey::SEVEN, FlxKey::EIGHT, FlxKey::NINE, FlxKey::ZERO};
  box->setCameras({camera});
  return box;
}

}  // namespace

// A box starts its music or its sound as it is made, so only a box that is
// going to be shown is made: the opening one of a story play here (its
// advance lock counts from the play's creation), the closing one when the
// song ends.
void PlayState::buildDialogueBoxes() {
  const std::string song = vexa::toLowerCase(SONG.song());
  const bool curtainIntro =
      song == "idol" || song == "lilies" || song == "brambles" || song == "frost-fright";
  if (!isStoryMode || !(usesDialogue || curtainIntro)) return;
  Self self = weakSelf();
  doof = makeDialogueBox(dialogue, SONG.song(), camDialogue, [self] {
    if (auto play = self.lock()) play->startCountdown();
  });
}

std::shared_ptr<DialogueBox> PlayState::buildClosingDialogue() {
  Self self = weakSelf();
  doof2 = makeDialogueBox(dialogueEnd, curSong, camDialogue, [self] {
    if (auto play = self.lock()) play->endReturn();
  });
  return doof2;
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

void PlayState::startCutscene(const std::shared_ptr<DialogueBox>& dialogueBox) {
  if (!dialogueBox) {
    startCountdown();
    return;
  }
  inCutscene = true;
  camHUD->visible = false;
  add(dialogueBox);
}

void PlayState::endCutscene(const std::shared_ptr<DialogueBox>& dialogueBox) {
  trace("endCutscene");
  inCutscene = true;
  camHUD->visible = false;
  if (vocals) vocals->stop();
  Self self = weakSelf();
  FlxTimer::create()->start(kEndDialogueDelay, [self, dialogueBox](FlxTimer&) {
    auto play = self.lock();
    if (!play) return;
    if (dialogueBox)
      play->add(dialogueBox);
    else
      play->endReturn();
  });
}
