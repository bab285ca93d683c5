#pragma once
// The widget set's button: an FlxButton that any size can be given, that
// can toggle (flipping `toggled` on each click, before its callback) and
// that tells the screen of each click ("click_button", after the callback).
#include <any>
#include <vector>

#include "ui/FlxButton.h"
#include "ui/WidgetLook.h"

class FlxUIButton : public FlxButton {
 public:
  FlxUIButton(double x = 0, double y = 0, const std::string& label = "",
              std::function<void()> onClick = nullptr);

  std::string name;
  std::vector<std::any> params;
  bool broadcastToFlxUI = true;
  bool has_toggle = false;
  bool toggled = false;

  // A new size (0 or less: the default 80 x 20); the label spans the width.
  void resize(double width, double height);
  // The look: button or tab, with an icon in the middle.
  void setLook(WidgetLook::Style style, WidgetLook::Icon icon = WidgetLook::Icon::NONE);
  // Only the click area is left: nothing of the button is drawn.
  void hideLook() { drawsLook_ = false; }

 protected:
  int frameFor(int status) const override { return status + (toggled ? 3 : 0); }
  void onUpHandler() override;

 private:
  void reloadLook();
  WidgetLook::Style style_ = WidgetLook::Style::BUTTON;
  WidgetLook::Icon icon_ = WidgetLook::Icon::NONE;
};

using FlxUIButtonPtr = std::shared_ptr<FlxUIButton>;
