/*
 * Puts a tab menu with four groups on a recording screen and checks tab order and sizes, selection
 * by index and by name, which group shows and takes clicks, the events a click sends, and focus.
 * Most tests start from a TabScreen, which has run one step by the time its constructor returns,
 * so positions and the first selection are settled. A group belongs to a tab through its name, and
 * a test finds groups and boxes by that name in the two maps.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "ui/FlxUI.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUITabMenu.h"

namespace {

// The panel of the chart editor: four tabs given in this order, stretched
// over 300 pixels.
struct TabScreen {
  // Declared first and so destroyed last: the menu, groups and boxes below give up their shares
  // while the harness still stands.
  Harness h;
  // Borrowed from the harness, which runs this state; nothing here owns it.
  RecordingState* screen = nullptr;
  std::shared_ptr<FlxUITabMenu> menu;
  std::map<std::string, std::shared_ptr<FlxUI>> groups;
  std::map<std::string, std::shared_ptr<FlxUICheckBox>> boxes;

  TabScreen() {
    h.start<RecordingState>();
    screen = &h.current<RecordingState>();
    menu = std::make_shared<FlxUITabMenu>(nullptr,
                                          std::vector<StrNameLabel>{{"Song", "Song Data"},
                                                                    {"Section", "Section Data"},
                                                                    {"Note", "Note Data"},
                                                                    {"Assets", "Assets"}},
                                          true);
    menu->resize(300, 400);
    menu->x = 640;
    menu->y = 20;
    screen->add(menu);
    // Neither the order of the tab list nor the sorted one, so a group can match its tab only by
    // name. Song goes in first, yet the selection lands on tab 0, which is Assets.
    for (const char* name : {"Song", "Assets", "Section", "Note"}) {
      auto group = std::make_shared<FlxUI>(menu);
      group->name = name;
      auto box = std::make_shared<FlxUICheckBox>(10, 30, std::string(), std::string(), name);
      group->add(box);
      menu->addGroup(group);
      groups[name] = group;
      boxes[name] = box;
    }
    // With a factor of 0 the panel ignores the camera's scroll. The scroll test needs this to hold
    // for the boxes inside the groups too.
    menu->scrollFactor.set(0, 0);
    h.step();
  }
};

TEST(FlxUITabMenu, TabsStandAndAreIndexedByName) {
  TabScreen s;
  ASSERT_EQ(s.menu->tabs().size(), 4u);
  // Tabs are kept sorted by name, not in the order given: Song was passed first but has index 3.
  // Code that selects by number depends on this.
  const char* order[] = {"Assets", "Note", "Section", "Song"};
  for (int i = 0; i < 4; ++i) {
    const auto& tab = *s.menu->tabs()[i];
    EXPECT_EQ(tab.name, order[i]);
    // 300 pixels over four tabs give 75 each, so they start at 640, 715, 790 and 865.
    EXPECT_EQ(tab.width, 75);
    EXPECT_EQ(tab.x, 640 + 75 * i);
    EXPECT_EQ(tab.y, 20);
  }
  EXPECT_EQ(s.menu->getSelectedTab(), 0) << "the first group added selects tab 0";
  EXPECT_EQ(s.menu->getSelectedTabId(), "Assets");
  EXPECT_EQ(s.menu->tabs()[1]->label->getText(), "Note Data");

  s.menu->setSelectedTab(3);
  EXPECT_EQ(s.menu->getSelectedTabId(), "Song");
  // One past the last index clears the selection instead of clamping to tab 3; an unknown name
  // below does the same.
  s.menu->setSelectedTab(4);
  EXPECT_EQ(s.menu->getSelectedTab(), -1);
  EXPECT_EQ(s.menu->getSelectedTabId(), "");
  s.menu->setSelectedTabId("Note");
  EXPECT_EQ(s.menu->getSelectedTab(), 1);
  s.menu->setSelectedTabId("Nope");
  EXPECT_EQ(s.menu->getSelectedTab(), -1);
}

TEST(FlxUITabMenu, StretchedTabsShareTheLeftoverPixels) {
  Harness h;
  h.start<RecordingState>();
  FlxUITabMenu menu(nullptr, {{"c", "C"}, {"a", "A"}, {"b", "B"}}, true);
  // No step runs before the reads, so the layout must be complete when resize returns. 302 / 3 is
  // 100 with 2 left over, and the first two tabs take one pixel each: 101 + 101 + 100 = 302, which
  // puts the third at 202.
  menu.resize(302, 100);
  EXPECT_EQ(menu.tabs()[0]->width, 101);
  EXPECT_EQ(menu.tabs()[1]->width, 101);
  EXPECT_EQ(menu.tabs()[2]->width, 100);
  EXPECT_EQ(menu.tabs()[2]->x, 202);
  EXPECT_EQ(menu.back()->width, 302);
  EXPECT_EQ(menu.back()->height, 80);
  EXPECT_EQ(menu.back()->y, 18) << "the back slides 2 pixels under the tabs";

  FlxUITabMenu plain(nullptr, {{"b", "B"}, {"a", "A"}});
  EXPECT_EQ(plain.tabs()[1]->x, 80) << "unstretched tabs keep their own width";
  EXPECT_EQ(plain.back()->width, FlxUITabMenu::DEFAULT_SIZE);
}

TEST(FlxUITabMenu, OnlyTheSelectedGroupShowsAndTakesClicks) {
  TabScreen s;
  s.menu->setSelectedTabId("Section");
  s.h.step();
  for (const auto& [name, group] : s.groups) {
    EXPECT_EQ(group->visible, name == "Section") << name;
    EXPECT_EQ(group->active, name == "Section") << name;
  }
  // Every group's box is at the same place: the click reaches the shown one.
  const auto& box = *s.boxes["Section"];
  EXPECT_EQ(box.x, 640 + 10);
  EXPECT_EQ(box.y, 20 + 18 + 30);
  clickAndSettle(s.h, box.x + 4, box.y + 4);
  // The hidden boxes lie under the same point, so a group that still took clicks would show up
  // here as a second checked box.
  for (const auto& [name, b] : s.boxes) EXPECT_EQ(b->getChecked(), name == "Section") << name;

  // Hiding and showing the whole menu keeps the other groups hidden.
  s.menu->visible = false;
  s.h.step();
  s.menu->visible = true;
  s.h.step();
  EXPECT_FALSE(s.groups["Song"]->visible);
  EXPECT_TRUE(s.groups["Section"]->visible);
}

TEST(FlxUITabMenu, ClickingATabSelectsItAndReportsTwice) {
  TabScreen s;
  const auto& songTab = *s.menu->tabs()[3];
  clickAndSettle(s.h, songTab.x + 10, songTab.y + 10);
  EXPECT_EQ(s.menu->getSelectedTabId(), "Song");
  EXPECT_TRUE(songTab.toggled);
  EXPECT_FALSE(s.menu->tabs()[0]->toggled);
  // An assertion, because both entries are read below. The menu's event comes first and carries
  // the tab's name as a std::string, the exact type any_cast needs; the button's own event follows
  // with the tab as sender.
  ASSERT_EQ(s.screen->eventNames(), (std::vector<std::string>{"tab_menu_click", "click_button"}));
  EXPECT_EQ(std::any_cast<std::string>(s.screen->events[0].data), "Song");
  EXPECT_EQ(s.screen->events[0].sender, s.menu.get());
  EXPECT_EQ(s.screen->events[1].sender, &songTab);
}

TEST(FlxUITabMenu, ThePanelStaysOnScreenAndMovesAsOne) {
  TabScreen s;
  FlxG::camera->scroll.set(0, 900);  // the view follows a strum line far down
  const auto& box = *s.boxes["Assets"];
  // The box stays at (650, 68) whatever the scroll. Were it placed in the scrolled world, this
  // click would miss it by 900 pixels.
  clickAndSettle(s.h, box.x + 4, box.y + 4);
  EXPECT_TRUE(box.getChecked());

  s.menu->x = 100;
  s.h.step();
  EXPECT_EQ(box.x, 100 + 10);
  EXPECT_EQ(s.menu->tabs()[0]->x, 100);
  clickAndSettle(s.h, box.x + 4, box.y + 4);
  // The second click switches the box off again, which proves that it was hit at its new place.
  EXPECT_FALSE(box.getChecked());
}

TEST(FlxUITabMenu, ChangingTheTabEndsTyping) {
  TabScreen s;
  auto field = std::make_shared<FlxUIInputText>(10, 200, 70, "Test");
  s.groups["Assets"]->add(field);
  s.h.step();
  clickAndSettle(s.h, field->x + 5, field->y + 4);
  ASSERT_TRUE(field->hasFocus());
  // Tab 1 is Note, so the Assets group that holds the field goes away. Focus must be gone when the
  // call returns, with no step between, or keys would still reach a hidden field.
  s.menu->setSelectedTab(1);
  EXPECT_FALSE(field->hasFocus());
}

}  // namespace
