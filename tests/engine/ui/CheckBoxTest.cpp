/*
 * Checks FlxUICheckBox by clicking it, by changing it in code and by sending its event through
 * FlxUI. The first two tests read what a RecordingState logged: callback text and events share one
 * log, so their order shows. The last test calls FlxUI::event directly and looks at which screen
 * on the substate stack receives it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/FlxUI.h"
#include "ui/FlxUICheckBox.h"

namespace {

TEST(FlxUICheckBox, ClickFlipsThenCallsBackThenRaisesBothEvents) {
  Harness h;
  h.start<RecordingState>();
  auto& screen = h.current<RecordingState>();
  std::shared_ptr<FlxUICheckBox> box;
  // The callback reads `box` by reference when clicked, so the variable is declared first and
  // filled here.
  box = std::make_shared<FlxUICheckBox>(
      10, 25, std::string(), std::string(), "Has voice track", 100, std::vector<std::any>{}, [&] {
        screen.log.push_back(std::string("callback checked=") + (box->getChecked() ? "1" : "0"));
      });
  screen.add(box);
  EXPECT_FALSE(box->getChecked());
  EXPECT_EQ(box->getLabel()->getText(), "Has voice track");

  clickAndSettle(h, 15, 30);  // on the box
  EXPECT_TRUE(box->getChecked());
  // The callback already sees the new state, and one click yields two events: the box's own, then
  // that of the button serving as click area.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"callback checked=1", "event click_check_box",
                                                  "event click_button"}));
  ASSERT_EQ(screen.events.size(), 2u);
  EXPECT_EQ(screen.events[0].sender, box.get());
  EXPECT_TRUE(std::any_cast<bool>(screen.events[0].data));
  EXPECT_EQ(screen.events[1].sender, box->button().get()) << "the click area's own event";

  // 10 + 16 + 2 puts the label's start at 28 and its width of 100 puts the end at 128, so x = 118
  // is a hit and x = 133 a miss.
  clickAndSettle(h, 10 + 16 + 2 + 90, 30);  // on the far end of the label
  EXPECT_FALSE(box->getChecked());
  // Events 0 and 1 came from the first click, so the second click's check box event is number 2.
  EXPECT_FALSE(std::any_cast<bool>(screen.events[2].data));
  clickAndSettle(h, 10 + 16 + 2 + 100 + 5, 30);  // past the label's width
  // Two hits with two events each; the miss adds none.
  EXPECT_EQ(screen.events.size(), 4u);
}

TEST(FlxUICheckBox, CodeChangesRaiseNothingAndHiddenBoxesIgnoreClicks) {
  Harness h;
  h.start<RecordingState>();
  auto& screen = h.current<RecordingState>();
  int calls = 0;
  auto box = std::make_shared<FlxUICheckBox>(100, 100, std::string(), std::string(), "Label", 100,
                                             std::vector<std::any>{}, [&] { ++calls; });
  screen.add(box);
  box->setChecked(true);
  // The step gives an event raised late the chance to show up before the list is checked.
  h.step();
  EXPECT_TRUE(box->getChecked());
  EXPECT_TRUE(screen.events.empty());

  box->visible = false;
  clickAndSettle(h, 105, 105);
  EXPECT_TRUE(box->getChecked());
  EXPECT_EQ(calls, 0);

  // Shown again (the group's visibility reaches every part), the mark
  // follows the state, not the group's flag.
  box->visible = true;
  box->setChecked(false);
  h.step();
  EXPECT_FALSE(box->mark()->visible);
  box->setChecked(true);
  // The mark is looked at after a step, once the box has had an update in which to bring it in
  // line with the state.
  h.step();
  EXPECT_TRUE(box->mark()->visible);
}

TEST(FlxUICheckBox, EventsReachOnlyTheInnermostUiScreen) {
  struct PlainOverlay : FlxSubState {};
  // Keeps the names it receives, so the test can see that the event stopped here.
  struct UiOverlay : FlxUISubState {
    std::vector<std::string> names;
    void getEvent(const std::string& name, FlxBasic*, const std::any&,
                  const std::vector<std::any>&) override {
      names.push_back(name);
    }
  };
  Harness h;
  h.start<RecordingState>();
  auto& screen = h.current<RecordingState>();
  // Not added to a screen: the box merely serves as the sender.
  auto box = std::make_shared<FlxUICheckBox>(0, 0, std::string(), std::string(), "x");

  auto ui = std::make_shared<UiOverlay>();
  screen.openSubState(ui);
  h.step();
  FlxUI::event("click_check_box", box.get(), std::any(true));
  EXPECT_EQ(ui->names, std::vector<std::string>{"click_check_box"});
  EXPECT_TRUE(screen.events.empty()) << "the parent screen never sees it";

  // The plain overlay is now the innermost screen. The event must not fall through to the parent,
  // even though that one could take it.
  screen.openSubState(std::make_shared<PlainOverlay>());
  h.step();
  FlxUI::event("click_check_box", box.get(), std::any(true));
  EXPECT_TRUE(screen.events.empty()) << "a screen that is no UI screen drops it";
}

}  // namespace
