#include "editor/ChartingState.h"

#include "editor/EditorPlaceholder.h"

void ChartingState::create() {
  EditorPlaceholder::build(*this, "Chart editor");
  MusicBeatState::create();
}

void ChartingState::update(double elapsed) {
  MusicBeatState::update(elapsed);
  EditorPlaceholder::checkReturn(getControls());
}
