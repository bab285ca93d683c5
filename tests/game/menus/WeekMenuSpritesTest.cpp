/*
 * Checks the two kinds of sprite the week menu draws: the week titles that slide between slots and
 * blink when chosen, and the character portraits that change with the week. Each test calls open()
 * to build a scene from a given save, attaches a sprite to the running state with shown(), then
 * advances the harness by whole updates and reads the sprite's public fields. The order matters,
 * because shown() reaches the current state through the scene that open() made. Expected positions
 * and colours depend on the number of updates, so step counts are part of each assertion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "core/FlxG.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kCyan = 0x33FFFF;

class WeekMenuSpritesTest : public menu_test::MenuTest {
 protected:
  void open(Json save = Json::object()) {
    openScene(std::move(save));
    scene->harness.start<FlxState>();
    scene->harness.step();
  }
  // Returns the same pointer it attached, so a test can create a sprite, add it and keep a handle
  // to it in one expression.
  template <typename T>
  std::shared_ptr<T> shown(std::shared_ptr<T> sprite) {
    scene->harness.current<FlxState>().add(sprite);
    return sprite;
  }
};

TEST_F(WeekMenuSpritesTest, WeekTitleShowsItsImageAndGlidesToItsSlot) {
  open();
  auto item = shown(std::make_shared<MenuItem>(10, 100, 3));
  EXPECT_EQ(item->fakeFramerate, 12);
  ASSERT_NE(item->week->getGraphic(), nullptr);
  EXPECT_NE(item->week->getGraphic()->key().find("storymenu/week3.png"), std::string::npos);
  EXPECT_DOUBLE_EQ(item->week->x, 10);
  EXPECT_DOUBLE_EQ(item->week->y, 100);

  // Each update covers a fixed share of the distance left, so the title nears its slot without a
  // last exact step. After 600 updates the rest of the 380 pixels from 100 to 480 is far below the
  // tolerance.
  scene->harness.step(600);
  EXPECT_NEAR(item->y, 480, 1e-6);
  EXPECT_DOUBLE_EQ(item->x, 10);
  EXPECT_NEAR(item->week->y, 480, 1e-6);

  // 0.085 of the way per update at a cap of 120.
  item->targetY = 1;
  scene->harness.step();
  EXPECT_NEAR(item->y, 480 + 120 * 0.085, 1e-9);
}

// One unit of targetY is 120 pixels, so -1 aims at 360. The title starts in the slot for 0, and a
// single update at a cap of 60 moves it 20.4 pixels to 459.6. The share is twice that at 120,
// which keeps the speed per second about the same.
TEST_F(WeekMenuSpritesTest, GlideShareFollowsTheSavedCap) {
  open({{"fpsCap", 60}});
  auto item = shown(std::make_shared<MenuItem>(0, 480, 0));
  item->targetY = -1;
  scene->harness.step();
  EXPECT_NEAR(item->y, 480 - 120 * 0.17, 1e-9);
}

TEST_F(WeekMenuSpritesTest, ChosenWeekBlinksCyanOrTurnsCyanForGood) {
  for (bool flashing : {true, false}) {
    SCOPED_TRACE(flashing ? "flashing lights" : "no flashing lights");
    open({{"flashing", flashing}});
    auto item = shown(std::make_shared<MenuItem>(0, 0, 1));
    // These updates pass before the flash begins and show that the counter stays at 0 until
    // startFlashing().
    scene->harness.step(3);
    EXPECT_EQ(item->week->getColor(), kWhite);
    EXPECT_EQ(item->flashingInt, 0);
    item->startFlashing();
    // A second start must neither restart the count nor make it run twice as fast: the loop
    // expects exactly one more per update.
    item->startFlashing();
    for (int n = 1; n <= 30; ++n) {
      scene->harness.step();
      ASSERT_EQ(item->flashingInt, n);
      // With flashing on, updates 1 to 5 are white, 6 to 11 cyan, 12 to 17 white, and so on in
      // blocks of six. With it off, the title turns cyan at update 6 and stays so.
      bool cyan = flashing ? n % 12 >= 6 : n >= 6;
      EXPECT_EQ(item->week->getColor(), cyan ? kCyan : kWhite) << "update " << n;
    }
  }
}

TEST_F(WeekMenuSpritesTest, PortraitSettingsAndMirroring) {
  open();
  EXPECT_EQ(MenuCharacter::settings.size(), 6u);
  const auto& blaze = MenuCharacter::settings.at("blaze");
  EXPECT_EQ(blaze.x, 20);
  EXPECT_EQ(blaze.y, -20);
  EXPECT_EQ(blaze.scale, 1.0);
  EXPECT_TRUE(blaze.flipped);
  EXPECT_EQ(MenuCharacter::settings.at("dad").y, 130);
  EXPECT_EQ(MenuCharacter::settings.at("idol").x, -40);

  struct Portrait {
    std::string id;
    std::string prefix;
  };
  const std::vector<Portrait> portraits = {{"dad", "Week 1"},
                                           {"eerie", "Week 2"},
                                           {"blaze", "Week 3"},
                                           {"mom", "week 4"},
                                           {"parents-christmas", "week 5"},
                                           {"idol", "IDOL idle Black Lines"}};
  // One portrait goes through the whole list, so a flip left over from "blaze" would show up on
  // "mom".
  for (bool ownFlip : {false, true}) {
    auto portrait = shown(std::make_shared<MenuCharacter>(550, 260, 0.25, ownFlip));
    EXPECT_TRUE(portrait->visible);
    EXPECT_TRUE(portrait->antialiasing);
    EXPECT_DOUBLE_EQ(portrait->x, 550);
    EXPECT_EQ(portrait->animation.curAnim, nullptr);
    for (const auto& p : portraits) {
      SCOPED_TRACE(p.id);
      portrait->setCharacter(p.id);
      EXPECT_TRUE(portrait->visible);
      ASSERT_NE(portrait->animation.curAnim, nullptr);
      EXPECT_EQ(portrait->animation.curAnim->name, p.id);
      EXPECT_EQ(portrait->animation.curAnim->getFrameRate(), 24);
      EXPECT_TRUE(portrait->animation.curAnim->looped);
      int frame = portrait->animation.curAnim->frames.at(0);
      EXPECT_EQ(portrait->getFrames()->frames[frame].name.rfind(p.prefix, 0), 0u);
      // The two flips cancel out: a portrait built with its own flip shows "blaze" unflipped and
      // the others mirrored.
      EXPECT_EQ(portrait->flipX, ownFlip != (p.id == "blaze"));
    }
  }
}

TEST_F(WeekMenuSpritesTest, EmptyIdHidesThePortraitUntilTheNextOne) {
  open();
  auto portrait = shown(std::make_shared<MenuCharacter>(550, 260, 0.25, false));
  portrait->setCharacter("blaze");
  portrait->setCharacter("");
  EXPECT_FALSE(portrait->visible);
  // Hiding leaves the last animation and its flip in place, so visible is the field that tells
  // whether a portrait is shown.
  EXPECT_EQ(portrait->animation.name(), "blaze");
  EXPECT_TRUE(portrait->flipX);
  portrait->setCharacter("mom");
  EXPECT_TRUE(portrait->visible);
  EXPECT_EQ(portrait->animation.name(), "mom");
  EXPECT_FALSE(portrait->flipX);
  // An id without a portrait shows nothing rather than a wrong face.
  portrait->setCharacter("nobody");
  EXPECT_FALSE(portrait->visible);
  EXPECT_TRUE(scene->harness.traced("no week-menu portrait for \"nobody\""));
}

}  // namespace
