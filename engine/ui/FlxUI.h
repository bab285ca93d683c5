#pragma once
// The widget set's group and its event hub.
//
// An FlxUI is a named group of widgets, such as the content of one tab of
// a tab menu (its owner). FlxUI::event hands a widget event ("click_button",
// "click_check_box", "change_numeric_stepper", ...) to the innermost screen
// (the deepest open sub-state) when that screen is a UI state; any other
// screen drops it. While a drop-down list is open it takes the mouse: every
// other widget leaves the mouse alone until the list closes.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxSpriteGroup.h"

class FlxUI : public FlxSpriteGroup {
 public:
  explicit FlxUI(std::weak_ptr<FlxBasic> owner = {});

  std::string name;
  // The widget that holds this group (a tab menu), if any.
  std::weak_ptr<FlxBasic> owner;

  // Delivers a widget event to the innermost screen's getEvent.
  static void event(const std::string& name, FlxBasic* sender, const std::any& data,
                    const std::vector<std::any>& params = {});

  // The mouse belongs to `holder` until it lets go.
  static void takeMouse(const std::shared_ptr<FlxBasic>& holder);
  static void releaseMouse(const FlxBasic* holder);
  // True while some other widget holds the mouse.
  static bool mouseTakenFrom(const FlxBasic* widget);
  // Whether the mouse is over the object on any of the cameras it draws on
  // (its scroll factor applied on each).
  static bool mouseOverlaps(const FlxObject& object);

  // Back to the start: nothing holds the mouse.
  static void resetStatics();

 private:
  static std::weak_ptr<FlxBasic> mouseHolder_;
};
