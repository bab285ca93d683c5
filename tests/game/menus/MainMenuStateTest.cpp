/*
 * Tests the main menu: where its slide begins, how its four items arrive and are highlighted, and
 * how an accepted item leads to the next screen. StateOrigin::stateFrom tells the menu where the
 * player came from and must be set before the state is started, which start() does. curSelected
 * and debugTools are static and outlive a screen, so the fixture resets them around each test.
 * Tests open the scene themselves because some need their own save data, and each call to open()
 * replaces the scene and ends the references taken from the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/CreditsSubState.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "options/OptionsMenu.h"
#include "shell/StateOrigin.h"
#include "sound/FlxSound.h"
#include "tween/FlxFlicker.h"

namespace {

using Json = nlohmann::ordered_json;

class MainMenuStateTest : public menu_test::MenuTest {
 protected:
  void SetUp() override {
    MainMenuState::curSelected = 0;
    MainMenuState::debugTools = false;
    StateOrigin::stateFrom = "none";
    FreeplayState::songs.clear();
    FreeplayState::bpms.clear();
  }
  void TearDown() override {
    scene.reset();
    MainMenuState::curSelected = 0;
    MainMenuState::debugTools = false;
  }
  // Opens a new scene with the given save data and starts the menu in it. A test that presets
  // curSelected for a new scene calls openScene and start separately, as opening the scene resets
  // the statics.
  MainMenuState& open(const std::string& from = "none", Json save = Json::object()) {
    openScene(std::move(save));
    return start(from);
  }
  // Starts the menu in the open scene (whose host reset the statics).
  MainMenuState& start(const std::string& from = "none") {
    StateOrigin::stateFrom = from;
    h->start<MainMenuState>();
    h->step();
    return menu();
  }
  MainMenuState& menu() { return h->current<MainMenuState>(); }
  // Throws for an index outside the four items.
  std::shared_ptr<FlxSprite> item(int i) { return menu().menuItems->members.at(i); }
  std::vector<std::string> animations() {
    std::vector<std::string> names;
    for (const auto& it : menu().menuItems->members) names.push_back(it->animation.name());
    return names;
  }
  // Frames until the screen asks for a switch (at most `limit`).
  int framesUntilSwitch(int limit = 240) {
    int frames = 0;
    // The request is seen before the switch is carried out, so the menu and its items can still be
    // examined afterwards. A menu that never asks gives back the limit.
    while (!h->game().requestedState() && frames < limit) {
      h->step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(MainMenuStateTest, OriginChoosesTheSlideStartTheBannerAndTheLogLine) {
  struct Case {
    std::string from;
    double startX;
    bool banner;
    bool logged;
  };
  // The origin is compared exactly: "Title" with a capital counts as unknown and starts at 0, like
  // an empty one.
  const std::vector<Case> cases = {
      {"title", -130, true, false}, {"freeplay", -600, false, true}, {"mainmenu", 0, false, false},
      {"none", 0, false, false},    {"", 0, false, false},           {"Title", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("from \"" + c.from + "\"");
    auto& m = open(c.from);
    EXPECT_EQ(h->traced("Came from freeplay"), c.logged);
    EXPECT_EQ(m.banner != nullptr, c.banner);
    // Every layer moves on the same line, whatever it was created at.
    for (const auto& layer : {m.bg, m.city, m.light0, m.light1, m.wall}) {
      EXPECT_DOUBLE_EQ(layer->x, c.startX);
      EXPECT_DOUBLE_EQ(layer->y, -90);
      EXPECT_TRUE(layer->antialiasing);
    }
    // Of the two light layers the second is the one showing at first.
    EXPECT_FALSE(m.light0->visible);
    EXPECT_TRUE(m.light1->visible);
    EXPECT_DOUBLE_EQ(m.bg->scrollFactor.x, 0.8);
    EXPECT_DOUBLE_EQ(m.city->scrollFactor.y, 0.9);
    EXPECT_DOUBLE_EQ(m.wall->scrollFactor.x, 1);
    if (m.banner) {
      EXPECT_DOUBLE_EQ(m.banner->x, 500);
      EXPECT_DOUBLE_EQ(m.banner->width, 700);
      EXPECT_DOUBLE_EQ(m.banner->height,
                       700.0 / menu_test::kBannerWidth * menu_test::kBannerHeight);
      // Above the backdrop, under the items.
      EXPECT_EQ(m.indexOf(m.banner), m.indexOf(m.wall) + 1);
      EXPECT_EQ(m.indexOf(m.menuItems), m.indexOf(m.banner) + 1);
    }
    h->stepSeconds(1.05);
    // Wherever the slide started, all layers end at the same place after a second.
    for (const auto& layer : {m.bg, m.city, m.light0, m.light1, m.wall})
      EXPECT_DOUBLE_EQ(layer->x, -1300);
    if (m.banner) {
      EXPECT_DOUBLE_EQ(m.banner->x, -670);
    }
  }
}

TEST_F(MainMenuStateTest, ItemsAppearAfterTheSlideAndStayAtTheLeft) {
  auto& m = open();
  ASSERT_EQ(m.menuItems->length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(item(i)->ID, i);
    EXPECT_DOUBLE_EQ(item(i)->x, 50);
    // The items wait above the screen, fully transparent.
    EXPECT_DOUBLE_EQ(item(i)->y, -240);
    EXPECT_EQ(item(i)->getAlpha(), 0);
    // A scroll factor of 0 keeps the items in place when the camera moves.
    EXPECT_DOUBLE_EQ(item(i)->scrollFactor.x, 0);
  }
  // The version text is the last thing drawn.
  auto version = std::dynamic_pointer_cast<FlxText>(m.members.back());
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->getText(), "0.2.7.1 ZBZ - VEXA v 3.0 ");
  EXPECT_DOUBLE_EQ(version->x, 5);
  EXPECT_DOUBLE_EQ(version->y, 702);

  h->stepSeconds(1);
  // The items come in only after the slide: still hidden at 1 s, in place and opaque by 1.55 s.
  EXPECT_EQ(item(0)->getAlpha(), 0);
  h->stepSeconds(0.55);
  for (int i = 0; i < 4; ++i) {
    // Rows 130 px apart: 100, 230, 360 and 490.
    EXPECT_DOUBLE_EQ(item(i)->y, 100 + 130 * i);
    EXPECT_DOUBLE_EQ(item(i)->getAlpha(), 1);
    EXPECT_DOUBLE_EQ(item(i)->x, 50);
  }
}

TEST_F(MainMenuStateTest, HighlightWrapsAndTheHitboxFollowsTheFrame) {
  open();
  EXPECT_EQ(animations(), (std::vector<std::string>{"selected", "idle", "idle", "idle"}));
  struct Step {
    int key;
    int selected;
  };
  // With four items UP from 0 wraps to 3, and DOWN from there comes back to 0.
  for (const auto& [key, selected] : std::vector<Step>{
           {FlxKey::UP, 3}, {FlxKey::DOWN, 0}, {FlxKey::DOWN, 1}, {FlxKey::W, 0}, {FlxKey::S, 1}}) {
    h->tap(key);
    EXPECT_EQ(MainMenuState::curSelected, selected) << key;
    for (int i = 0; i < 4; ++i) {
      const auto& sizes = menu_test::kMenuItemSizes[i];
      // Sized to 400 pixels on the plain frame; the hitbox takes the
      // frame now showing at that scale.
      const double scale = 400.0 / sizes.basic.width;
      // A plain frame 500 wide gives a scale of 0.8; a selected frame 550 wide then has a hitbox
      // of 440, not 400.
      EXPECT_DOUBLE_EQ(item(i)->scale.x, scale);
      const auto& frame = i == selected ? sizes.white : sizes.basic;
      EXPECT_DOUBLE_EQ(item(i)->width, frame.width * scale) << i;
      EXPECT_EQ(item(i)->animation.name(), i == selected ? "selected" : "idle");
    }
  }
  // One sound for each move and none for opening the menu.
  EXPECT_EQ(menu_test::liveSoundCount("scrollMenu"), 5);

  // Both in one frame: two sounds, the highlight stays.
  h->step(90);
  // The 90 frames, 0.75 s, let the earlier scroll sounds run out, so that the count starts from
  // none.
  h->press(FlxKey::UP);
  h->press(FlxKey::DOWN);
  h->step();
  EXPECT_EQ(MainMenuState::curSelected, 1);
  EXPECT_EQ(menu_test::liveSoundCount("scrollMenu"), 2);
}

TEST_F(MainMenuStateTest, ReopeningHighlightsTheLastChoice) {
  openScene();
  // Set after openScene, which would otherwise reset it, and before start, which builds the
  // highlight from it.
  MainMenuState::curSelected = 2;
  start("freeplay");
  EXPECT_EQ(animations(), (std::vector<std::string>{"idle", "idle", "selected", "idle"}));
}

TEST_F(MainMenuStateTest, AcceptFlickersTheChoiceFadesTheRestAndLeavesAfterASecond) {
  // The saved "flashing" option decides whether the chosen item flickers or a plain timer delays
  // the switch.
  for (bool flashing : {true, false}) {
    SCOPED_TRACE(flashing ? "flashing" : "no flashing");
    MainMenuState::curSelected = 0;
    auto& m = open("none", {{"flashing", flashing}});
    // Waits until the items have arrived, so that their fade starts from full alpha.
    h->stepSeconds(1.6);
    // Both keys go down in the same frame; the move is handled first, so the highlight wraps from
    // 0 to 3 and item 3 is accepted.
    h->press(FlxKey::UP);
    h->press(FlxKey::ENTER);
    h->step();
    h->release(FlxKey::UP);
    h->release(FlxKey::ENTER);
    // UP and ACCEPT together accept the item above.
    EXPECT_EQ(MainMenuState::curSelected, 3);
    EXPECT_TRUE(m.selectedSomethin);
    EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 1);
    EXPECT_EQ(FlxFlicker::isFlickering(item(3).get()), flashing);
    // The other items fade and must not flicker as well.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(FlxFlicker::isFlickering(item(i).get()));

    // No more moves or accepts.
    h->tap(FlxKey::DOWN);
    // The lock set by the first accept holds, so neither key changes the choice or sounds again.
    h->tap(FlxKey::ENTER);
    EXPECT_EQ(MainMenuState::curSelected, 3);
    EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 1);

    // The flicker's last blink (16 of 0.06 s) or the one-second timer.
    // Counted from the frame after ACCEPT, when the flicker or timer first runs.
    const int frames = framesUntilSwitch() + 3;
    // The three added frames are those of ACCEPT and the two taps. Expected are 1 + 115.2 frames
    // with the flicker and 1 + 120 with the timer.
    EXPECT_NEAR(frames, 1 + (flashing ? 0.96 : 1) * 120, 1.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<CreditsSubState>(h->game().requestedState()));
    EXPECT_EQ(StateOrigin::stateFrom, "mainmenu");
    // The flicker leaves its item hidden, while the plain timer never touches it.
    EXPECT_EQ(item(3)->visible, !flashing);
    // The others are still fading: a second of a 1.3-second fade.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(item(i)->getAlpha(), 0);
      EXPECT_LT(item(i)->getAlpha(), 0.2);
      EXPECT_TRUE(item(i)->alive);
    }
  }
}

TEST_F(MainMenuStateTest, AcceptDuringTheSlideStillLeavesOneSecondLater) {
  open();
  h->tap(FlxKey::ENTER);
  // Items that cannot be seen yet can still be accepted.
  EXPECT_EQ(item(0)->getAlpha(), 0);
  // The added frame is that of the tap itself.
  EXPECT_NEAR(framesUntilSwitch() + 1, 1 + 0.96 * 120, 1.5);
}

TEST_F(MainMenuStateTest, FadedItemsAreKilledAtTheEndOfTheirFade) {
  auto& m = open("none", {{"flashing", false}});
  h->stepSeconds(1.6);
  // Kept on the menu past its switch to see the fade end.
  m.optionShit[0] = "nothing";
  // The replaced name matches no screen, so accepting it runs the fades but asks for no switch.
  h->tap(FlxKey::ENTER);
  // Just past the 1.3 seconds of the fade, after which the three others are killed; the chosen
  // item stays alive.
  h->stepSeconds(1.35);
  EXPECT_TRUE(h->is<MainMenuState>());
  EXPECT_TRUE(item(0)->alive);
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(item(i)->alive) << i;
}

TEST_F(MainMenuStateTest, EachItemOpensItsScreen) {
  struct Case {
    int index;
    std::function<bool(Harness&)> opened;
    std::string logLine;  // empty: none
  };
  const std::vector<Case> cases = {
      {0, [](Harness& h) { return h.is<StoryMenuState>(); }, "Story Menu Selected"},
      {1, [](Harness& h) { return h.is<FreeplayState>(); }, "Freeplay Menu Selected"},
      {2, [](Harness& h) { return h.is<OptionsMenu>(); }, ""},
      {3, [](Harness& h) { return h.is<CreditsSubState>(); }, "Credits selected lol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    openScene();
    MainMenuState::curSelected = c.index;
    start("freeplay");
    h->tap(FlxKey::ENTER);
    // 150 frames, 1.25 s, cover the second before the switch and the switch itself.
    ASSERT_TRUE(h->stepUntil([&] { return c.opened(*h); }, 150));
    EXPECT_EQ(StateOrigin::stateFrom, "mainmenu");
    for (const char* line :
         {"Story Menu Selected", "Freeplay Menu Selected", "Credits selected lol"})
      EXPECT_EQ(h->traced(line), c.logLine == line) << line;
  }
}

TEST_F(MainMenuStateTest, OptionsReturnToTheMenuAsFromFreePlay) {
  openScene();
  MainMenuState::curSelected = 2;
  start();
  h->tap(FlxKey::ENTER);
  ASSERT_TRUE(h->stepUntil([&] { return h->is<OptionsMenu>(); }, 150));
  // The options screen names "freeplay" as the origin when it is left, so the menu takes the same
  // path as after free play.
  h->tap(FlxKey::ESCAPE);
  h->step();
  ASSERT_TRUE(h->is<MainMenuState>());
  EXPECT_TRUE(h->traced("Came from freeplay"));
  // The static selection survived the visit, so the options item is highlighted again.
  EXPECT_EQ(MainMenuState::curSelected, 2);
}

TEST_F(MainMenuStateTest, ControlDFlipsTheDebugTools) {
  open();
  // D without CONTROL has no effect.
  h->tap(FlxKey::D);
  EXPECT_FALSE(MainMenuState::debugTools);

  // Flipped once per press of D, however long it is held.
  h->press(FlxKey::CONTROL);
  h->press(FlxKey::D);
  // Held over three frames but flipped once: a flip on each frame would also end at true, which
  // the single confirm sound rules out.
  h->step(3);
  EXPECT_TRUE(MainMenuState::debugTools);
  EXPECT_TRUE(h->traced("debug tools: true"));
  EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 1);
  h->release(FlxKey::D);
  h->step();
  // CONTROL is still down from before, so each new press of D flips again.
  h->tap(FlxKey::D);
  EXPECT_FALSE(MainMenuState::debugTools);
  h->tap(FlxKey::D);
  EXPECT_TRUE(MainMenuState::debugTools);
  h->release(FlxKey::CONTROL);
  h->step();

  // CONTROL after D does nothing.
  h->press(FlxKey::D);
  h->step();
  // The flip hangs on the press of D while CONTROL is held; by now D is merely being held.
  h->press(FlxKey::CONTROL);
  h->step();
  EXPECT_TRUE(MainMenuState::debugTools);
  h->release(FlxKey::D);
  h->step();

  // Still works once an item was accepted.
  h->tap(FlxKey::ENTER);
  // CONTROL has been held since the last check, so this tap is a full shortcut. The lock of an
  // accepted item does not cover it.
  h->tap(FlxKey::D);
  EXPECT_FALSE(MainMenuState::debugTools);
  EXPECT_TRUE(h->traced("debug tools: false"));
}

TEST_F(MainMenuStateTest, MusicStartsWhenSilentAndFadesUpToEightTenths) {
  open();
  ASSERT_NE(FlxG::sound.music, nullptr);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_TRUE(FlxG::sound.music->looped);
  // New music starts at full volume; the climb concerns music that is already below 0.8.
  EXPECT_EQ(FlxG::sound.music->getVolume(), 1);

  // From 0.7 the volume rises a little each frame and stops once it has reached 0.8, so it may
  // overshoot, but by less than 0.01.
  FlxG::sound.music->setVolume(0.7);
  h->stepSeconds(0.21);
  EXPECT_GE(FlxG::sound.music->getVolume(), 0.8);
  EXPECT_LT(FlxG::sound.music->getVolume(), 0.81);

  // Entering again with the music playing leaves it running.
  h->stepSeconds(0.5);
  const double time = FlxG::sound.music->getTime();
  FlxG::switchState(std::make_shared<MainMenuState>());
  h->step();
  // A restarted track would have begun again near zero, behind the time noted before.
  EXPECT_GE(FlxG::sound.music->getTime(), time);
}

}  // namespace
