#include "editor/AnimationDebug.h"

#include "editor/EditorPlaceholder.h"

AnimationDebug::AnimationDebug(std::string daAnim) : daAnim(std::move(daAnim)) {}

void AnimationDebug::create() {
  EditorPlaceholder::build(*this, "Animation viewer: " + daAnim);
  MusicBeatState::create();
}

void AnimationDebug::update(double elapsed) {
  MusicBeatState::update(elapsed);
  EditorPlaceholder::checkReturn(getControls());
}
