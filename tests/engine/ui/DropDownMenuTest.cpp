/*
 * Checks FlxUIDropDownMenu: how entries get their ids, selection by code and by click, and the
 * list that opens over the screen. MenuScreen puts one menu on a RecordingState and collects the
 * ids passed to its callback. The open list is a separate member of the screen, so tests also look
 * at the member order and at what remains after closing. Clicks on rows take their position from
 * the list, which therefore has to be open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "core/FlxG.h"
#include "ui/DropDownList.h"
#include "ui/FlxButton.h"
#include "ui/FlxUIDropDownMenu.h"

namespace {

// The order matters, as ids are indexes here: "illusion" is "2" and "metro" is "3".
const std::vector<std::string> kStages = {"stage", "eerie", "illusion", "metro", "limo"};

// The menu's callback captures `this`, so a MenuScreen must not be copied or moved once built.
struct MenuScreen {
  Harness h;
  RecordingState* screen = nullptr;
  std::shared_ptr<FlxUIDropDownMenu> menu;
  std::vector<std::string> chosen;

  explicit MenuScreen(const std::vector<std::string>& entries = kStages, double y = 100) {
    h.start<RecordingState>();
    screen = &h.current<RecordingState>();
    // The `true` asks for indexes as ids, so `chosen` collects "2" and not "illusion".
    menu = std::make_shared<FlxUIDropDownMenu>(
        140, y, FlxUIDropDownMenu::makeStrIdLabelArray(entries, true),
        [this](const std::string& id) { chosen.push_back(id); });
    screen->add(menu);
    h.step();
  }
  void clickHeader() { clickAndSettle(h, menu->x + 30, menu->y + 10); }
  // Where entry row `row` of the open list is on the screen.
  FlxPoint rowPoint(int row) const {
    // Read from the list at the time of the call, since a list may open upward or be shifted to
    // fit. `row` counts visible rows, not entries: in a scrolling list row 0 is an arrow.
    const auto& list = *menu->list();
    return {list.x + 30, list.y + list.rowY(row) + 8};
  }
  void clickRow(int row) {
    FlxPoint p = rowPoint(row);
    clickAndSettle(h, p.x, p.y);
  }
};

TEST(FlxUIDropDownMenu, EntriesCarryTheirIndexOrTheirOwnText) {
  auto byIndex = FlxUIDropDownMenu::makeStrIdLabelArray({"gf", "gf-car"}, true);
  EXPECT_EQ(byIndex, (std::vector<StrNameLabel>{{"0", "gf"}, {"1", "gf-car"}}));
  auto byText = FlxUIDropDownMenu::makeStrIdLabelArray({"gf", "gf-car"});
  EXPECT_EQ(byText, (std::vector<StrNameLabel>{{"gf", "gf"}, {"gf-car", "gf-car"}}));
}

TEST(FlxUIDropDownMenu, SelectionByCodeTakesOnlyKnownEntries) {
  MenuScreen s;
  EXPECT_EQ(s.menu->getSelectedLabel(), "stage") << "the first entry to start with";
  s.menu->setSelectedLabel("metro");
  EXPECT_EQ(s.menu->getSelectedId(), "3");
  EXPECT_EQ(s.menu->headerText()->getText(), "metro");
  // An unknown label and an id beyond the five entries both leave the selection as it was.
  s.menu->setSelectedLabel("not-a-stage");
  s.menu->setSelectedId("17");
  EXPECT_EQ(s.menu->getSelectedLabel(), "metro");
  s.menu->setSelectedId("1");
  EXPECT_EQ(s.menu->getSelectedLabel(), "eerie");
  s.h.step();
  EXPECT_TRUE(s.screen->events.empty());
  EXPECT_TRUE(s.chosen.empty());
}

TEST(FlxUIDropDownMenu, ClickingAnEntrySelectsClosesAndReports) {
  MenuScreen s;
  // Added after the menu, so the list can be last only by being placed above everything.
  auto later = std::make_shared<FlxSprite>(0, 0);
  s.screen->add(later);
  s.clickHeader();
  ASSERT_TRUE(s.menu->isOpen());
  EXPECT_EQ(s.screen->members.back(), s.menu->list()) << "drawn after everything else";
  EXPECT_EQ(s.menu->list()->rowCount(), 5);
  EXPECT_FALSE(s.menu->list()->upward());

  s.clickRow(2);
  EXPECT_FALSE(s.menu->isOpen());
  EXPECT_EQ(s.menu->getSelectedLabel(), "illusion");
  // The callback and the event both carry the id, not the label.
  EXPECT_EQ(s.chosen, std::vector<std::string>{"2"});
  ASSERT_EQ(s.screen->eventNames(), std::vector<std::string>{"click_dropdown"});
  EXPECT_EQ(std::any_cast<std::string>(s.screen->events[0].data), "2");
  EXPECT_EQ(std::count(s.screen->members.begin(), s.screen->members.end(), nullptr), 0)
      << "the list leaves no hole behind";
  EXPECT_EQ(s.screen->members.back(), later);

  // The header toggles the list.
  s.clickHeader();
  EXPECT_TRUE(s.menu->isOpen());
  // Closing by the header chooses nothing, so the count of choices stays at one.
  s.clickHeader();
  EXPECT_FALSE(s.menu->isOpen());
  EXPECT_EQ(s.chosen.size(), 1u);
}

TEST(FlxUIDropDownMenu, APressOutsideClosesWithoutChoosingAndOtherWidgetsWait) {
  MenuScreen s;
  int clicks = 0;
  // A button that the open list covers, and one out of its way.
  auto under = std::make_shared<FlxButton>(140, 160, "under", [&] { ++clicks; });
  auto aside = std::make_shared<FlxButton>(500, 500, "aside", [&] { ++clicks; });
  s.screen->add(under);
  s.screen->add(aside);
  s.h.step();

  s.clickHeader();
  ASSERT_TRUE(s.menu->isOpen());
  FlxPoint row = s.rowPoint(2);
  // The button below covers y 160 to 180. Were row 2 elsewhere, the click would miss the button
  // anyway and prove nothing.
  ASSERT_GE(row.y, 160);
  ASSERT_LT(row.y, 180);
  s.clickRow(2);
  EXPECT_EQ(clicks, 0) << "the button under the list stays out of it";
  EXPECT_EQ(s.menu->getSelectedLabel(), "illusion");

  s.clickHeader();
  clickAndSettle(s.h, 510, 510);
  EXPECT_FALSE(s.menu->isOpen());
  EXPECT_EQ(clicks, 0) << "the press that closes the list is not a click elsewhere";
  EXPECT_EQ(s.chosen.size(), 1u);
  // The same point as before: the first press there was used up by closing the list, this one
  // reaches the button.
  clickAndSettle(s.h, 510, 510);
  EXPECT_EQ(clicks, 1) << "once closed, the mouse is free again";
}

TEST(FlxUIDropDownMenu, AHiddenMenuClosesItsList) {
  MenuScreen s;
  s.clickHeader();
  ASSERT_TRUE(s.menu->isOpen());
  s.menu->active = false;  // as when its tab is hidden
  s.h.step();
  EXPECT_FALSE(s.menu->isOpen());
  // No null slot may remain among the members one step after closing.
  EXPECT_EQ(std::find(s.screen->members.begin(), s.screen->members.end(), nullptr),
            s.screen->members.end());
}

TEST(FlxUIDropDownMenu, ALongListScrollsByItsArrowsAndIgnoresTheWheel) {
  std::vector<std::string> many;
  for (int i = 0; i < 60; ++i) many.push_back("entry" + std::to_string(i));
  MenuScreen s(many, 300);
  s.clickHeader();
  ASSERT_TRUE(s.menu->isOpen());
  // A reference into the open list, used no further than the click on an entry that closes it.
  const DropDownList& list = *s.menu->list();
  ASSERT_TRUE(list.scrolls());
  // A list this long has to be moved and cut to fit between the top and bottom of the screen; one
  // pixel of slack is allowed.
  EXPECT_LE(list.y + list.rowCount() * FlxUIDropDownMenu::ROW_HEIGHT, FlxG::height + 1);
  EXPECT_GE(list.y, 0);
  EXPECT_EQ(list.entryAt(0), -1) << "the first row is an arrow";
  EXPECT_EQ(list.entryAt(1), 0);

  s.h.moveMouse(s.rowPoint(3).x, s.rowPoint(3).y);
  s.h.wheel(-3);
  s.h.step();
  EXPECT_EQ(list.firstShown(), 0) << "the wheel stays the screen's";
  // The wheel value is still there for others to read, so the list has not consumed it.
  EXPECT_EQ(FlxG::mouse.wheel, -3);

  int last = list.rowCount() - 1;
  // The last row is the down arrow. Two clicks move the first shown entry from 0 to 2, and one on
  // row 0 moves it back to 1.
  s.clickRow(last);
  s.clickRow(last);
  EXPECT_EQ(list.firstShown(), 2);
  s.clickRow(0);
  EXPECT_EQ(list.firstShown(), 1);
  // Row 0 is the arrow, so row 1 holds the first shown entry, which is entry 1 after the
  // scrolling.
  s.clickRow(1);
  EXPECT_EQ(s.menu->getSelectedLabel(), "entry1");
}

}  // namespace
