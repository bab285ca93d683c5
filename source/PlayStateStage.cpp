// Stage animation and intros: the seam filled in by the stage layer. Until
// then the stages have no moving parts and every intro goes straight to the
// countdown (there are no dialogue boxes yet either).
#include "PlayState.h"

void PlayState::resetFastCar() {}

void PlayState::fastCarDrive() {}

void PlayState::trainStart() {}

void PlayState::updateTrainPos() {}

void PlayState::trainReset() {}

void PlayState::stageSongBeat() {}

void PlayState::schoolIntro(const std::shared_ptr<DialogueBox>&) {
  startCountdown();
}

void PlayState::startCutscene(const std::shared_ptr<DialogueBox>&) {
  startCountdown();
}

void PlayState::endCutscene(const std::shared_ptr<DialogueBox>&) {
  endReturn();
}
