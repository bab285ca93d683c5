#pragma once
// A push button: a sprite in three looks (normal, highlight while the
// pointer is over it, pressed) with a text label. It is clicked on release:
// the press must start over the button and the release land over it. It
// stays on the screen (scroll factor 0) unless told otherwise, and tests
// the pointer on every camera it draws on.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "display/FlxText.h"
#include "ui/PressTracker.h"

class FlxButton : public FlxSprite {
 public:
  static constexpr int NORMAL = 0;
  static constexpr int HIGHLIGHT = 1;
  static constexpr int PRESSED = 2;
  static constexpr int DEFAULT_WIDTH = 80;
  static constexpr int DEFAULT_HEIGHT = 20;

  FlxButton(double x = 0, double y = 0, const std::string& text = "",
            std::function<void()> onClick = nullptr);

  std::shared_ptr<FlxText> label;
  // Where the label sits relative to the button, and its alpha (times the
  // button's), by status.
  std::array<FlxPoint, 3> labelOffsets{FlxPoint{-1, 3}, FlxPoint{-1, 3}, FlxPoint{-1, 4}};
  std::array<double, 3> labelAlphas{0.8, 1.0, 0.5};

  // The click (release over the button), the press, the pointer coming
  // over it and leaving it.
  std::function<void()> onUp;
  std::function<void()> onDown;
  std::function<void()> onOver;
  std::function<void()> onOut;

  int getStatus() const { return status_; }
  std::string getText() const { return label ? label->getText() : std::string(); }
  void setText(const std::string& text);

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 protected:
  // The frame shown for a status (toggle buttons add their own).
  virtual int frameFor(int status) const { return status; }
  // Runs the click; subclasses add what follows a click.
  virtual void onUpHandler();
  // Puts the label where the status wants it, on the button's cameras.
  void placeLabel();
  // Whether the button draws its own look (a bare click area does not).
  bool drawsLook_ = true;
  int status_ = NORMAL;

 private:
  PressTracker press_;
};

using FlxButtonPtr = std::shared_ptr<FlxButton>;
