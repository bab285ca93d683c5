/*
 * Checks the eight receptors, four lanes on each of two sides, for position, fade-in and
 * animations. The first test runs once per Style, a mix of note style, scroll direction and story
 * mode; the second walks a table of animations for both note styles. The note style is part of the
 * chart and is set before the host takes its copy of the Song, while story mode and scroll
 * direction are set between building the host and start().
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/FlxG.h"
#include "display/FlxAnimation.h"

using play_test::chart;
using play_test::PlayHost;

namespace {

struct Style {
  const char* noteStyle;
  bool downscroll;
  bool storyMode;
};

class Receptors : public ::testing::TestWithParam<Style> {};

TEST_P(Receptors, PlacedByLaneAndSideAndDroppedInOutsideStoryMode) {
  const Style style = GetParam();
  Song song = chart(100, {});
  song.data["noteStyle"] = style.noteStyle;
  PlayHost host(song);
  PlayState::isStoryMode = style.storyMode;
  FlxG::save.data["downscroll"] = style.downscroll;
  host.start();

  // The resting height in downscroll is 720 - 165 = 555.
  const double finalY = style.downscroll ? 720 - 165 : 50;
  const bool pixel = std::string(style.noteStyle) == "pixel";
  auto& all = *PlayState::strumLineNotes;
  ASSERT_EQ(all.length(), 8);
  for (int i = 0; i < 8; ++i) {
    const FlxSprite& arrow = *all.members[static_cast<std::size_t>(i)];
    // The opponent's four lanes come first, then the player's: i = 6 is lane 2 of side 1, at x =
    // 50 + 224 + 640 = 914.
    const int lane = i % 4, side = i / 4;
    SCOPED_TRACE(i);
    EXPECT_EQ(arrow.ID, lane);
    EXPECT_DOUBLE_EQ(arrow.x, 50 + 112 * lane + 640 * side);
    EXPECT_EQ(arrow.scrollFactor, FlxPoint(0, 0));
    EXPECT_EQ(arrow.antialiasing, !pixel);
    EXPECT_DOUBLE_EQ(arrow.width, pixel ? 102 : 112);
    EXPECT_EQ(arrow.animation.name(), "static");
    // Compares pointers: the side groups share the very sprites of strumLineNotes, so a change
    // through one group shows in the other.
    EXPECT_EQ((side == 0 ? PlayState::cpuStrums : PlayState::playerStrums)
                  ->members[static_cast<std::size_t>(lane)],
              all.members[static_cast<std::size_t>(i)]);
    if (style.storyMode) {
      EXPECT_DOUBLE_EQ(arrow.y, finalY);
      EXPECT_DOUBLE_EQ(arrow.getAlpha(), 1);
    } else {
      // Outside story mode a receptor starts 10 pixels above its place and fully transparent, then
      // drops and fades in.
      EXPECT_DOUBLE_EQ(arrow.y, finalY - 10);
      EXPECT_DOUBLE_EQ(arrow.getAlpha(), 0);
    }
  }
  // Lane n of both sides starts at 0.5 + 0.2 n seconds and takes one second.
  host.h.stepSeconds(0.5 + 0.2 * 1 + 0.05);
  // Taken from different sides, index 4 being the player's lane 0 and index 3 the opponent's lane
  // 3, as both sides keep the same timing.
  const FlxSprite& lane0 = *all.members[4];
  const FlxSprite& lane3 = *all.members[3];
  if (!style.storyMode) {
    EXPECT_GT(lane0.getAlpha(), 0);
    EXPECT_DOUBLE_EQ(lane3.getAlpha(), 0);
  }
  // Brings the total to 2.1 s, when lane 3, the last to start, has had its full second.
  host.h.stepSeconds(2.1 - 0.75);
  for (const auto& arrow : all.members) {
    EXPECT_DOUBLE_EQ(arrow->y, finalY);
    EXPECT_DOUBLE_EQ(arrow->getAlpha(), 1);
  }
}

// The empty note style stands for a chart that names none and must give the normal receptors.
INSTANTIATE_TEST_SUITE_P(Styles, Receptors,
                         ::testing::Values(Style{"normal", false, false}, Style{"", true, false},
                                           Style{"pixel", false, false}, Style{"pixel", true, true},
                                           Style{"normal", false, true}));

TEST(ReceptorAnimations, RatesAndLoopingByStyle) {
  struct Expect {
    const char* name;
    double normalFps;
    double pixelFps;
    bool looped;
  };
  const Expect table[] = {{"static", 30, 30, true},
                          {"pressed", 24, 12, false},
                          {"confirm", 24, 24, false},
                          {"green", 30, 30, true},
                          {"blue", 30, 30, true}};
  for (const char* noteStyle : {"normal", "pixel"}) {
    Song song = chart(100, {});
    song.data["noteStyle"] = noteStyle;
    PlayHost host(song);
    host.start();
    const bool pixel = std::string(noteStyle) == "pixel";
    for (int lane = 0; lane < 4; ++lane) {
      const auto& arrow = *PlayState::playerStrums->members[static_cast<std::size_t>(lane)];
      for (const auto& e : table) {
        auto anim = arrow.animation.getByName(e.name);
        // Stops the test here if the animation is absent, since the next checks dereference it.
        ASSERT_TRUE(anim) << noteStyle << " " << e.name;
        double fps = pixel ? e.pixelFps : e.normalFps;
        // The one exception to the table: in pixel style lane 2 confirms at 12 frames a second,
        // the other lanes at 24.
        if (pixel && lane == 2 && std::string(e.name) == "confirm") fps = 12;
        EXPECT_DOUBLE_EQ(anim->getFrameRate(), fps) << noteStyle << " " << lane << e.name;
        EXPECT_EQ(anim->looped, e.looped) << noteStyle << " " << e.name;
      }
      if (pixel) {
        // Pixel frames are numbered in rows of four, one column per lane: lane 3 has static frame
        // 3 and confirm frames 15 and 19.
        EXPECT_EQ(arrow.animation.getByName("static")->frames, std::vector<int>{lane});
        EXPECT_EQ(arrow.animation.getByName("confirm")->frames,
                  (std::vector<int>{12 + lane, 16 + lane}));
        EXPECT_TRUE(arrow.animation.exists("purplel"));
      } else {
        EXPECT_TRUE(arrow.animation.exists("purple"));
      }
    }
  }
}

}  // namespace
