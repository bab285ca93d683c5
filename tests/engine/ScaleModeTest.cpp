/*
 * Checks how a 1280 x 720 game is fitted into windows of other shapes: scale, size in whole pixels
 * and centring offsets, down to a window without size.
 */
#include <gtest/gtest.h>

#include "app/ScaleMode.h"

namespace {

TEST(ScaleMode, LetterboxKeepsTheRatioAndCentres) {
  struct Case {
    int windowW, windowH;
    double zoom;
    double scale;
    int gameW, gameH;
    double offsetX, offsetY;
  };
  const Case cases[] = {
      {1280, 720, 1, 1, 1280, 720, 0, 0},
      {1920, 1080, 1, 1.5, 1920, 1080, 0, 0},
      {1920, 1200, 1, 1.5, 1920, 1080, 0, 60},
      {1000, 720, 1, 1000.0 / 1280, 1000, 562, 0, 79},  // ceil(158 / 2)
      {2560, 1080, 1, 1.5, 1920, 1080, 320, 0},
      {1921, 1080, 1, 1.5, 1920, 1080, 1, 0},  // ceil(0.5)
      {1920, 1080, 1.5, 1, 1920, 1080, 0, 0},  // the zoom is in the game already
  };
  for (const auto& c : cases) {
    ScaleModeResult r = ratioScaleMode(c.windowW, c.windowH, 1280, 720, c.zoom);
    EXPECT_DOUBLE_EQ(r.scaleX, c.scale) << c.windowW << "x" << c.windowH;
    // The height loses its fraction, so the two scales can differ: a window 1000 wide gives 562.5,
    // kept as 562, and 562 / 720 is about 0.7806 against 0.78125 across.
    EXPECT_DOUBLE_EQ(r.scaleY, r.gameHeight / (720 * c.zoom));
    EXPECT_EQ(r.gameWidth, c.gameW);
    EXPECT_EQ(r.gameHeight, c.gameH);
    EXPECT_DOUBLE_EQ(r.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(r.offsetY, c.offsetY);
  }
  ScaleModeResult none = ratioScaleMode(0, 0, 1280, 720, 1);
  EXPECT_EQ(none.gameWidth, 0);
}

}  // namespace
