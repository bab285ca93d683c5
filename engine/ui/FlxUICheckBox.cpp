/*
 * Assembles a box, a mark, a label and an undrawn button that covers them and supplies the clicks.
 * The checked state lives in `checked_`, and the mark's visibility is derived from it.
 */
#include "ui/FlxUICheckBox.h"

#include <cmath>

#include "ui/FlxUI.h"
#include "ui/WidgetLook.h"

FlxUICheckBox::FlxUICheckBox(double x_, double y_, const FlxGraphicAsset& box,
                             const FlxGraphicAsset& check, const std::string& label, int labelW,
                             std::vector<std::any> params_, std::function<void()> callback_)
    : FlxSpriteGroup(x_, y_), params(std::move(params_)), callback(std::move(callback_)) {
  box_ = std::make_shared<FlxSprite>();
  if (isGivenGraphic(box))
    box_->loadGraphic(box);
  else
    box_->loadGraphic(WidgetLook::box(BOX_SIZE, BOX_SIZE, WidgetLook::PAPER, WidgetLook::INK));
  mark_ = std::make_shared<FlxSprite>();
  if (isGivenGraphic(check))
    mark_->loadGraphic(check);
  else
    mark_->loadGraphic(WidgetLook::checkMark(BOX_SIZE));
  // Centres the mark: a 10 wide mark in a 16 wide box sits at 3, and one wider than the box gets a
  // negative offset.
  mark_->x = std::round((box_->width - mark_->width) / 2);
  mark_->y = std::round((box_->height - mark_->height) / 2);
  mark_->visible = false;

  label_ = std::make_shared<FlxText>(box_->width + 2, 0, labelW, label, 8);
  label_->setFormat("", 8, 0xFFFFFFFF, FlxTextAlign::LEFT, FlxTextBorderStyle::OUTLINE, 0xFF000000);
  label_->y = std::round((box_->height - label_->height) / 2);

  button_ = std::make_shared<FlxUIButton>(0, 0, "", [this] { onClick(); });
  // With the default box and label width this is 16 + 2 + 100 = 118 wide.
  button_->resize(box_->width + 2 + labelW, box_->height);
  button_->hideLook();

  add(box_);
  add(mark_);
  add(label_);
  add(button_);
}

void FlxUICheckBox::setChecked(bool checked) {
  checked_ = checked;
  // A hidden group keeps its mark hidden, although the state is stored.
  mark_->visible = checked && visible;
}

void FlxUICheckBox::onClick() {
  setChecked(!checked_);
  if (callback) callback();
  // `checked_` is read after the callback, so the event carries any change the callback made to
  // it.
  if (broadcastToFlxUI) FlxUI::event("click_check_box", this, std::any(checked_), params);
}

void FlxUICheckBox::draw() {
  sync();
  // The group's visibility reaches every part; the mark shows only when checked.
  mark_->visible = checked_;
  drawChildren();
}

void FlxUICheckBox::destroy() {
  callback = nullptr;
  FlxSpriteGroup::destroy();
}
