/*
 * Checks how Main fits a 1280 x 720 game to the stage and what it builds when it joins one: the
 * game, the first screen and the frame counter. Adding a Main to the harness's root triggers that
 * set-up at once, so zoom and initialState have to be assigned before addChild. DocumentClass
 * differs in that it also sets itself up in a container that is off the stage.
 */
#include <gtest/gtest.h>

#include "app/Stage.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "harness/Harness.h"
#include "shell/ApplicationMain.h"
#include "shell/Init.h"
#include "shell/Main.h"

namespace {

TEST(MainTest, ZoomAndGameAreaTable) {
  struct Case {
    int stageWidth, stageHeight;
    double zoom;
    int width, height;
  };
  // Zoom is the smaller of stageWidth / 1280 and stageHeight / 720, and the area is the stage
  // divided by it, in whole pixels. For 1000 x 720 that is min(0.78125, 1), giving 1280 x 921.6,
  // which becomes 922.
  const Case cases[] = {
      {1280, 720, 1, 1280, 720},    {1920, 1080, 1.5, 1280, 720}, {1000, 720, 0.78125, 1280, 922},
      {2560, 1080, 1.5, 1707, 720}, {640, 720, 0.5, 1280, 1440},  {1281, 720, 1, 1281, 720},
  };
  for (const auto& c : cases) {
    auto area = Main::fitToStage(c.stageWidth, c.stageHeight, 1280, 720);
    EXPECT_DOUBLE_EQ(area.zoom, c.zoom) << c.stageWidth << "x" << c.stageHeight;
    EXPECT_EQ(area.width, c.width) << c.stageWidth << "x" << c.stageHeight;
    EXPECT_EQ(area.height, c.height) << c.stageWidth << "x" << c.stageHeight;
  }
}

// Builds Main on a stage of the given size with an empty first screen.
std::shared_ptr<Main> setUpMain(Harness& h) {
  auto main = std::make_shared<Main>();
  main->initialState = [] { return std::make_shared<FlxState>(); };
  h.app().root()->addChild(main);
  return main;
}

TEST(MainTest, SetupGameFillsTheStage) {
  Harness::Options options;
  options.width = 1000;
  Harness h(options);
  auto main = setUpMain(h);
  EXPECT_EQ(Main::current(), main);
  EXPECT_DOUBLE_EQ(main->zoom, 0.78125);
  EXPECT_EQ(FlxG::width, 1280);
  EXPECT_EQ(FlxG::height, 922);
  EXPECT_DOUBLE_EQ(FlxCamera::defaultZoom, 0.78125);
  // The game first, the counter on top of it, at (10, 3) in white.
  ASSERT_EQ(main->numChildren(), 2);
  EXPECT_EQ(main->getChildAt(0), main->game);
  EXPECT_EQ(main->getChildAt(1), main->fpsCounter);
  EXPECT_EQ(main->fpsCounter->x, 10);
  EXPECT_EQ(main->fpsCounter->y, 3);
  EXPECT_EQ(main->fpsCounter->textColor(), 0xFFFFFFu);
  EXPECT_EQ(main->game->updateFramerate, 120);
  EXPECT_EQ(main->game->drawFramerate, 120);
  ASSERT_TRUE(FlxG::state);
}

TEST(MainTest, AGivenZoomKeepsTheGameArea) {
  Harness::Options options;
  options.width = 1920;
  options.height = 1080;
  Harness h(options);
  auto main = std::make_shared<Main>();
  // The stage alone would give zoom 1.5. A zoom set beforehand is kept, and the area stays 1280 x
  // 720 instead of becoming 960 x 540.
  main->zoom = 2;
  main->initialState = [] { return std::make_shared<FlxState>(); };
  h.app().root()->addChild(main);
  EXPECT_EQ(FlxG::width, 1280);
  EXPECT_EQ(FlxG::height, 720);
  EXPECT_DOUBLE_EQ(FlxG::initialZoom, 2);
}

TEST(MainTest, TheFirstScreenIsInitBuiltAtOnce) {
  Harness h;
  Main::main();
  ASSERT_TRUE(Main::current());
  // No step has run yet, so the screen must have been created during the call to main.
  EXPECT_NE(dynamic_cast<Init*>(FlxG::state.get()), nullptr);
  EXPECT_TRUE(h.traced("starting caching.."));
}

TEST(MainTest, FrameRateInterface) {
  Harness h;
  auto main = setUpMain(h);
  main->setFPSCap(60);
  EXPECT_EQ(main->getFPSCap(), 60);
  // Zero and negative caps are ignored, leaving the 60 set above in force.
  for (double ignored : {0.0, -5.0}) {
    main->setFPSCap(ignored);
    EXPECT_EQ(main->getFPSCap(), 60);
  }
  // The colour is given with alpha in its top byte; the text colour keeps only the lower 24 bits.
  main->changeFPSColor(0xFF00FF00);
  EXPECT_EQ(main->fpsCounter->textColor(), 0x00FF00u);
  h.step(130);
  EXPECT_GT(main->getFPS(), 0);
}

TEST(MainTest, DocumentClassSetsItselfUpInItsContainer) {
  Harness h;
  auto document = DocumentClass::create(h.app().root());
  EXPECT_EQ(Main::current(), document);
  EXPECT_TRUE(document->game);
  EXPECT_TRUE(document->fpsCounter);

  // Off the stage it still sets itself up, once.
  auto container = std::make_shared<DisplayObject>();
  auto offStage = DocumentClass::create(container);
  EXPECT_EQ(container->getChildAt(0), offStage);
  ASSERT_TRUE(offStage->game);
  EXPECT_TRUE(offStage->fpsCounter);
  // Joining the stage later must not set up again, which would replace this game with a second
  // one.
  const auto game = offStage->game;
  h.app().root()->addChild(container);
  EXPECT_EQ(offStage->game, game);
}

}  // namespace
