// Key input and note matching: the seam filled in by the input layer. Until
// then the play takes no lane keys, so the player's notes pass as misses.
#include "PlayState.h"

void PlayState::keyShit() {}

int PlayState::getKeyPresses(const NotePtr&) {
  return 0;
}

void PlayState::noteCheck(const std::array<bool, 4>&, const NotePtr&) {}
