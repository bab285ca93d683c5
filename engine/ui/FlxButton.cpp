/*
 * Turns the pointer's state into a button status, callbacks and a matching label. Each update
 * feeds the press tracker, stores its status and then runs the callbacks; drawing uses that status
 * to pick the frame and place the label. The label is not a child of the sprite, so position,
 * alpha, scroll factor and cameras are copied to it by hand.
 */
#include "ui/FlxButton.h"

#include "ui/FlxUI.h"
#include "ui/WidgetLook.h"

FlxButton::FlxButton(double x_, double y_, const std::string& text, std::function<void()> onClick)
    : FlxSprite(x_, y_), onUp(std::move(onClick)) {
  loadGraphic(WidgetLook::buttonFrames(DEFAULT_WIDTH, DEFAULT_HEIGHT, WidgetLook::Style::BUTTON),
              true, DEFAULT_WIDTH, DEFAULT_HEIGHT);
  scrollFactor.set(0, 0);
  label = std::make_shared<FlxText>(0, 0, DEFAULT_WIDTH, text, 8);
  label->setFormat("", 8, WidgetLook::BUTTON_TEXT, FlxTextAlign::CENTER);
  placeLabel();
}

void FlxButton::setText(const std::string& text) {
  if (label) label->setText(text);
}

void FlxButton::update(double elapsed) {
  FlxSprite::update(elapsed);
  bool over = visible && !FlxUI::mouseTakenFrom(this) && FlxUI::mouseOverlaps(*this);
  // The tracker is fed even when the pointer is not over, or it could not report leaving.
  PressTracker::Change change = press_.update(over);
  // Stored before the callbacks, so they read the new status.
  status_ = static_cast<int>(press_.status());
  if (change.over && onOver) onOver();
  if (change.down && onDown) onDown();
  if (change.click) onUpHandler();
  if (change.out && onOut) onOut();
  if (label) label->update(elapsed);
}

void FlxButton::onUpHandler() {
  if (onUp) onUp();
}

void FlxButton::placeLabel() {
  if (!label) return;
  label->x = x + labelOffsets[status_].x;
  label->y = y + labelOffsets[status_].y;
  label->scrollFactor = scrollFactor;
  // A button at alpha 0.5 with the default factor 0.8 gives a label alpha of 0.4.
  label->setAlpha(getAlpha() * labelAlphas[status_]);
  if (hasOwnCameras())
    label->setCameras(getCameras());
  else
    label->clearCameras();
}

void FlxButton::draw() {
  if (drawsLook_ && getFrames()) {
    showFrame(frameFor(status_));
    FlxSprite::draw();
  }
  // Placed again here to pick up changes made since the last draw.
  placeLabel();
  if (label && label->visible && !label->getText().empty()) label->draw();
}

void FlxButton::destroy() {
  if (label) label->destroy();
  label = nullptr;
  // Dropping the callbacks also releases whatever they captured.
  onUp = onDown = onOver = onOut = nullptr;
  FlxSprite::destroy();
}
