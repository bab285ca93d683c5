#pragma once
// The animation offset viewer: one character over a grid with the offset
// of each of its animations listed. W / S pick an animation (SPACE plays it
// again), the arrows nudge its offset, DELETE shows a see-through copy in
// the idle pose to compare against, E / Q zoom, I J K L pan, ESCAPE plays
// the song again. Edits live in this screen's own characters only, so
// nothing outlives it.
#include <memory>
#include <string>
#include <vector>

#include "core/FlxGroup.h"
#include "core/FlxState.h"

class Boyfriend;
class Character;
class FlxObject;
class FlxText;

class AnimationDebug : public FlxState {
 public:
  explicit AnimationDebug(std::string daAnim = "eerie");

  // The player character, shown when the id is "bf", and its overlay.
  std::shared_ptr<Boyfriend> bf;
  std::shared_ptr<Boyfriend> bfOverlay;
  // Any other id is shown as an opponent, with its own overlay.
  std::shared_ptr<Character> dad;
  std::shared_ptr<Character> dadOverlay;
  bool isBF = false;
  bool isDad = true;
  // The character shown (bf or dad): it plays and its offsets are edited.
  // (`char` itself is a C++ keyword.)
  std::shared_ptr<Character> char_;
  std::shared_ptr<FlxText> textAnim;
  std::shared_ptr<FlxTypedGroup<FlxText>> dumbTexts;
  std::vector<std::string> animList;
  int curAnim = 0;
  std::string daAnim;
  std::shared_ptr<FlxObject> camFollow;

  void create() override;
  void update(double elapsed) override;
  // One text line per offset of the shown character; with pushList the
  // names are appended to animList too.
  void genBoyOffsets(bool pushList = true);
  // Empties dumbTexts.
  void updateTexts();

 private:
  void toggleOverlay(Character& overlay);
  void panCamera();
  void moveSelection();
  void nudgeOffset();
  void playSelected();
};
