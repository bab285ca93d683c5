/*
 * Checks that a texture can drop its pixels in memory and get them back on demand. The first tests
 * work on bare textures with a pixel source supplied by hand: setPixelsAside frees the copy and
 * returns the bytes gained, and bringPixelsBack calls the source. The later ones use PNG files
 * written to a temporary directory, so that the source is the asset itself, and compare rendered
 * frames to show that the round trip leaves no trace on screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GLScene.h"
#include "GraphicsTestSupport.h"
#include "display/BitmapData.h"
#include "display/FlxGraphic.h"
#include "display/FlxSprite.h"
#include "render/ShownCells.h"
#include "render/Texture.h"

namespace {

using testing_support::GLScene;
using vexa::render::Rgba;
using vexa::render::Texture;

// Every third pixel is clear and the others are opaque in varied colours, so a shifted or partial
// copy would not compare equal. Pixel 0 is 0 and pixel 1 is 0xFF3779B1.
std::vector<Rgba> graded(int w, int h) {
  std::vector<Rgba> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = i % 3 == 0 ? 0u : 0xFF000000u | static_cast<Rgba>(i * 2654435761u & 0xFFFFFF);
  return px;
}

TEST(TextureSetAside, GivesBackItsCopyAndReadsItAgainWhenNeeded) {
  const auto original = graded(160, 130);
  int reads = 0;
  Texture t(160, 130, original);
  // The source refers to reads and original, which are declared before the texture and so outlive
  // it.
  t.setPixelSource([&]() -> std::optional<std::vector<Rgba>> {
    ++reads;
    return original;
  });
  // Both answers are taken while the pixels are there, to be compared with those given without
  // them. The count of 0 reads further down shows that answering did not fetch the picture.
  const auto coverage = t.coverage();
  const auto cells = t.shownCells();
  EXPECT_EQ(t.setPixelsAside(), original.size() * sizeof(Rgba));
  EXPECT_TRUE(t.pixelsSetAside());
  EXPECT_TRUE(t.pixels().empty());
  EXPECT_EQ(t.setPixelsAside(), 0u) << "already aside";
  // Size and what the alpha says stay known without the pixels.
  EXPECT_EQ(t.width(), 160);
  EXPECT_EQ(t.coverage(), coverage);
  EXPECT_EQ(t.shownCells(), cells);
  EXPECT_EQ(reads, 0);
  t.bringPixelsBack();
  // The second call finds the pixels present and must not read the source again.
  t.bringPixelsBack();
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(t.pixelsSetAside());
  EXPECT_EQ(t.pixels(), original);
  // Nothing was uploaded before the pixels went away, so the texture must still ask for it.
  EXPECT_TRUE(t.dirty()) << "still to be uploaded";
}

TEST(TextureSetAside, KeepsTheCopyOfPicturesThatCannotBeReadAgainOrAreInUse) {
  struct Case {
    const char* name;
    bool source;
    bool keepPixels;
  };
  const Case cases[] = {
      {"no source", false, false},
      {"edited after upload", true, true},
  };
  for (const auto& c : cases) {
    Texture t(4, 4, graded(4, 4));
    if (c.source) t.setPixelSource([] { return std::optional(graded(4, 4)); });
    // With keepPixels set the memory copy stays even though a source exists: edits made to it are
    // not in the source and would be lost.
    t.keepPixels = c.keepPixels;
    EXPECT_EQ(t.setPixelsAside(), 0u) << c.name;
    EXPECT_EQ(t.pixels(), graded(4, 4)) << c.name;
  }
  Texture empty(0, 0, {});
  empty.setPixelSource([] { return std::optional(std::vector<Rgba>{}); });
  // An empty picture has nothing to free, so it reports 0 like the refusals above.
  EXPECT_EQ(empty.setPixelsAside(), 0u);
}

TEST(TextureSetAside, AFileGoneOrChangedSinceComesBackClearAtItsSize) {
  // The first stays empty, as when a file can't be read; the second has three pixels where a 2 by
  // 2 texture needs four. Both must end as four clear pixels, never as a buffer of the wrong
  // length.
  const std::optional<std::vector<Rgba>> gone, resized = std::vector<Rgba>(3, 0xFFFFFFFFu);
  for (const auto& read : {gone, resized}) {
    Texture t(2, 2, {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu});
    t.setPixelSource([&] { return read; });
    ASSERT_GT(t.setPixelsAside(), 0u);
    t.bringPixelsBack();
    EXPECT_EQ(t.pixels(), std::vector<Rgba>(4, 0u));
    // The picture was opaque before, so the coverage has to follow the replaced pixels and not the
    // earlier answer.
    EXPECT_EQ(t.coverage(), Texture::Coverage::Clear);
  }
}

// Asset pictures know their file: one set aside reads it again for pixel
// reads and edits, and draws in a window as if it had never been away.
TEST(TextureSetAside, AssetPicturesComeBackForReadsEditsAndDrawing) {
  graphics_test::AssetDir dir;
  auto colour = [](int x, int y) {
    return (x + y) % 5 == 0 ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x * 9) << 16 | y * 7u;
  };
  auto image = graphics_test::writePng(dir / "aside.png", 24, 20, colour);
  // The same picture under a second path gives the scene two separate textures, so that setting
  // one aside leaves the other as the reference.
  auto twin = graphics_test::writePng(dir / "twin.png", 24, 20, colour);
  {
    auto bmp = BitmapData::fromAsset(image);
    ASSERT_TRUE(bmp);
    ASSERT_GT(bmp->texture()->setPixelsAside(), 0u);
    EXPECT_EQ(bmp->getPixel32(3, 4), colour(3, 4));
    // A gain above 0 shows that the read had brought the pixels back, and that reading alone does
    // not pin them.
    ASSERT_GT(bmp->texture()->setPixelsAside(), 0u);
    bmp->setPixel32(1, 1, 0xFF123456u);
    EXPECT_EQ(bmp->getPixel32(1, 1), 0xFF123456u) << "the edit lands on the pixels read again";
    EXPECT_EQ(bmp->getPixel32(2, 1), colour(2, 1));
  }
  GLScene scene(64, 24, [&](FlxState& s) {
    for (int copy = 0; copy < 2; ++copy) {
      auto sprite = std::make_shared<FlxSprite>(copy * 32, 0);
      // The same picture twice, one of them set aside.
      sprite->loadGraphic(copy == 0 ? twin : image);
      if (copy == 1) {
        // Set aside before the first frame, so the upload itself has to fetch the pixels.
        ASSERT_GT(sprite->getGraphic()->texture()->setPixelsAside(), 0u);
      }
      s.add(sprite);
    }
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  // The copies are 32 px apart and 24 px wide, so each pixel is compared with its twin at x + 32.
  int differing = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) differing += px[y * w + x] != px[y * w + x + 32];
  EXPECT_EQ(differing, 0);
  // Two blank pictures would also match each other, so one pixel is checked against the colour
  // written: at (3, 4) that is 0x1B001C.
  EXPECT_EQ(testing_support::rgb(px, w, 3, 4), colour(3, 4) & 0xFFFFFF);
}

// A picture drawn, then left behind by its screen, gives back the
// renderer's copy too and looks the same when a later screen shows it.
TEST(TextureSetAside, AnUploadedPictureLeftBehindIsUploadedAgainWhenShown) {
  graphics_test::AssetDir dir;
  auto image = graphics_test::writePng(dir / "shown.png", 24, 20, [](int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x * 10) << 8 | y * 12u;
  });
  // Keeps the graphic alive across the switch, so the texture fetched below is the one shown again
  // later.
  FlxGraphic::defaultPersist = true;
  auto show = [image](FlxState& s) { s.add(std::make_shared<FlxSprite>(0, 0, image)); };
  GLScene scene(32, 24, show);
  int w = 0, h = 0;
  const auto first = scene.frame(w, h);
  auto texture = FlxG::bitmap.add(image)->texture();
  ASSERT_NE(texture->gpu().id, 0u);

  struct Blank : FlxState {};
  FlxG::switchState(std::make_shared<Blank>());
  // The switch requested above is carried out in this frame; only then are the GPU texture (id 0
  // means none) and the memory copy released.
  scene.frame(w, h);
  EXPECT_EQ(texture->gpu().id, 0u);
  EXPECT_TRUE(texture->pixelsSetAside());

  // A local class can't use the variables of the function around it, so the path is handed over as
  // a member before the switch.
  struct Shows : FlxState {
    std::string id;
    void create() override { add(std::make_shared<FlxSprite>(0, 0, id)); }
  };
  auto again = std::make_shared<Shows>();
  again->id = image;
  FlxG::switchState(again);
  EXPECT_EQ(scene.frame(w, h), first);
  EXPECT_NE(texture->gpu().id, 0u);
}

}  // namespace
