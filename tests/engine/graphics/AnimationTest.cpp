/*
 * Builds small atlases from lists of frame names and checks how animations are made from them and
 * played. A name's position in the list is its atlas index, and those indices are what an
 * animation's frame list holds. The tests call load() first, then add animations, then play and
 * step them by hand with update(), so timing is exact and needs no real clock. Two numbers must be
 * kept apart throughout: curFrame counts within the animation, frameIndex within the atlas.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"

using graphics_test::Scene;

namespace {

// Lays the frames side by side as 4 x 4 cells, so name i sits at x = 4 * i. The 256 pixel wide
// image from load() has room for 64 of them.
std::string atlasXml(const std::vector<std::string>& names) {
  std::string xml = "<TextureAtlas>";
  int x = 0;
  for (const auto& n : names) {
    xml += "<SubTexture name=\"" + n + "\" x=\"" + std::to_string(x) +
           "\" y=\"0\" width=\"4\" height=\"4\"/>";
    x += 4;
  }
  return xml + "</TextureAtlas>";
}

struct AnimFixture : ::testing::Test {
  Scene scene;
  graphics_test::AssetDir dir;
  FlxSprite sprite;
  // Call this before adding animations. The cache is reset first because atlases are remembered by
  // image, and each load uses the same file name: without the reset an earlier atlas could come
  // back in place of the new names.
  void load(const std::vector<std::string>& names) {
    FlxG::bitmap.reset();
    auto image = graphics_test::writeSolidPng(dir / "a.png", 256, 4);
    sprite.setFrames(FlxAtlasFrames::fromSparrow(image, atlasXml(names)));
  }
  // Gives an empty list for an unknown animation, so a failed lookup shows up as a mismatch and
  // not as a null dereference.
  std::vector<int> frames(const std::string& anim) {
    auto a = sprite.animation.getByName(anim);
    return a ? a->frames : std::vector<int>{};
  }
};

TEST_F(AnimFixture, PrefixFramesAreOrderedByTheirNumber) {
  load({"run0003", "run0001", "idle0000", "run0002", "run0010", "runner0000", "idle alt0003",
        "idle0001"});
  sprite.animation.addByPrefix("run", "run");
  // "runner0000" parses as no number (0) and keeps its atlas place first.
  EXPECT_EQ(frames("run"), (std::vector<int>{5, 1, 3, 0, 4}));
  sprite.animation.addByPrefix("idle", "idle");
  // "idle alt0003" has no number after the prefix: 0, in atlas order.
  EXPECT_EQ(frames("idle"), (std::vector<int>{2, 6, 7}));
  // When no frame matches, no animation is created, not even an empty one.
  sprite.animation.addByPrefix("none", "walk");
  EXPECT_FALSE(sprite.animation.exists("none"));
}

TEST_F(AnimFixture, PostfixFromTheFirstDot) {
  load({"hey0002.png", "hey0001.png", "hey0010.png"});
  // The numbers read are 2, 1 and 10 once the ending is cut off, so the atlas indices come out as
  // 1, 0, 2. Sorting is by value.
  sprite.animation.addByPrefix("hey", "hey");
  EXPECT_EQ(frames("hey"), (std::vector<int>{1, 0, 2}));
}

TEST_F(AnimFixture, IndicesPickNumberedFramesInTheGivenOrder) {
  load({"GF Dancing Beat0000", "GF Dancing Beat0001", "GF Dancing Beat0002",
        "GF Dancing Beat Hair0000", "GF Dancing Beat30"});
  // The requested order and repeats are kept. 30 finds the unpadded "Beat30" at index 4, 0 and 1
  // find the padded names, 7 has no frame and is skipped, and 1 appears twice. The "Hair" frame
  // must not be taken for number 0.
  sprite.animation.addByIndices("danceLeft", "GF Dancing Beat", {30, 0, 1, 7, 1}, "", 24, false);
  EXPECT_EQ(frames("danceLeft"), (std::vector<int>{4, 0, 1, 1}));
  auto a = sprite.animation.getByName("danceLeft");
  EXPECT_FALSE(a->looped);
  EXPECT_DOUBLE_EQ(a->delay(), 1.0 / 24);
  sprite.animation.addByIndices("nothing", "GF Dancing Beat", {9}, "");
  EXPECT_FALSE(sprite.animation.exists("nothing"));
}

TEST_F(AnimFixture, AddDropsIndicesPastTheFrameCount) {
  load({"a", "b", "c"});
  sprite.animation.add("x", {2, 5, 0});
  EXPECT_EQ(frames("x"), (std::vector<int>{2, 0}));
  // If no valid index is left, the animation isn't added at all.
  sprite.animation.add("y", {3, 4});
  EXPECT_FALSE(sprite.animation.exists("y"));
}

TEST_F(AnimFixture, TimingFinishesOneDelayAfterTheLastFrame) {
  load({"f0", "f1", "f2"});
  sprite.animation.add("once", {0, 1, 2}, 4, false);
  std::vector<std::string> finished;
  sprite.animation.finishCallback = [&](const std::string& n) { finished.push_back(n); };
  sprite.animation.play("once");
  auto& anim = *sprite.animation.curAnim;
  EXPECT_FALSE(anim.finished);
  // At 4 frames a second the delay is exactly 0.25, a value binary floats hold without error, so
  // the strict comparison can be tested.
  sprite.animation.update(0.25);  // not strictly past the delay yet
  EXPECT_EQ(anim.getCurFrame(), 0);
  sprite.animation.update(0.01);
  EXPECT_EQ(anim.getCurFrame(), 1);
  // The 0.01 left over from the last step carries on: 0.01 + 0.25 is past the delay again. If the
  // timer restarted from zero, this update would not move the frame.
  sprite.animation.update(0.25);
  EXPECT_EQ(anim.getCurFrame(), 2);
  EXPECT_TRUE(finished.empty());
  sprite.animation.update(0.25);
  EXPECT_EQ(anim.getCurFrame(), 2);
  EXPECT_TRUE(anim.finished);
  EXPECT_EQ(finished, std::vector<std::string>{"once"});
  EXPECT_EQ(sprite.animation.getFrameIndex(), 2);

  sprite.animation.add("loop", {0, 1}, 10, true);
  sprite.animation.play("loop");
  sprite.animation.update(0.35);  // three steps: 1, 0, 1
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 1);
  // The looping animation wrapped without calling finishCallback, so the one entry is still from
  // "once".
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimFixture, ReversedNonLoopingRunsDownToTheFirstFrame) {
  load({"f0", "f1", "f2"});
  sprite.animation.add("back", {0, 1, 2}, 10, false);
  sprite.animation.play("back", false, true);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 2);
  // Two delays lead from 2 down to 0 and a third finishes the animation. The time left after that
  // must not push it below frame 0.
  sprite.animation.update(0.45);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 0);
  EXPECT_TRUE(sprite.animation.curAnim->finished);
  EXPECT_EQ(sprite.animation.getFrameIndex(), 0);
}

TEST_F(AnimFixture, PlayRules) {
  load({"f0", "f1", "f2", "g0"});
  sprite.animation.add("a", {0, 1, 2}, 10, true);
  sprite.animation.add("b", {3}, 10, false);
  sprite.animation.play("a");
  // 0.15 is one delay of 0.1 and a half, so the animation is in the middle of its run at frame 1,
  // and a restart would be visible.
  sprite.animation.update(0.15);
  ASSERT_EQ(sprite.animation.curAnim->getCurFrame(), 1);
  // The same running animation is not restarted...
  sprite.animation.play("a");
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 1);
  // ...unless forced.
  sprite.animation.play("a", true);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 0);
  // A start frame is clamped; reversed counts from the end.
  sprite.animation.play("a", true, false, 9);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 2);
  sprite.animation.play("a", true, true, 0);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 2);

  // Keeps the old animation alive and reachable after play() has moved curAnim on to another one.
  auto a = sprite.animation.curAnim;
  sprite.animation.play("b");
  // Switching stops the animation left behind, even a looping one that would never finish by
  // itself.
  EXPECT_TRUE(a->finished);
  EXPECT_TRUE(a->paused);
  EXPECT_EQ(sprite.animation.name(), "b");
  // An animation of one frame still has to wait out its delay before it counts as finished.
  sprite.animation.update(0.2);
  ASSERT_TRUE(sprite.animation.finished());
  // A finished non-looping animation restarts on play.
  sprite.animation.play("b");
  EXPECT_FALSE(sprite.animation.finished());

  // Unknown names change nothing.
  sprite.animation.play("nope");
  EXPECT_EQ(sprite.animation.name(), "b");
  sprite.animation.play("");
  EXPECT_FALSE(sprite.animation.curAnim);
  // With no current animation, finished() answers true, so code waiting for an end doesn't hang.
  EXPECT_TRUE(sprite.animation.finished());
}

TEST_F(AnimFixture, FramesCallbacksAndSwappedLists) {
  load({"l0", "l1", "r0", "r1"});
  sprite.animation.add("singLEFT", {0, 1}, 24, false);
  sprite.animation.add("singRIGHT", {2, 3}, 24, false);
  // Swapping the lists in place changes the stored animations themselves. "singLEFT" keeps its
  // name but now holds atlas frames 2 and 3.
  std::swap(sprite.animation.getByName("singLEFT")->frames,
            sprite.animation.getByName("singRIGHT")->frames);
  std::vector<std::tuple<std::string, int, int>> calls;
  sprite.animation.callback = [&](const std::string& n, int f, int i) {
    calls.emplace_back(n, f, i);
  };
  sprite.animation.play("singLEFT");
  EXPECT_EQ(sprite.animation.getFrameName(), "r0");
  // 7 is clamped to the last frame, 1, which is atlas frame 3. The callback gets both numbers,
  // hence the (name, 1, 3) expected below.
  sprite.animation.curAnim->setCurFrame(7);
  EXPECT_EQ(sprite.animation.curAnim->getCurFrame(), 1);
  EXPECT_EQ(sprite.animation.getFrameName(), "r1");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_tuple(std::string("singLEFT"), 1, 3));
  // The atlas has four frames, and 5 modulo 4 is 1.
  sprite.animation.setFrameIndex(5);  // modulo the frame count
  EXPECT_EQ(sprite.animation.getFrameIndex(), 1);
  // A later frame change touches frameWidth only, not the hitbox.
  EXPECT_EQ(sprite.frameWidth, 4);
}

TEST_F(AnimFixture, ReaddingReplacesButTheRunningOneGoesOn) {
  load({"a0", "a1", "b0"});
  sprite.animation.add("x", {0, 1}, 10);
  sprite.animation.play("x");
  auto old = sprite.animation.curAnim;
  sprite.animation.add("x", {2}, 10);
  EXPECT_EQ(sprite.animation.curAnim, old);
  EXPECT_EQ(sprite.animation.getByName("x")->frames, std::vector<int>{2});
  // The name is the same, but the stored animation is now a different object, so play() switches
  // to it without being forced.
  sprite.animation.play("x");
  EXPECT_NE(sprite.animation.curAnim, old);
}

TEST(FrameNumbers, HaxeParseIntRules) {
  using C = FlxAnimationController;
  EXPECT_EQ(C::parseFrameNumber("0012"), 12);
  EXPECT_EQ(C::parseFrameNumber("12abc"), 12);
  EXPECT_EQ(C::parseFrameNumber("-3"), -3);
  EXPECT_EQ(C::parseFrameNumber("0x1A"), 26);
  // A result without a value means no number was found, which differs from a parsed 0. Building by
  // prefix then sorts such a frame as 0.
  EXPECT_FALSE(C::parseFrameNumber(" alt0003"));
  EXPECT_FALSE(C::parseFrameNumber(""));
}

}  // namespace
