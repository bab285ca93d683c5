// The generated asset tree holds every frame the character table, the icon
// table and the background actors ask for.
#include <gtest/gtest.h>

#include <string>

#include "TestName.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Character.h"
#include "characters/CharacterTable.h"
#include "characters/HealthIcon.h"
#include "harness/Harness.h"

namespace {

// Starts a game on the generated files; the week libraries are loaded first because the dancer's
// and the girls' images live in week4 and week6.
class BuiltTree {
 public:
  Harness harness;
  BuiltTree() {
    harness.loadLibraries({"default", "week4", "week6"});
    harness.start<FlxState>();
    harness.step();
  }
};

class CharacterAtlases : public ::testing::TestWithParam<std::string> {
 protected:
  BuiltTree tree;
};

TEST_P(CharacterAtlases, HoldEveryAnimationOfTheId) {
  // The ids come from characterTable() itself, so the lookup result is used without a null check.
  const CharacterEntry& entry = *findCharacterEntry(GetParam());
  Character c(0, 0, entry.id);
  ASSERT_TRUE(c.visible) << entry.atlasKey;
  for (const auto& a : entry.animations) {
    auto anim = c.animation.getByName(a.name);
    ASSERT_TRUE(anim) << a.name << " (" << a.prefix << ")";
    // An animation without indices plays its whole prefix, whose length the table does not give,
    // so one frame is enough. With indices the count must match exactly, or some listed frame was
    // not found.
    if (a.indices.empty())
      EXPECT_GE(anim->numFrames(), 1) << a.name;
    else
      EXPECT_EQ(anim->numFrames(), static_cast<int>(a.indices.size())) << a.name;
  }
  // Its construction dances, and it has no idle.
  for (const auto& trace : tree.harness.traces())
    if (entry.id != "bf-pixel-dead" ||
        trace.find("No animation called \"idle\"") == std::string::npos)
      ADD_FAILURE() << trace;
}

// The lambda is called on the spot to turn the table into a list of ids, giving one test per
// character. The name function is needed because GoogleTest accepts only letters, digits and
// underscores, and ids such as bf-pixel-dead have hyphens.
INSTANTIATE_TEST_SUITE_P(AllIds, CharacterAtlases, ::testing::ValuesIn([] {
                           std::vector<std::string> ids;
                           for (const auto& e : characterTable()) ids.push_back(e.id);
                           return ids;
                         }()),
                         [](const auto& info) { return testing_support::testName(info.param); });

TEST(BuiltIconsAndActors, EveryIconCellAndEveryDanceFrameIsThere) {
  BuiltTree tree;
  HealthIcon icon("wraith");
  EXPECT_GE(icon.numFrames(), 24);
  // Index 23 is the last of the grid's 6 x 4 cells, so this icon fails first if the grid is cut
  // short.
  EXPECT_EQ(icon.animation.getFrameIndex(), 23);

  BackgroundDancer dancer(0, 0);
  EXPECT_EQ(dancer.animation.getByName("danceLeft")->numFrames(), 15);
  EXPECT_EQ(dancer.animation.getByName("danceRight")->numFrames(), 15);
  BackgroundGirls girls(0, 0);
  // The left move takes frames 0 to 13 and the right one 15 to 29, hence 14 against 15.
  EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14);
  EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15);
  // Scaring swaps in the other prefix, so the counts are checked again on those frames.
  girls.getScared();
  EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14);
  EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15);
  for (const auto& trace : tree.harness.traces()) ADD_FAILURE() << trace;
}

}  // namespace
