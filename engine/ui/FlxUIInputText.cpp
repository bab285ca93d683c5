/*
 * Edits one line of UTF-8 text. chars_ holds the decoded characters that the caret counts and the
 * keys edit; text_ is the same text in UTF-8, rebuilt by changed() after an edit. update() handles
 * the mouse before the typing, so a press that moves the focus or the caret already applies to the
 * keys of that step. One static weak pointer names the focused field for all fields, and the
 * platform's text input is switched along with it. draw() places the back, text and caret sprites
 * afresh from the field's position and scroll_.
 */
#include "ui/FlxUIInputText.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "ui/FlxUI.h"
#include "ui/WidgetLook.h"

// Weak, so that having the focus does not keep a field alive.
std::weak_ptr<FlxUIInputText> FlxUIInputText::focused_;

namespace {

constexpr double BLINK_SECONDS = 0.5;

// Rejects control characters and DEL, so a typed tab or line break cannot enter the one-line text.
// setText() does not pass through this filter.
bool printable(char32_t c) {
  return c >= 0x20 && c != 0x7F;
}

// The platform sends text only while text input is on; it is on while a
// field has the focus (and off for IME windows otherwise).
void platformTextInput(bool on) {
  // Without SDL video there is no text input to switch; the focus itself still works.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace

FlxUIInputText::FlxUIInputText(double x_, double y_, double width_, const std::string& text,
                               int size, std::uint32_t textColor, std::uint32_t backgroundColor)
    : FlxSprite(x_, y_) {
  // The sample "X" gives the line height before there is any text, so the field's height does not
  // depend on its content.
  textSprite_ = std::make_shared<FlxText>(0, 0, 0, "X", size);
  textSprite_->setColor(textColor);
  width = std::max(1.0, width_);
  height = textSprite_->height;
  back_ = std::make_shared<FlxSprite>();
  // Two pixels larger each way than the field; placeParts() puts it one pixel up and left, which
  // leaves a one-pixel border all round.
  back_->loadGraphic(WidgetLook::box(static_cast<int>(width) + 2, static_cast<int>(height) + 2,
                                     backgroundColor, 0xFF000000));
  caretSprite_ = std::make_shared<FlxSprite>();
  // The OR makes the caret opaque even for a colour given without alpha: 0x0000FF00 becomes
  // 0xFF00FF00.
  caretSprite_->makeGraphic(1, size + 2, textColor | 0xFF000000);
  setText(text);
  moves = false;
}

void FlxUIInputText::setText(const std::string& text) {
  text_ = text;
  chars_ = decodeUtf8(text);
  textSprite_->setText(text_);
  // A caret at 5 moves to 3 when the new text has three characters.
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
  keepCaretInView();
}

void FlxUIInputText::setCaretIndex(int index) {
  caret_ = std::clamp(index, 0, static_cast<int>(chars_.size()));
  keepCaretInView();
}

bool FlxUIInputText::hasFocus() const {
  return focused_.lock().get() == this;
}

void FlxUIInputText::setHasFocus(bool focus) {
  if (focus == hasFocus()) return;
  if (focus) {
    // Replacing the pointer is what takes the focus from the previous field, which learns of it
    // only through hasFocus(). The field must already be owned by a shared_ptr here.
    focused_ = std::static_pointer_cast<FlxUIInputText>(shared_from_this());
    blink_ = 0;
    blinkOn_ = true;
    platformTextInput(true);
  } else {
    clearFocus();
  }
}

FlxUIInputText* FlxUIInputText::focused() {
  auto field = focused_.lock();
  return field && !field->destroyed() ? field.get() : nullptr;
}

void FlxUIInputText::clearFocus() {
  if (focused_.expired()) return;
  focused_.reset();
  platformTextInput(false);
}

// An index past the end measures the whole text. Without a font each character counts as 0.6 of
// the size, 4.8 pixels at size 8.
double FlxUIInputText::advanceTo(int index) const {
  const auto& style = textSprite_->style();
  double w = 0;
  for (int i = 0; i < index && i < static_cast<int>(chars_.size()); ++i)
    w += style.font ? style.font->glyph(chars_[i], std::max(1, style.size)).advance
                    : style.size * 0.6;
  return w;
}

double FlxUIInputText::caretX() const {
  // The text starts after the two-pixel gutter of its bitmap.
  return 2 + advanceTo(caret_) - scroll_;
}

// The boundary between two caret positions is the middle of a character. With 4.8-pixel
// characters, no scroll and fieldX 10, target is 8: past the middle of the second character (7.2)
// but before that of the third (12), so the result is 2.
int FlxUIInputText::indexAt(double fieldX) const {
  double target = fieldX + scroll_ - 2;
  double pen = 0;
  const int n = static_cast<int>(chars_.size());
  for (int i = 0; i < n; ++i) {
    double next = advanceTo(i + 1);
    if (target < (pen + next) / 2) return i;
    pen = next;
  }
  return n;
}

// Scrolls only as far as needed to keep the caret two pixels inside either edge. In a field 150
// wide, a caret at 202 gives scroll_ 54 and shows at 148; moving it to the start brings scroll_
// back to 0.
void FlxUIInputText::keepCaretInView() {
  double atCaret = 2 + advanceTo(caret_);
  if (atCaret - scroll_ > width - 2) scroll_ = atCaret - (width - 2);
  if (atCaret - scroll_ < 2) scroll_ = atCaret - 2;
  scroll_ = std::max(0.0, scroll_);
}

void FlxUIInputText::update(double elapsed) {
  FlxSprite::update(elapsed);
  // handleMouse() ignores presses while the field is hidden, so the focus has to be given up here.
  if (!visible && hasFocus()) clearFocus();
  handleMouse();
  if (hasFocus()) {
    handleTyping();
    blink_ += elapsed;
    // A loop, since one long step can span several blinks: 1.2 seconds from zero flips twice and
    // leaves 0.2.
    while (blink_ >= BLINK_SECONDS) {
      blink_ -= BLINK_SECONDS;
      blinkOn_ = !blinkOn_;
    }
  }
}

void FlxUIInputText::handleMouse() {
  // A press that mouseTakenFrom() withholds neither gives nor ends the focus.
  if (!FlxG::mouse.justPressed() || !visible || FlxUI::mouseTakenFrom(this)) return;
  if (!FlxUI::mouseOverlaps(*this)) {
    if (hasFocus()) clearFocus();
    return;
  }
  if (hasFocus()) {
    double fieldX =
        FlxG::mouse.getScreenPosition(getCamera().get()).x - getScreenPosition(getCamera().get()).x;
    setCaretIndex(indexAt(fieldX));
  } else {
    setHasFocus(true);
    setCaretIndex(static_cast<int>(chars_.size()));
  }
  blink_ = 0;
  blinkOn_ = true;
}

void FlxUIInputText::handleTyping() {
  // A callback may end the focus (or the field): stop at once then.
  auto self = shared_from_this();
  for (const auto& typed : FlxG::keys.typed()) {
    if (!hasFocus()) return;
    if (!typed.text.empty()) {
      std::u32string insert;
      for (char32_t c : decodeUtf8(typed.text))
        if (printable(c)) insert += c;
      // Text made up only of control characters is no edit, so no callback or event follows.
      if (insert.empty()) continue;
      chars_.insert(static_cast<size_t>(caret_), insert);
      caret_ += static_cast<int>(insert.size());
      changed("input");
      continue;
    }
    // Counted anew for each key, because earlier keys of the same step may have changed the
    // length.
    const int n = static_cast<int>(chars_.size());
    switch (typed.keyCode) {
      case FlxKey::LEFT:
        setCaretIndex(caret_ - 1);
        break;
      case FlxKey::RIGHT:
        setCaretIndex(caret_ + 1);
        break;
      case FlxKey::HOME:
        setCaretIndex(0);
        break;
      case FlxKey::END:
        setCaretIndex(n);
        break;
      case FlxKey::BACKSPACE:
        if (caret_ > 0) {
          chars_.erase(static_cast<size_t>(caret_ - 1), 1);
          --caret_;
          changed("backspace");
        }
        break;
      case FlxKey::DELETE:
        if (caret_ < n) {
          chars_.erase(static_cast<size_t>(caret_), 1);
          changed("delete");
        }
        break;
      case FlxKey::ENTER:
        changed("enter");
        break;
      default:
        break;
    }
    // Restarts the blink so that the caret stays visible while it is being moved.
    blink_ = 0;
    blinkOn_ = true;
  }
}

// The text, its sprite and the scroll are brought up to date before the callback, so getText()
// agrees with the argument there. The events read text_ again afterwards and so carry a text that
// the callback has set.
void FlxUIInputText::changed(const std::string& action) {
  text_ = encodeUtf8(chars_);
  textSprite_->setText(text_);
  keepCaretInView();
  blink_ = 0;
  blinkOn_ = true;
  if (callback) callback(text_, action);
  if (!broadcastToFlxUI) return;
  if (action == "enter") {
    FlxUI::event("enter_input_text", this, std::any(text_), params);
    return;
  }
  FlxUI::event(action == "input" ? "input_input_text" : "delete_input_text", this, std::any(text_),
               params);
  FlxUI::event("change_input_text", this, std::any(text_), params);
}

void FlxUIInputText::placeParts() {
  auto place = [&](FlxSprite& part, double px, double py) {
    part.x = px;
    part.y = py;
    part.scrollFactor = scrollFactor;
    part.setAlpha(getAlpha());
    if (hasOwnCameras())
      part.setCameras(getCameras());
    else
      part.clearCameras();
  };
  place(*back_, x - 1, y - 1);
  place(*textSprite_, x - scroll_, y);
  // The clip moves right by as much as the sprite moved left, so the visible window stays on the
  // field: with scroll_ 54 the sprite stands at x - 54 and is shown from its pixel 54 on.
  textSprite_->clipRect = FlxRect(scroll_, 0, width, height);
  place(*caretSprite_, x + std::floor(caretX()), y + (height - caretSprite_->height) / 2);
}

void FlxUIInputText::draw() {
  placeParts();
  back_->draw();
  textSprite_->draw();
  if (caretShown()) caretSprite_->draw();
}

void FlxUIInputText::destroy() {
  // Done first, so that the platform's text input goes off with the field that asked for it.
  if (hasFocus()) clearFocus();
  callback = nullptr;
  back_->destroy();
  textSprite_->destroy();
  caretSprite_->destroy();
  FlxSprite::destroy();
}
