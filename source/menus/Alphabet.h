#pragma once
// Menu text drawn with the sprite font: one AlphaCharacter per character,
// all at once on one line (addText) or typed one character at a time on a
// timer with line feeds, digits, punctuation and random voice blips
// (startTypedText). A menu item glides every update towards the slot of its
// distance from the selected entry (`targetY`).
#include <memory>
#include <string>
#include <vector>

#include "display/FlxSpriteGroup.h"
#include "menus/AlphaCharacter.h"
#include "tween/FlxTimer.h"

class Alphabet : public FlxSpriteGroup {
 public:
  Alphabet(double x, double y, const std::string& text = "", bool bold = false, bool typed = false);
  ~Alphabet() override;

  // Slot relative to the selected entry: 0 selected, -1 above, 1 below.
  double targetY = 0;
  bool isMenuItem = false;
  std::string text;
  std::string _finalText;
  // Typed text: the current line, 1 for the first.
  double yMulti = 1;
  std::shared_ptr<AlphaCharacter> lastSprite;
  // Typed text: a line feed was met; the next letter starts at the left.
  bool xPosResetted = false;
  // A gap is pending before the next letter.
  bool lastWasSpace = false;
  std::vector<std::string> splitWords;
  bool isBold = false;

  void addText();
  void doSplitWords();
  // Types `text`; returns at once.
  void startTypedText();
  // The typing timer while one runs.
  const FlxTimerPtr& typingTimer() const { return typingTimer_; }

  void update(double elapsed) override;
  // Stops the typing too.
  void destroy() override;
  const FieldTable& fields() const override;

 private:
  void typeNext(FlxTimer& timer);
  void stopTyping();

  FlxTimerPtr typingTimer_;
  // The typing's own pen: character index, x and row.
  size_t typedIndex_ = 0;
  double typedX_ = 0;
  int typedRow_ = 0;
};
