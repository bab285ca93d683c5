/*
 * Adds free sizes, selectable looks, toggling and a click event to the basic button. Size and
 * style changes both end in `reloadLook`, which makes new frames from the current size, style and
 * icon.
 */
#include "ui/FlxUIButton.h"

#include <cmath>

#include "ui/FlxUI.h"

FlxUIButton::FlxUIButton(double x_, double y_, const std::string& text,
                         std::function<void()> onClick)
    : FlxButton(x_, y_, text, std::move(onClick)) {
  labelAlphas = {1, 1, 1};
}

void FlxUIButton::resize(double w, double h) {
  int width = w <= 0 ? DEFAULT_WIDTH : static_cast<int>(std::round(w));
  int height = h <= 0 ? DEFAULT_HEIGHT : static_cast<int>(std::round(h));
  // The locals hide the members of the same name, so `this->` is needed.
  this->width = width;
  this->height = height;
  if (label) {
    label->setFieldWidth(width);
    // The label keeps its place against the bottom of a taller or shorter
    // button as it does against the default one.
    double dy = std::round((height - label->height) / 2);
    labelOffsets = {FlxPoint{-1, dy}, FlxPoint{-1, dy}, FlxPoint{-1, dy + 1}};
  }
  reloadLook();
}

void FlxUIButton::setLook(WidgetLook::Style style, WidgetLook::Icon icon) {
  style_ = style;
  icon_ = icon;
  drawsLook_ = true;
  reloadLook();
}

void FlxUIButton::reloadLook() {
  int w = static_cast<int>(width), h = static_cast<int>(height);
  // Position is saved and put back, so a new look cannot shift the button.
  double keepX = x, keepY = y;
  loadGraphic(WidgetLook::buttonFrames(w, h, style_, icon_), true, w, h);
  x = keepX;
  y = keepY;
  placeLabel();
}

void FlxUIButton::onUpHandler() {
  if (has_toggle) toggled = !toggled;
  FlxButton::onUpHandler();
  if (broadcastToFlxUI) FlxUI::event("click_button", this, std::any(), params);
}
