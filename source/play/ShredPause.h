#pragma once
// The rare stand-in for the pause menu: a full screen that ends the play,
// with a picture, a dancing character and two buttons. Replay starts the
// same song again, cancel goes to the main menu; LEFT or RIGHT toggles.
#include <memory>

#include "beat/MusicBeatState.h"

class FlxSprite;

class ShredPause : public MusicBeatState {
 public:
  ShredPause();

  std::shared_ptr<FlxSprite> replayButton;
  std::shared_ptr<FlxSprite> cancelButton;
  bool replaySelect = false;

  void create() override;
  void update(double elapsed) override;
  // Toggles the chosen button: frame 1 of "selected" shows it chosen.
  void changeThing();

 private:
  std::shared_ptr<FlxSprite> button(double x, double y, const char* offPrefix,
                                    const char* onPrefix);
};
