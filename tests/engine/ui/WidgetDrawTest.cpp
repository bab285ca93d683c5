/*
 * Draws a panel of widgets in a GL scene and reads single pixels back from the frame. One frame is
 * taken with the drop-down closed and one with it open, and the same point is compared in both, so
 * the change can only come from the list.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GLScene.h"
#include "PngFile.h"
#include "core/FlxG.h"
#include "ui/DropDownList.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUIDropDownMenu.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUINumericStepper.h"
#include "ui/FlxUITabMenu.h"
#include "ui/WidgetLook.h"

using testing_support::GLScene;
using testing_support::rgb;

namespace {

// Shares of the widgets that the test has to reach after the scene has built its state; buildPanel
// fills them in.
struct Panel {
  std::shared_ptr<FlxUITabMenu> menu;
  std::shared_ptr<FlxUICheckBox> checked, unchecked;
  std::shared_ptr<FlxUIDropDownMenu> dropDown;
  std::shared_ptr<FlxSprite> laterSprite;
};

// A panel like the chart editor's, with a red sprite added after it where
// the drop-down's list opens.
void buildPanel(FlxState& s, Panel& p) {
  p.menu = std::make_shared<FlxUITabMenu>(
      nullptr, std::vector<StrNameLabel>{{"Song", "Song Data"}, {"Assets", "Assets"}}, true);
  p.menu->resize(300, 400);
  p.menu->x = 20;
  p.menu->y = 20;
  auto group = std::make_shared<FlxUI>(p.menu);
  group->name = "Assets";
  p.checked = std::make_shared<FlxUICheckBox>(10, 25, std::string(), std::string(), "On");
  p.checked->setChecked(true);
  p.unchecked = std::make_shared<FlxUICheckBox>(10, 50, std::string(), std::string(), "Off");
  group->add(p.checked);
  group->add(p.unchecked);
  group->add(std::make_shared<FlxUINumericStepper>(10, 80, 0.1, 1, 0, 10, 1));
  group->add(std::make_shared<FlxUIInputText>(10, 110, 70, "Tutorial"));
  p.dropDown = std::make_shared<FlxUIDropDownMenu>(
      140, 25, FlxUIDropDownMenu::makeStrIdLabelArray({"bf", "gf", "dad", "eerie"}, true));
  group->add(p.dropDown);
  p.menu->addGroup(group);
  p.menu->scrollFactor.set(0, 0);
  s.add(p.menu);
  // The sum is the menu's y, 18 down to the panel's back, the drop-down's own 25 and 20 for its
  // header: (160, 83). Being added after the menu, the sprite would cover the list if drawing
  // followed the order of adding alone.
  p.laterSprite = std::make_shared<FlxSprite>(20 + 140, 20 + 18 + 25 + 20);
  p.laterSprite->makeGraphic(120, 80, 0xFFFF0000);
  s.add(p.laterSprite);
}

TEST(WidgetDraw, AnOpenListIsDrawnOverEverythingAndMarksShowTheirState) {
  // Declared before the scene because the build callback writes to it by reference.
  Panel p;
  GLScene scene(640, 480, [&](FlxState& s) { buildPanel(s, p); });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  // The pixel lookups below take frame pixels for game pixels, which holds only at this width.
  ASSERT_EQ(w, 640);
  // The middle of each box: the mark's ink in the checked one only.
  auto boxMiddle = [&](const FlxUICheckBox& box) {
    return rgb(px, w, static_cast<int>(box.x) + 7, static_cast<int>(box.y) + 11);
  };
  EXPECT_EQ(boxMiddle(*p.checked), WidgetLook::INK & 0xFFFFFF);
  EXPECT_EQ(boxMiddle(*p.unchecked), WidgetLook::PAPER & 0xFFFFFF);
  // The point (220, 113) lies inside the 120 by 80 sprite at (160, 83) and 30 pixels below the top
  // of the open list.
  const int listX = 20 + 140 + 60, listY = 20 + 18 + 25 + 20 + 30;
  EXPECT_EQ(rgb(px, w, listX, listY), 0xFF0000u) << "closed: the later sprite shows";

  p.dropDown->open();
  px = scene.frame(w, h);
  EXPECT_EQ(rgb(px, w, listX, listY), WidgetLook::PAPER & 0xFFFFFF) << "the list covers it";
  // Runs only when the variable names a directory; the picture is for looking at and decides
  // nothing in the test.
  if (const char* dir = std::getenv("VEXA_WIDGET_SHOT")) {
    testing_support::writePng(std::string(dir) + "/widgets.png", w, h,
                              [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; });
  }
}

}  // namespace
