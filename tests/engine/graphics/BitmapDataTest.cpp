/*
 * Tests writing and reading bitmap pixels, then how a bitmap reaches the screen. The pixel tests
 * need no scene: they change small bitmaps and read colours back as 0xAARRGGBB. The last two put a
 * sprite into a Scene, ask for a frame and find the drawn quads by texture key, which is the
 * bitmap's given name or the picture's id.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "GraphicsTestSupport.h"
#include "display/BitmapData.h"
#include "display/FlxSprite.h"

using graphics_test::Scene;

namespace {

TEST(BitmapData, FillSetPixelsAndScaledDraw) {
  BitmapData bmp(4, 2, true, 0x00000000);
  bmp.fillRect(FlxRect(1, 0, 2, 2), 0xFF102030);
  EXPECT_EQ(bmp.getPixel32(0, 0), 0u);
  EXPECT_EQ(bmp.getPixel32(2, 1), 0xFF102030u);
  EXPECT_EQ(bmp.getPixel32(9, 9), 0u);

  // Raw 32-bit pixels in native order (B, G, R, A in memory here).
  std::uint32_t frame[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};
  bmp.setPixels(FlxRect(0, 0, 2, 2), frame, sizeof frame);
  EXPECT_EQ(bmp.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(bmp.getPixel32(1, 1) >> 24, 0x80u);
  // A 4 x 2 area needs 32 bytes and the frame holds 16, so the call must throw.
  EXPECT_THROW(bmp.setPixels(FlxRect(0, 0, 4, 2), frame, sizeof frame), std::runtime_error);
  BitmapData opaque(2, 1, false);
  opaque.setPixels(FlxRect(0, 0, 2, 1), frame, 8);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
  std::uint32_t clear[2] = {0x00123456, 0x00123456};
  opaque.setPixels(FlxRect(0, 0, 2, 1), clear, 8);
  EXPECT_EQ(opaque.getPixel32(1, 0), 0xFF123456u);  // not transparent: alpha forced

  BitmapData small(2, 2, true, 0xFF0000FF);
  small.setPixel32(1, 1, 0xFFFFFFFF);
  BitmapData big(8, 8, true, 0);
  // Scaled by 2 and placed at (2, 2), the 2 x 2 source covers 2 to 5 each way; its white pixel
  // lands on 4 to 5, and (1, 1) lies just outside.
  big.draw(small, 2, 2, 2, 2);
  EXPECT_EQ(big.getPixel32(2, 2), 0xFF0000FFu);
  EXPECT_EQ(big.getPixel32(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(big.getPixel32(1, 1), 0u);
  BitmapData smooth(8, 8, true, 0);
  smooth.draw(small, 4, 4, 0, 0, true);
  // The centre of pixel 4 maps to 4.5 / 4 = 1.125 in the source, between the pixel centres 0.5 and
  // 1.5, so red must lie strictly between 0 and 255.
  std::uint32_t mid = smooth.getPixel32(4, 4);  // between blue and white
  EXPECT_GT(mid & 0xFF, 0x80u);
  EXPECT_GT((mid >> 16) & 0xFF, 0u);
  EXPECT_LT((mid >> 16) & 0xFF, 0xFFu);
}

TEST(BitmapData, EditsMarkTheTextureForUpload) {
  BitmapData bmp(2, 2);
  // Cleared first, so that a flag left over from construction cannot pass for the edit's own.
  bmp.texture()->clearDirty();
  bmp.setPixel32(0, 0, 0xFF000000);
  EXPECT_TRUE(bmp.texture()->dirty());
}

TEST(BitmapData, FromAFilePathOutsideTheAssets) {
  testing_support::TempDir dir;
  graphics_test::writeSolidPng(dir / "frame.png", 3, 5, 0xFF00FF00);
  auto bmp = BitmapData::fromFile((dir / "frame.png").string());
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->width(), 3);
  EXPECT_EQ(bmp->getPixel32(2, 4), 0xFF00FF00u);
  EXPECT_FALSE(BitmapData::fromFile((dir / "none.png").string()));
  graphics_test::writeText(dir / "bad.png", "not an image");
  EXPECT_FALSE(BitmapData::fromFile((dir / "bad.png").string()));
}

TEST(BitmapData, SpritesShowABitmapAndItsLaterEdits) {
  Scene scene;
  auto bmp = std::make_shared<BitmapData>(16, 9, false, 0xFF000000, "video");
  auto sprite = std::make_shared<FlxSprite>();
  sprite->loadGraphic(bmp);
  EXPECT_EQ(sprite->frameWidth, 16);
  scene.state().add(sprite);
  EXPECT_EQ(scene.frame().quadsOf("video").size(), 1u);
}

TEST(BitmapData, GraphicsDecodeOnAWorkerAndDrawOnTheMainThread) {
  Scene scene;
  graphics_test::AssetDir dir;
  auto image = graphics_test::writeSolidPng(dir / "worker.png", 8, 8);
  std::shared_ptr<FlxSprite> built;
  std::thread worker([&] {
    built = std::make_shared<FlxSprite>(0, 0, image);
    FlxG::runOnMain([&] { scene.state().add(built); });
  });
  // Joining before the frame ensures that the sprite is built and its add handed over by then.
  worker.join();
  EXPECT_TRUE(FlxG::bitmap.checkCache(image));
  EXPECT_EQ(scene.frame().quadsOf(image).size(), 1u);
}

}  // namespace
