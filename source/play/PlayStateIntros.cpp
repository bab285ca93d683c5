// The dialogue boxes of a play and the cutscenes around them: the opening
// dialogue of a story song and the closing one (the songs' own intros are in
// stages/SongIntros.cpp).
#include "base/Log.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxCamera.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "util/StringUtil.h"

namespace {

constexpr double kEndDialogueDelay = 0.5;

using Self = std::weak_ptr<PlayState>;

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
