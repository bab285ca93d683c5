/*
 * Checks the health bar icons: which cells of the sheet an id shows, how they are mirrored and
 * smoothed, and how an icon follows another sprite. A table gives the cells per id and is run for
 * both sides. The remaining tests cover ids without an icon, changing the animation on a live
 * icon, and the position that update takes from the tracker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "characters/HealthIcon.h"

namespace {

using character_test::CharacterScene;

struct IconCase {
  std::string id;
  // Cell numbers in the sheet, the normal face first and the losing face second. A single entry
  // means the same face serves for both.
  std::vector<int> cells;
  bool smooth;
};

// The pixel icons bf-pixel, idol and wraith name one cell twice, while the gf rows have a one-cell
// list. Smoothing goes by id and not by cell: gf and gf-pixel share cell 16 but differ in it.
const std::vector<IconCase> kIcons = {
    {"bf", {0, 1}, true},
    {"bf-car", {0, 1}, true},
    {"bf-christmas", {0, 1}, true},
    {"bf-pixel", {21, 21}, false},
    {"eerie", {2, 3}, true},
    {"blaze", {4, 5}, true},
    {"mom", {6, 7}, true},
    {"mom-car", {6, 7}, true},
    {"soldier", {8, 9}, true},
    {"face", {10, 11}, true},
    {"dad", {12, 13}, true},
    {"idol", {22, 22}, false},
    {"idol-angry", {22, 22}, false},
    {"wraith", {23, 23}, false},
    {"bf-old", {14, 15}, true},
    {"gf", {16}, true},
    {"gf-christmas", {16}, true},
    {"gf-pixel", {16}, false},
    {"parents-christmas", {17, 18}, true},
    {"parents-creepy", {17, 18}, true},
    {"monster", {19, 20}, true},
    {"monster-christmas", {19, 20}, true},
};

class HealthIconTest : public ::testing::Test {
 protected:
  CharacterScene scene;
};

TEST_F(HealthIconTest, EveryIdShowsItsCellsWithItsSmoothing) {
  for (bool player : {false, true}) {
    for (const IconCase& c : kIcons) {
      HealthIcon icon(c.id, player);
      ASSERT_TRUE(icon.animation.curAnim) << c.id;
      const auto& anim = *icon.animation.curAnim;
      EXPECT_EQ(anim.name, c.id);
      EXPECT_EQ(anim.frames, c.cells) << c.id;
      // A rate of 0 keeps the icon on its cell until other code picks a frame.
      EXPECT_EQ(anim.getFrameRate(), 0);
      EXPECT_FALSE(anim.looped);
      // The player's side is mirrored through the animation's flip.
      EXPECT_EQ(anim.flipX, player) << c.id;
      EXPECT_FALSE(anim.flipY);
      EXPECT_EQ(icon.animation.getFrameIndex(), c.cells.front()) << c.id;
      EXPECT_EQ(icon.antialiasing, c.smooth) << c.id;
      EXPECT_EQ(icon.scrollFactor.x, 0);
      EXPECT_EQ(icon.scrollFactor.y, 0);
      EXPECT_EQ(icon.frameWidth, 150);
      EXPECT_EQ(icon.frameHeight, 150);
      // The losing face; a one-face icon holds on its only cell.
      icon.animation.curAnim->setCurFrame(1);
      EXPECT_EQ(icon.animation.getFrameIndex(), c.cells.back()) << c.id;
      // It never moves on by itself.
      icon.update(1.0);
      EXPECT_EQ(icon.animation.getFrameIndex(), c.cells.back()) << c.id;
    }
  }
}

TEST_F(HealthIconTest, AbsentAndUnknownIds) {
  HealthIcon fallback;
  EXPECT_EQ(fallback.animation.name(), "bf");
  for (const char* id : {"gf-car", "bf-pixel-dead", "nobody"}) {
    HealthIcon icon(id);
    EXPECT_EQ(icon.animation.curAnim, nullptr) << id;
    ASSERT_NE(icon.getFrame(), nullptr);
    // With no animation for the id, the sprite stays on the first frame of the sheet.
    EXPECT_EQ(icon.getFrame(), &icon.getFrames()->frames[0]) << id;
    icon.update(0.1);
  }
}

TEST_F(HealthIconTest, SwitchingIdsKeepsMirroringAndSmoothing) {
  HealthIcon icon("bf-pixel", true);
  // An icon holds the animations of other ids too. Playing dad changes the cell to 12, but
  // smoothing stays as bf-pixel set it at construction.
  icon.animation.play("dad");
  EXPECT_EQ(icon.animation.getFrameIndex(), 12);
  EXPECT_TRUE(icon.animation.curAnim->flipX);
  EXPECT_FALSE(icon.antialiasing);
}

TEST_F(HealthIconTest, FollowsItsTrackerWhileSet) {
  HealthIcon icon("dad");
  icon.setPosition(5, 7);
  icon.update(0.01);
  EXPECT_EQ(icon.x, 5);
  EXPECT_EQ(icon.y, 7);
  auto tracker = std::make_shared<FlxSprite>(100, 200);
  tracker->makeGraphic(40, 10);
  icon.sprTracker = tracker;
  icon.update(0.01);
  // The icon sits 10 to the right of the tracker and 30 above its top: 100 + 40 + 10 = 150 and 200
  // - 30 = 170.
  EXPECT_EQ(icon.x, 150);
  EXPECT_EQ(icon.y, 170);
  // Width and position are read again on each update: 100 + 90 + 10 = 200 and 300 - 30 = 270.
  tracker->width = 90;
  tracker->y = 300;
  icon.update(0.01);
  EXPECT_EQ(icon.x, 200);
  EXPECT_EQ(icon.y, 270);
  // A tracker that is gone is no longer followed.
  tracker.reset();
  icon.setPosition(1, 2);
  icon.update(0.01);
  EXPECT_EQ(icon.x, 1);
  EXPECT_EQ(icon.y, 2);
}

}  // namespace
