#pragma once
// The motions every character shares, as poses per frame: the idle bob, the
// four sing directions (and their misses), the girlfriend's two-part dance,
// and the death sequence.
#include "content/Figure.h"

namespace assetgen {

// Directions on the screen, as the game names its lanes.
enum class ScreenDir { Left, Down, Up, Right };

enum class Motion {
  Idle,
  SingLeft,
  SingDown,
  SingUp,
  SingRight,
  MissLeft,
  MissDown,
  MissUp,
  MissRight,
  Hey,
  Cheer,
  Scared,
  Sad,
  Hit,
  PassOut,
  FirstDeath,
  DeathLoop,
  DeathConfirm,
  DanceBeat,  // 31 frames: 0-14 sway one way, 15-29 the other, 30 the lead-in
  HairBlow,
  HairLand,
};

bool isSing(Motion m);
bool isMiss(Motion m);
ScreenDir singDirection(Motion m);

// The pose of `m` at frame f of n. `nativeFacing` is the way the drawn
// character faces (+1 right) and `mirrored` whether the game shows it
// flipped, so that a sing pose reaches the right way on screen.
Pose motionPose(Motion m, int f, int n, const Pose& base, float nativeFacing, bool mirrored);

// `m` danced sitting on a ledge at the ground line (the girlfriend on her
// speaker), hands resting on the knees, facing right.
Pose seatedPose(Motion m, int f, int n);

}  // namespace assetgen
