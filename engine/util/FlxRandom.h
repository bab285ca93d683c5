#pragma once
// FlxG::random (filled in by the utilities).
class FlxRandom {
 public:
  void resetInitialSeed() {}
};
