#pragma once
// The animation offset viewer for one character id. Only its place in the
// screen flow is in the game so far (the play screen's EIGHT and ZERO keys
// open it with the debug tools on); BACK or ACCEPT plays the song again.
#include <string>

#include "beat/MusicBeatState.h"

class AnimationDebug : public MusicBeatState {
 public:
  explicit AnimationDebug(std::string daAnim = "eerie");

  std::string daAnim;

  void create() override;
  void update(double elapsed) override;
};
