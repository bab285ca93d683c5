#pragma once
// The title screen. Constructing it only builds the base screen; what it
// shows is built by create, on the main thread, when the game switches to
// it. For now it shows the game's name.
#include <memory>

#include "MusicBeatState.h"

class FlxText;

class TitleState : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;

  std::shared_ptr<FlxText> titleText;

  void create() override;
};
