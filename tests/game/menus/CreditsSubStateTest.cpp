/*
 * Drives the credits screen by key presses and checks its opening slide, its highlight, the pages
 * it opens and the way back to the main menu. The fixture installs its own URL opener, which
 * records each requested link in `opened` and answers with openerWorks, so a test can see a
 * request or make it fail. That opener refers to the fixture, so TearDown ends the scene first and
 * then puts the previous opener back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "menus/CreditsSubState.h"
#include "menus/MainMenuState.h"
#include "shell/StateOrigin.h"
#include "sound/FlxSound.h"
#include "util/StringUtil.h"
#include "util/UrlOpener.h"

namespace {

class CreditsSubStateTest : public menu_test::MenuTest {
 protected:
  std::vector<std::string> opened;
  bool openerWorks = true;
  vexa::UrlOpener previousOpener;

  void SetUp() override {
    openScene();
    // setUrlOpener returns the opener it replaces, which TearDown needs to undo the change.
    previousOpener = vexa::setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return openerWorks;
    });
    // A neutral origin, so that a later "freeplay" must come from the screen itself.
    StateOrigin::stateFrom = "none";
    h->start<CreditsSubState>();
    h->step();
  }
  void TearDown() override {
    scene.reset();
    vexa::setUrlOpener(previousOpener);
  }
  // Valid while the credits are the running state; after the switch to the main menu it must not
  // be used.
  CreditsSubState& credits() { return h->current<CreditsSubState>(); }
  // The sound of the scroll at the volume of this screen.
  int quietScrolls() {
    // Scroll sounds are recognised by their length of about 700 ms and the exact volume 0.4; empty
    // slots and finished sounds are passed over.
    int n = 0;
    for (const auto& sound : FlxG::sound.list.members)
      if (sound && sound->exists && std::abs(sound->getLength() - 700) < 5 &&
          sound->getVolume() == 0.4)
        ++n;
    return n;
  }
};

TEST_F(CreditsSubStateTest, OpensOnTheThirdContributorWithTheSheetsRising) {
  auto& c = credits();
  // Indices count from 0, so 2 is the third contributor.
  EXPECT_EQ(c.curSelected, 2);
  EXPECT_EQ(c.selection->animation.name(), "2");
  EXPECT_EQ(quietScrolls(), 1);
  EXPECT_EQ(c.members.size(), 5u);
  // The highlighted sheet is the last of the five members, so it is drawn over the others.
  EXPECT_EQ(c.indexOf(c.selection), 4);
  EXPECT_FALSE(c.daHelpers->visible);
  EXPECT_TRUE(c.selection->antialiasing);
  EXPECT_FALSE(c.unselected->antialiasing);
  // The rise has only begun.
  EXPECT_LT(c.unselected->getAlpha(), 0.1);
  // The sheets start lower and travel up to -90.
  EXPECT_GT(c.unselected->y, -25);

  h->stepSeconds(0.75);
  for (const auto& sheet : {c.unselected, c.selection}) {
    EXPECT_DOUBLE_EQ(sheet->x, -600);
    EXPECT_DOUBLE_EQ(sheet->y, -90);
    EXPECT_DOUBLE_EQ(sheet->getAlpha(), 1);
  }
  // The backdrop slides longer than the sheets: it is still on its way at 0.75 s and has arrived
  // 0.3 s later.
  EXPECT_LT(c.bg->x, -600);
  h->stepSeconds(0.3);
  EXPECT_DOUBLE_EQ(c.bg->x, -600);
  EXPECT_DOUBLE_EQ(c.credits->x, -600);
  EXPECT_DOUBLE_EQ(c.credits->y, -90);
}

TEST_F(CreditsSubStateTest, LeftAndRightWrapOverTheNineContributors) {
  struct Step {
    int key;
    int selected;
  };
  // Starts from index 2. LEFT at 0 wraps to 8, RIGHT at 8 wraps to 0, and UP and DOWN leave the
  // highlight alone.
  const std::vector<Step> steps = {{FlxKey::LEFT, 1},  {FlxKey::LEFT, 0}, {FlxKey::LEFT, 8},
                                   {FlxKey::RIGHT, 0}, {FlxKey::D, 1},    {FlxKey::A, 0},
                                   {FlxKey::UP, 0},    {FlxKey::DOWN, 0}};
  for (const auto& [key, selected] : steps) {
    h->tap(key);
    EXPECT_EQ(credits().curSelected, selected) << key;
    EXPECT_EQ(credits().selection->animation.name(), std::to_string(selected));
  }
  // Both in one frame: two scroll sounds and no move.
  h->step(100);
  // The 100 frames, about 0.83 s, outlast the 700 ms of the earlier scroll sounds, so just the two
  // new ones are counted.
  h->press(FlxKey::LEFT);
  h->press(FlxKey::RIGHT);
  h->step();
  EXPECT_EQ(credits().curSelected, 0);
  EXPECT_EQ(quietScrolls(), 2);
}

TEST_F(CreditsSubStateTest, ShiftShowsTheHelpersWhileHeld) {
  auto& c = credits();
  h->press(FlxKey::SHIFT);
  h->step();
  EXPECT_TRUE(c.daHelpers->visible);
  EXPECT_FALSE(c.unselected->visible);
  EXPECT_FALSE(c.selection->visible);
  // Holding the key keeps the helpers up; a toggle on each frame would have hidden them again.
  h->step(30);
  EXPECT_TRUE(c.daHelpers->visible);
  h->release(FlxKey::SHIFT);
  h->step();
  EXPECT_FALSE(c.daHelpers->visible);
  EXPECT_TRUE(c.unselected->visible);
  EXPECT_TRUE(c.selection->visible);
  // The rise went on meanwhile.
  EXPECT_GT(c.selection->getAlpha(), 0.5);
}

TEST_F(CreditsSubStateTest, AcceptOpensTheHighlightedPageEachTime) {
  for (int i = 0; i < CreditsSubState::kContributorCount; ++i) {
    SCOPED_TRACE(i);
    // Set directly, since ENTER looks up the link by this index at the moment of the press.
    credits().curSelected = i;
    opened.clear();
    h->clearTraces();
    h->tap(FlxKey::ENTER);
    // Accepting does not lock this screen, so a second ENTER must ask for the same page again.
    h->tap(FlxKey::ENTER);
    const std::string link = CreditsSubState::contributors[i].link;
    // This entry has an empty link: nothing goes to the opener, and a log line says so instead.
    if (i == 7) {
      EXPECT_TRUE(link.empty());
      EXPECT_TRUE(opened.empty());
      EXPECT_TRUE(h->traced("Pallow has no page to open"));
      continue;
    }
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_EQ(opened, (std::vector<std::string>{link, link}));
  }
}

// Unless the build names other pages, every link leads to a page of its
// contributor under the reserved example domain.
TEST(CreditsLinks, DefaultToPagesUnderTheExampleDomain) {
#ifndef VEXA_CREDIT_LINKS_ARE_DEFAULTS
  GTEST_SKIP() << "this build sets its own credit links";
#else
  for (const auto& c : CreditsSubState::contributors) {
    // An entry without a page has nothing to compare.
    if (*c.link == '\0') continue;
    EXPECT_EQ(std::string(c.link), "https://example.org/credits/" + vexa::toLowerCase(c.name));
  }
#endif
}

TEST_F(CreditsSubStateTest, ALinkThatDoesNotOpenIsLogged) {
  // The opener still records the link but reports failure, which leads to the log line and leaves
  // the screen open.
  openerWorks = false;
  credits().curSelected = 0;
  h->tap(FlxKey::ENTER);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(h->traced(std::string("could not open the page of Fessik: ") +
                        CreditsSubState::contributors[0].link));
  EXPECT_TRUE(h->is<CreditsSubState>());
}

TEST_F(CreditsSubStateTest, BackReturnsToTheMainMenuOnce) {
  // Pressed and stepped by hand, so that movedBack can be read while the credits are still the
  // running state; the switch follows a frame later.
  h->press(FlxKey::ESCAPE);
  h->step();
  EXPECT_TRUE(credits().movedBack);
  h->release(FlxKey::ESCAPE);
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 1);
  EXPECT_EQ(StateOrigin::stateFrom, "freeplay");
  h->step();
  ASSERT_TRUE(h->is<MainMenuState>());
  EXPECT_TRUE(h->traced("Came from freeplay"));
  // The origin "freeplay" makes the main menu start its slide at -600, where the credits backdrop
  // came to rest.
  EXPECT_DOUBLE_EQ(h->current<MainMenuState>().bg->x, -600);
}

TEST_F(CreditsSubStateTest, BackIsTakenOnlyOnce) {
  // A BACK already taken (its switch still pending) makes a later one do nothing.
  credits().movedBack = true;
  StateOrigin::stateFrom = "none";
  h->tap(FlxKey::ESCAPE);
  h->step();
  EXPECT_TRUE(h->is<CreditsSubState>());
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 0);
  EXPECT_EQ(StateOrigin::stateFrom, "none");
}

}  // namespace
