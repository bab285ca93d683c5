#pragma once
// The game-over overlay: a fresh player character dies where the player
// stood, the camera glides onto it, the game-over music loops; ACCEPT
// retries the song (confirm pose, end jingle, fade to black), BACK leaves
// for the week menu or the free-play list. A pixel player dies as the
// pixel corpse, with the "-pixel" sounds.
#include <memory>
#include <string>

#include "beat/MusicBeatSubstate.h"

class Boyfriend;
class FlxObject;

class GameOverSubstate : public MusicBeatSubstate {
 public:
  // (x, y): the player character's place on the screen.
  GameOverSubstate(double x, double y);

  std::shared_ptr<Boyfriend> bf;
  std::shared_ptr<FlxObject> camFollow;
  std::string stageSuffix;
  bool isEnding = false;

  void create() override;
  void update(double elapsed) override;
  // Starts the retry; only once.
  void endBullshit();

  // Seconds from the confirm to the start of the fade, and of the fade.
  static constexpr double confirmWait = 0.7;
  static constexpr double fadeTime = 2;
  // The frame of the first death animation from which the camera follows.
  static constexpr int followFrame = 12;

 private:
  double x_;
  double y_;
  std::string characterId_;
  bool leaving_ = false;
};
