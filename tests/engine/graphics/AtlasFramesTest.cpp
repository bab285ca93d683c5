/*
 * Parses Sparrow XML and sprite sheet text into atlas frames, then draws sprites with them and
 * checks the recorded quads. Parsed atlases are remembered by image, so a test that parses the
 * same image again with other text must call FlxG::bitmap.reset() in between. Two kinds of bad
 * input are told apart: text that can't be read gives no atlas, while a number out of range costs
 * only its own frame and leaves a trace.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"

using graphics_test::onlyQuad;
using graphics_test::Scene;

namespace {

// One entry for each special case: a trimmed frame, a rotated one, a second use of a name, and one
// that sticks out of the 128 x 128 image. Several tests depend on these exact numbers.
const char* kSparrow = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="idle0000" x="10" y="20" width="30" height="40" frameX="-5" frameY="-6" frameWidth="50" frameHeight="60"/>
  <SubTexture name="rot0000" x="50" y="0" width="20" height="10" rotated="true"/>
  <SubTexture name="idle0000" x="0" y="0" width="1" height="1"/>
  <SubTexture name="edge" x="120" y="120" width="20" height="20"/>
</TextureAtlas>)";

// Members are initialised in the order they are declared, so dir must stay above image, whose
// initialiser writes into it.
struct AtlasFixture : ::testing::Test {
  Scene scene;
  graphics_test::AssetDir dir;
  std::string image = graphics_test::writeSolidPng(dir / "atlas.png", 128, 128);
};

TEST_F(AtlasFixture, SparrowTrimmedRotatedDuplicateAndClampedFrames) {
  auto atlas = FlxAtlasFrames::fromSparrow(image, kSparrow);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->numFrames(), 3);  // the duplicate name is dropped
  const FlxFrame* idle = atlas->getByName("idle0000");
  ASSERT_TRUE(idle);
  // The first "idle0000" wins. The later 1 x 1 entry with the same name would show here if it
  // replaced it.
  EXPECT_EQ(idle->frame, FlxRect(10, 20, 30, 40));
  EXPECT_EQ(idle->sourceSize, FlxPoint(50, 60));
  // frameX and frameY are negative in the file and turn into a positive offset: -5 and -6 mean the
  // region starts 5 right and 6 down inside the 50 x 60 box.
  EXPECT_EQ(idle->offset, FlxPoint(5, 6));
  const FlxFrame* rot = atlas->getByName("rot0000");
  EXPECT_EQ(rot->angle, FlxFrameAngle::ANGLE_NEG_90);
  // The region is stored as 20 x 10. Turned back upright it is 10 wide and 20 high, so the sides
  // swap.
  EXPECT_EQ(rot->sourceSize, FlxPoint(10, 20));
  // 120 + 20 runs past the edge at 128, so only 8 pixels are left in each direction.
  EXPECT_EQ(atlas->getByName("edge")->frame, FlxRect(120, 120, 8, 8));
}

TEST_F(AtlasFixture, TrimmedFrameDrawsInsideItsSourceBox) {
  auto sprite = std::make_shared<FlxSprite>(100, 100);
  sprite->setFrames(FlxAtlasFrames::fromSparrow(image, kSparrow));
  EXPECT_EQ(sprite->frameWidth, 50);
  // Sizes come from the untrimmed box, not from the 30 x 40 region, so animations with different
  // trims don't jump about.
  EXPECT_EQ(sprite->width, 50);
  scene.state().add(sprite);
  auto q = onlyQuad(scene.frame(), image);
  // Sprite position plus trim offset: 100 + 5 and 100 + 6. The 30 x 40 region then ends at 135 and
  // 146.
  EXPECT_DOUBLE_EQ(q.left(), 105);
  EXPECT_DOUBLE_EQ(q.top(), 106);
  EXPECT_DOUBLE_EQ(q.right(), 135);
  EXPECT_DOUBLE_EQ(q.bottom(), 146);
  EXPECT_EQ(FlxRect(q.srcX, q.srcY, q.srcWidth, q.srcHeight), FlxRect(10, 20, 30, 40));
  // Flipped, the trim mirrors inside the 50 x 60 box.
  sprite->flipX = true;
  q = onlyQuad(scene.frame(), image);
  // The region covers 5 to 35 of the box's 50 columns. Mirrored, it starts at 50 - 35 = 15, so at
  // 115 on screen.
  EXPECT_DOUBLE_EQ(q.left(), 100 + 50 - 35);
}

TEST_F(AtlasFixture, RotatedFrameIsTurnedBack) {
  auto sprite = std::make_shared<FlxSprite>();
  sprite->setFrames(FlxAtlasFrames::fromSparrow(image, kSparrow));
  sprite->animation.setFrameName("rot0000");
  scene.state().add(sprite);
  auto q = onlyQuad(scene.frame(), image);
  EXPECT_DOUBLE_EQ(q.width(), 10);
  EXPECT_DOUBLE_EQ(q.height(), 20);
  // Region point (u, v) shows at (v, regionWidth - u): the region's
  // top-right corner (70, 0) is the frame's top-left.
  for (int k = 0; k < 4; ++k) {
    // Corners are found by position, so the test doesn't depend on the order in which the renderer
    // lists them.
    if (q.cornerX[k] == q.left() && q.cornerY[k] == q.top()) {
      EXPECT_DOUBLE_EQ(q.cornerU[k], 70);
      EXPECT_DOUBLE_EQ(q.cornerV[k], 0);
    }
    if (q.cornerX[k] == q.right() && q.cornerY[k] == q.bottom()) {
      // The frame's bottom right is 20 down and 10 across. By the rule above that is u = 70 - 20 =
      // 50 and v = 10.
      EXPECT_DOUBLE_EQ(q.cornerU[k], 50);
      EXPECT_DOUBLE_EQ(q.cornerV[k], 10);
    }
  }
}

// Texture coordinates are single-precision floats.
void expectSource(const vexa::render::RecordedQuad& q, const FlxRect& expected) {
  EXPECT_NEAR(q.srcX, expected.x, 1e-3);
  EXPECT_NEAR(q.srcY, expected.y, 1e-3);
  EXPECT_NEAR(q.srcWidth, expected.width, 1e-3);
  EXPECT_NEAR(q.srcHeight, expected.height, 1e-3);
}

TEST_F(AtlasFixture, ClipRectWorksInTheSourceBoxOfTrimmedAndRotatedFrames) {
  auto sprite = std::make_shared<FlxSprite>();
  sprite->setFrames(FlxAtlasFrames::fromSparrow(image, kSparrow));
  scene.state().add(sprite);
  // Trimmed: the region starts 6 rows down the 60-row box.
  sprite->clipRect = FlxRect(0, 0, 50, 20);
  auto q = onlyQuad(scene.frame(), image);
  // The clip asks for rows 0 to 20, but the first 6 are trimmed away and have no pixels. Drawing
  // starts at 6, and 20 - 6 = 14 rows of the region remain.
  EXPECT_DOUBLE_EQ(q.top(), 6);
  EXPECT_DOUBLE_EQ(q.bottom(), 20);
  expectSource(q, FlxRect(10, 20, 30, 14));
  // Rotated: the top half of the 10 x 20 box is the region's right half.
  sprite->animation.setFrameName("rot0000");
  sprite->clipRect = FlxRect(0, 0, 10, 10);
  q = onlyQuad(scene.frame(), image);
  EXPECT_DOUBLE_EQ(q.height(), 10);
  // Going down the upright frame means going left in the region. Rows 0 to 10 are columns 10 to 20
  // of it, which is x from 60 to 70 in the image.
  expectSource(q, FlxRect(60, 0, 10, 10));
}

TEST_F(AtlasFixture, SecondParseOfTheSameImageReturnsTheFirst) {
  auto first = FlxAtlasFrames::fromSparrow(image, kSparrow);
  auto second = FlxAtlasFrames::fromSparrow(
      image,
      R"(<TextureAtlas><SubTexture name="other" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
  EXPECT_EQ(first, second);
  // The second text was not used at all: the atlas is looked up by image before its description
  // matters.
  EXPECT_FALSE(second->getByName("other"));
}

TEST_F(AtlasFixture, DescriptionFromAFile) {
  graphics_test::writeText(dir / "atlas.xml", kSparrow);
  // The same argument takes either XML text or the id of a description file.
  auto atlas = FlxAtlasFrames::fromSparrow(image, "atlas.xml");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->numFrames(), 3);
}

TEST_F(AtlasFixture, BrokenDescriptionsGiveNoAtlasAndNoCrash) {
  // The second entry gives frameX without the three fields that go with it. The third has a word
  // where a number belongs.
  const char* broken[] = {
      "<TextureAtlas><SubTexture name=\"a\" x=\"0\"",  // truncated
      R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="4" height="4" frameX="1"/></TextureAtlas>)",
      R"(<TextureAtlas><SubTexture name="a" x="zero" y="0" width="4" height="4"/></TextureAtlas>)",
  };
  for (const char* xml : broken) {
    // Without this, an atlas remembered from an earlier parse could be returned and hide the
    // failure being tested.
    FlxG::bitmap.reset();
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(image, xml)) << xml;
  }
  EXPECT_FALSE(FlxAtlasFrames::fromSparrow(std::string("missing.png"), kSparrow));
  FlxSprite s;
  // Null frames are accepted and leave the sprite with none, so the result of a failed load can be
  // passed straight on.
  s.setFrames(nullptr);
  EXPECT_EQ(s.numFrames(), 0);
}

TEST_F(AtlasFixture, SpriteSheetPacker) {
  // Each line is a name, then x, y, width and height. The blank line in the middle is skipped.
  auto atlas =
      FlxAtlasFrames::fromSpriteSheetPacker(image, "idle_0 = 0 0 10 12\n\nup_0 = 10 0 5 6\n");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->numFrames(), 2);
  EXPECT_EQ(atlas->frames[1].name, "up_0");
  EXPECT_EQ(atlas->frames[1].frame, FlxRect(10, 0, 5, 6));
  FlxG::bitmap.reset();
  // "three" is no number at all, so the whole atlas is refused.
  EXPECT_FALSE(FlxAtlasFrames::fromSpriteSheetPacker(image, "bad = 1 2 three 4\n"));
}

// Numbers no pixel count can be: each refuses its own frame, by name, and the
// rest of the atlas loads.
const char* const kOutOfRange[] = {"1e300", "-1e300",     "nan",     "inf",
                                   "-inf",  "3099999920", "16777217"};

// Builds a sound frame "good" followed by "bad", which has all eight fields. Only the named field
// gets the given value and the rest stay valid, so whatever happens to "bad" is due to that one
// value. An unknown field name would change nothing.
std::string sparrowWith(const std::string& field, const std::string& value) {
  std::string attrs[] = {"x",      "y",      "width",      "height",
                         "frameX", "frameY", "frameWidth", "frameHeight"};
  std::string values[] = {"0", "0", "8", "8", "0", "0", "8", "8"};
  std::string bad = "  <SubTexture name=\"bad\"";
  for (int i = 0; i < 8; ++i)
    bad += " " + attrs[i] + "=\"" + (attrs[i] == field ? value : values[i]) + "\"";
  return "<TextureAtlas>\n  <SubTexture name=\"good\" x=\"1\" y=\"2\" width=\"3\" "
         "height=\"4\"/>\n" +
         bad + "/>\n</TextureAtlas>";
}

TEST_F(AtlasFixture, SparrowNumbersOutOfRangeLeaveOutJustTheirFrame) {
  graphics_test::writeText(dir / "numbers.xml", sparrowWith("x", "nan"));
  for (const char* field :
       {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"}) {
    for (const char* value : kOutOfRange) {
      SCOPED_TRACE(std::string(field) + "=" + value);
      // Both resets are needed in each round. An old atlas would keep the new text from being
      // parsed, and an old trace could satisfy the check for this one.
      FlxG::bitmap.reset();
      scene.harness.clearTraces();
      auto atlas = FlxAtlasFrames::fromSparrow(image, sparrowWith(field, value));
      ASSERT_TRUE(atlas);
      EXPECT_EQ(atlas->numFrames(), 1);
      ASSERT_TRUE(atlas->getByName("good"));
      EXPECT_EQ(atlas->getByName("good")->frame, FlxRect(1, 2, 3, 4));
      // The message has to name the source, the frame, the field and the value as written, so that
      // the entry can be found. Text passed in directly has no id, so the image name stands in for
      // it.
      EXPECT_TRUE(scene.harness.traced("Sparrow atlas \"" + image +
                                       "\": frame \"bad\" left out: its " + field + " " + value +
                                       " is out of range"));
    }
  }
  // A description file is named by its id.
  FlxG::bitmap.reset();
  ASSERT_TRUE(FlxAtlasFrames::fromSparrow(image, "numbers.xml"));
  EXPECT_TRUE(
      scene.harness.traced("Sparrow atlas \"numbers.xml\": frame \"bad\" left out: its x nan"));
}

TEST_F(AtlasFixture, PackerNumbersOutOfRangeLeaveOutJustTheirFrame) {
  const char* fields[] = {"x", "y", "width", "height"};
  for (int k = 0; k < 4; ++k) {
    for (const char* value : kOutOfRange) {
      SCOPED_TRACE(std::string(fields[k]) + "=" + value);
      std::string numbers[] = {"0", "0", "8", "8"};
      // The other three numbers stay valid, so the message must point to field k.
      numbers[k] = value;
      // "bad" sits between two good lines. Finding "after" proves that reading goes on past the
      // refused frame.
      const std::string text = "good = 1 2 3 4\nbad = " + numbers[0] + " " + numbers[1] + " " +
                               numbers[2] + " " + numbers[3] + "\nafter = 5 6 7 8\n";
      FlxG::bitmap.reset();
      scene.harness.clearTraces();
      auto atlas = FlxAtlasFrames::fromSpriteSheetPacker(image, text);
      ASSERT_TRUE(atlas);
      EXPECT_EQ(atlas->numFrames(), 2);
      EXPECT_FALSE(atlas->getByName("bad"));
      ASSERT_TRUE(atlas->getByName("after"));
      EXPECT_EQ(atlas->getByName("after")->frame, FlxRect(5, 6, 7, 8));
      EXPECT_TRUE(scene.harness.traced("sprite sheet atlas \"" + image +
                                       "\": frame \"bad\" left out: its " + fields[k] + " " +
                                       value + " is out of range"));
    }
  }
}

TEST_F(AtlasFixture, LargestAtlasNumbersStillLoad) {
  // 16777216 is 2 to the power of 24 and is still accepted. One more, 16777217, is among the
  // refused values above. The frame is called "bad" only because the helper names it so.
  auto sparrow = FlxAtlasFrames::fromSparrow(image, sparrowWith("frameWidth", "16777216"));
  ASSERT_TRUE(sparrow);
  ASSERT_TRUE(sparrow->getByName("bad"));
  EXPECT_EQ(sparrow->getByName("bad")->sourceSize, FlxPoint(16777216, 8));
  FlxG::bitmap.reset();
  // The lower limit is included too. This frame ends at x = 0, wholly left of the image, yet it
  // loads and keeps its stated size.
  auto packer = FlxAtlasFrames::fromSpriteSheetPacker(image, "far = -16777216 0 16777216 8\n");
  ASSERT_TRUE(packer);
  EXPECT_EQ(packer->getByName("far")->sourceSize, FlxPoint(16777216, 8));
  // A sprite showing it has the whole untrimmed size.
  FlxSprite sprite;
  sprite.setFrames(packer);
  EXPECT_EQ(sprite.frameWidth, 16777216);
}

}  // namespace
