#pragma once
// A one-line text field. A mouse press focuses the field it lands on and
// takes the focus from any other (one field has the focus at a time); the
// press that gains the focus puts the caret at the end, later presses at
// the character clicked. While focused the field takes the platform's text
// input (UTF-8) and the keys BACKSPACE, DELETE, LEFT, RIGHT, HOME, END and
// ENTER (which inserts nothing); the keyboard still sees every key. Text
// longer than the field scrolls so that the caret stays in view.
//
// Each change calls `callback(text, action)` with the action "input",
// "backspace", "delete" or "enter", and raises "input_input_text" or
// "delete_input_text", then "change_input_text" ("enter_input_text" for
// ENTER), with the text as data. Setting the text from code raises nothing.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxText.h"

class FlxUIInputText : public FlxSprite {
 public:
  FlxUIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "",
                 int size = 8, std::uint32_t textColor = 0xFF000000,
                 std::uint32_t backgroundColor = 0xFFFFFFFF);

  std::string name;
  std::vector<std::any> params;
  bool broadcastToFlxUI = true;
  std::function<void(const std::string& text, const std::string& action)> callback;

  const std::string& getText() const { return text_; }
  // Keeps the caret within the new text.
  void setText(const std::string& text);
  // The caret, in characters from the start.
  int getCaretIndex() const { return caret_; }
  void setCaretIndex(int index);

  bool hasFocus() const;
  void setHasFocus(bool focus);
  // The field that has the focus, if any.
  static FlxUIInputText* focused();
  // No field has the focus any more.
  static void clearFocus();
  static void resetStatics() { clearFocus(); }

  const std::shared_ptr<FlxText>& textSprite() const { return textSprite_; }
  // Whether the caret shows in this frame (it blinks every half second).
  bool caretShown() const { return hasFocus() && blinkOn_; }
  // The caret's x from the field's left edge, scrolling applied.
  double caretX() const;

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 private:
  void handleMouse();
  void handleTyping();
  void changed(const std::string& action);
  // Pixels from the start of the text to character `index`.
  double advanceTo(int index) const;
  int indexAt(double fieldX) const;
  void keepCaretInView();
  void placeParts();

  std::string text_;
  std::u32string chars_;
  int caret_ = 0;
  double scroll_ = 0;
  double blink_ = 0;
  bool blinkOn_ = true;
  std::shared_ptr<FlxSprite> back_;
  std::shared_ptr<FlxText> textSprite_;
  std::shared_ptr<FlxSprite> caretSprite_;

  static std::weak_ptr<FlxUIInputText> focused_;
};

using FlxUIInputTextPtr = std::shared_ptr<FlxUIInputText>;
