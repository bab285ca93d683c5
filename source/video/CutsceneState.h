#pragma once
// The full screen after the story's final song: the ending video plays over
// the game, then the week menu returns. Only the story week decides what
// happens; weeks without the video go on at once. It has no sprites and
// takes no input, so the video cannot be skipped.
#include "beat/MusicBeatState.h"
#include "video/MP4Handler.h"

class CutsceneState : public MusicBeatState {
 public:
  // Making the video front-end stops the music and turns auto-pause off.
  CutsceneState() = default;

  MP4Handler video;

  void create() override;
  // Straight on to a new play screen.
  void endIt();
};
