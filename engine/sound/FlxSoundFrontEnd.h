#pragma once
// FlxG::sound (filled in by the sound layer).
class FlxSoundFrontEnd {
 public:
  double volume = 1;
  bool muted = false;

  void update(double /*elapsed*/) {}
  // At a state switch: non-persistent sounds are destroyed, music survives
  // when persistent.
  void onStateSwitch() {}
  void pause() {}
  void resume() {}
  // Every sound, music included.
  void destroy(bool /*forceDestroy*/ = false) {}
};
