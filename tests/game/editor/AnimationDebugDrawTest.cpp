// The animation offset viewer on the game's own content, drawn by the real
// renderer: the grid behind, the character in the middle, the blue offset
// list at the top left and the see-through overlay once it is shown.
// Set VEXA_DUMP_SCENES to a folder to look at the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "GLScene.h"
#include "PngFile.h"
#include "assets/Assets.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "editor/AnimationDebug.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;

// Pixels of the region that differ between two frames.
int changedIn(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w,
              int x0, int y0, int x1, int y1) {
  int changed = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) changed += rgb(a, w, x, y) != rgb(b, w, x, y);
  return changed;
}

TEST(AnimationDebugDraw, ShowsTheGridTheCharacterItsOffsetsAndTheOverlay) {
  Assets::setRoot(std::nullopt);
  for (const char* lib : {"default", "shared"}) {
    if (!Assets::libraryPath(lib))
      Assets::setLibraryPath(lib, std::string("manifest/") + lib + ".json");
    Assets::loadLibraryNow(lib);
  }
  GLScene scene(1280, 720, [] { return std::make_shared<AnimationDebug>(); });
  int w = 0, h = 0;
  scene.frame(w, h);
  auto& viewer = dynamic_cast<AnimationDebug&>(*FlxG::state);
  ASSERT_TRUE(viewer.char_->visible) << "eerie's atlas is part of the content";
  viewer.char_->playAnim("singUP");
  const auto hidden = scene.frame(w, h);
  viewer.dadOverlay->setAlpha(0.4);
  const auto seen = scene.frame(w, h);
  ASSERT_EQ(w, 1280);
  if (const char* dir = std::getenv("VEXA_DUMP_SCENES"))
    testing_support::writePng(std::string(dir) + "/animation-viewer.png", w, h,
                              [&](int x, int y) { return seen[y * w + x] | 0xFF000000u; });

  // The bottom right corner shows only the grid's two colours.
  std::set<std::uint32_t> corner;
  for (int y = 680; y < 720; ++y)
    for (int x = 1240; x < 1280; ++x) corner.insert(rgb(seen, w, x, y));
  EXPECT_EQ(corner, (std::set<std::uint32_t>{0xE7E6E6, 0xD9D5D5}));

  // The offset list: blue text where the six lines stand.
  int blue = 0;
  for (int y = 20; y < 20 + 18 * 6; ++y)
    for (int x = 10; x < 200; ++x) {
      const std::uint32_t c = rgb(seen, w, x, y);
      blue += (c & 0xFF) > 0xC0 && (c >> 16) < 0x40;
    }
  EXPECT_GT(blue, 300);

  // The character covers much of its box; the overlay changes what is seen there.
  const auto& c = *viewer.char_;
  const int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y);
  const int x1 = static_cast<int>(c.x + c.width), y1 = static_cast<int>(c.y + c.height);
  int drawn = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t px = rgb(seen, w, x, y);
      drawn += px != 0xE7E6E6 && px != 0xD9D5D5;
    }
  EXPECT_GT(drawn, (x1 - x0) * (y1 - y0) / 10);
  EXPECT_GT(changedIn(hidden, seen, w, x0, y0, x1, y1), 500);
}

}  // namespace
