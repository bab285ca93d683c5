#pragma once
// The dialogue overlay in the least form the play screen needs: once added
// to the screen it shows the script's spoken lines one at a time in a plain
// box (background, sound, music and effect commands are passed over); any
// key moves to the next line and SPACE skips the rest. The frame after
// the last line it calls finishThing once, kills itself and stops the
// music (a frame later, so the key that ended it cannot also pause the
// play that starts).
// Portraits, typed text, the script's commands and the fades belong to the
// dialogue layer, which fills this class in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxSpriteGroup.h"

class FlxText;

class DialogueBox : public FlxSpriteGroup {
 public:
  // The leading flag is not used.
  DialogueBox(bool talkingRight, std::vector<std::string> dialogueList);

  // The lines still to show; the first is the current one.
  std::vector<std::string> dialogueList;
  // Called once, when the player has read or skipped the dialogue.
  std::function<void()> finishThing;

  void update(double elapsed) override;

  // The text of a script line: what follows its speaker and expression.
  static std::string lineText(const std::string& line);
  // Whether a script line is a command the script runs at once rather than
  // a line the player reads.
  static bool isRunAtOnce(const std::string& line);

 private:
  void showLine();
  void endDialogue();

  std::shared_ptr<FlxSprite> box_;
  std::shared_ptr<FlxText> text_;
  bool dialogueStarted_ = false;
  bool isEnding_ = false;
  bool endNextFrame_ = false;
};
