#pragma once
// The pause menu over the frozen play: a dimming layer, the song and the
// difficulty, the items in the sprite font, quiet pause music and the
// per-song offset line. SHIFT with LEFT or RIGHT shifts the offset (and
// renames the song's offset file); from the first shift on the menu no
// longer offers Resume.
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatSubstate.h"
#include "core/FlxGroup.h"

class Alphabet;
class FlxSound;
class FlxSprite;
class FlxText;

class PauseSubState : public MusicBeatSubstate {
 public:
  // The player character's screen position (not used).
  PauseSubState(double x, double y);

  std::shared_ptr<FlxTypedGroup<Alphabet>> grpMenuShit;
  std::vector<std::string> menuItems{"Resume", "Restart Song", "Exit to menu"};
  int curSelected = 0;
  std::shared_ptr<FlxSound> pauseMusic;
  std::shared_ptr<FlxText> perSongOffset;
  bool offsetChanged = false;
  std::shared_ptr<FlxSprite> bg;
  std::shared_ptr<FlxText> levelInfo;
  std::shared_ptr<FlxText> levelDifficulty;
  bool returning = false;
  double daTime = 0.5;

  void create() override;
  void update(double elapsed) override;
  void changeSelection(int change = 0);
  // The out-animation; the overlay closes itself daTime seconds later.
  void closeState();
  // Stops the pause music.
  void destroy() override;

  // Shifts PlayState::songOffset by `change` and renames the offset file;
  // a rename that fails puts the value back.
  void changeOffset(int change);

  // "Additive Offset (Left, Right): <offset> - Description - ...".
  static std::string offsetLine();

 private:
  void regenMenu();
  void choose(const std::string& item);
  // Draws the whole menu on the camera on top.
  void useTopCamera();
};
