/*
 * Draws sprites in a headless game and compares the recorded quads with values worked out by hand.
 * Each test sets up a Scene, adds sprites to its state and asks for a frame, which steps the game
 * once and hands back what was drawn. Quads are found by texture key, for solid graphics the size
 * and the ARGB colour as a signed 32-bit number, so sprites that must be told apart get different
 * colours.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxSprite.h"

using graphics_test::onlyQuad;
using graphics_test::Scene;

namespace {

// Expected edges of the drawn quad; right and bottom are coordinates, not sizes.
struct Box {
  double left, top, right, bottom;
};

// setup runs once the sprite has its graphic and is in the state, so a case can override the
// origin (50, 25) that the graphic's size gave it.
struct DrawCase {
  const char* name;
  std::function<void(FlxSprite&, FlxCamera&)> setup;
  Box expected;
};

// A 100 x 50 rectangle at (10, 20), transformed by each case.
TEST(SpriteDraw, PositionAndSizeFollowTheDrawRule) {
  // Offset and scroll times scroll factor are subtracted from the position; scale and angle then
  // work about the origin. Doubled about the centre (60, 45), the box runs from 60 - 100 = -40 to
  // 160. A quarter turn swaps the half sizes, so it runs from 60 - 25 = 35 to 85.
  const std::vector<DrawCase> cases = {
      {"plain", [](FlxSprite&, FlxCamera&) {}, {10, 20, 110, 70}},
      {"offset", [](FlxSprite& s, FlxCamera&) { s.offset.set(5, -5); }, {5, 25, 105, 75}},
      {"scale about the centre",
       [](FlxSprite& s, FlxCamera&) { s.scale.set(2, 2); },
       {-40, -5, 160, 95}},
      {"scale about a corner",
       [](FlxSprite& s, FlxCamera&) {
         // An origin of (0, 0) pins the top-left corner, so right is 10 + 2 * 100 = 210 and bottom
         // is 20 + 3 * 50 = 170.
         s.scale.set(2, 3);
         s.origin.set(0, 0);
       },
       {10, 20, 210, 170}},
      {"scroll factor",
       [](FlxSprite& s, FlxCamera& c) {
         // Half of the horizontal scroll counts and none of the vertical: left is 10 - 0.5 * 100 =
         // -40 and top stays 20.
         c.scroll.set(100, 100);
         s.scrollFactor.set(0.5, 0);
       },
       {-40, 20, 60, 70}},
      {"quarter turn", [](FlxSprite& s, FlxCamera&) { s.angle = 90; }, {35, -5, 85, 95}},
      {"offset and scroll",
       [](FlxSprite& s, FlxCamera& c) {
         // Both are subtracted: left is 10 + 30 - 10 = 30 and top is 20 - 10 - 10 = 0.
         c.scroll.set(-30, 10);
         s.offset.set(10, 10);
       },
       {30, 0, 130, 50}},
  };
  for (const auto& c : cases) {
    // A new Scene per case keeps the scroll set by one case out of the next.
    Scene scene;
    auto sprite = std::make_shared<FlxSprite>(10, 20);
    sprite->makeGraphic(100, 50, 0xFFFF0000);
    scene.state().add(sprite);
    c.setup(*sprite, *FlxG::camera);
    auto q = onlyQuad(scene.frame(), "100x50:-65536");
    EXPECT_NEAR(q.left(), c.expected.left, 1e-4) << c.name;
    EXPECT_NEAR(q.top(), c.expected.top, 1e-4) << c.name;
    EXPECT_NEAR(q.right(), c.expected.right, 1e-4) << c.name;
    EXPECT_NEAR(q.bottom(), c.expected.bottom, 1e-4) << c.name;
  }
}

TEST(SpriteDraw, FlipsMirrorInsideTheFrameBox) {
  Scene scene;
  auto sprite = std::make_shared<FlxSprite>(10, 20);
  sprite->makeGraphic(100, 50);
  scene.state().add(sprite);
  auto plain = onlyQuad(scene.frame(), "100x50:-1");
  sprite->flipX = true;
  auto flippedX = onlyQuad(scene.frame(), "100x50:-1");
  sprite->flipX = false;
  sprite->flipY = true;
  auto flippedY = onlyQuad(scene.frame(), "100x50:-1");
  // The image's left edge moves to the right side; the box stays put.
  EXPECT_DOUBLE_EQ(plain.cornerX[0], 10);
  // Corner 0 belongs to the image and travels with the flip to 10 + 100, whereas left() is the
  // smallest corner of the box.
  EXPECT_DOUBLE_EQ(flippedX.cornerX[0], 110);
  EXPECT_DOUBLE_EQ(flippedX.left(), 10);
  EXPECT_DOUBLE_EQ(flippedY.cornerY[0], 70);
  EXPECT_DOUBLE_EQ(flippedY.top(), 20);
}

TEST(SpriteDraw, ZoomMapsAboutTheCameraCentre) {
  Scene scene;
  auto sprite = std::make_shared<FlxSprite>(600, 300);
  sprite->makeGraphic(20, 10);
  scene.state().add(sprite);
  FlxG::camera->setZoom(2);
  auto q = onlyQuad(scene.frame(), "20x10:-1");
  // The quad is recorded without the zoom, and toGameView applies it about the centre (640, 360):
  // 640 + 2 * (600 - 640) = 560, which equals 2 * 600 - 640.
  FlxPoint tl = FlxG::camera->toGameView({q.left(), q.top()});
  FlxPoint br = FlxG::camera->toGameView({q.right(), q.bottom()});
  EXPECT_DOUBLE_EQ(tl.x, 2 * 600 - 640);
  EXPECT_DOUBLE_EQ(tl.y, 2 * 300 - 360);
  EXPECT_DOUBLE_EQ(br.x - tl.x, 40);
  EXPECT_DOUBLE_EQ(br.y - tl.y, 20);
  // Zero does not become the zoom but selects the default one.
  FlxG::camera->setZoom(0);
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), FlxCamera::defaultZoom);
}

TEST(SpriteDraw, CullingSkipsSpritesOutsideTheView) {
  Scene scene;
  // The view is 1280 x 720: this sprite straddles its corner, while the next one starts exactly on
  // the right edge and shows nothing.
  auto inside = std::make_shared<FlxSprite>(1270, 710);
  inside->makeGraphic(20, 20, 0xFF00FF00);
  auto outside = std::make_shared<FlxSprite>(1280, 100);
  outside->makeGraphic(20, 20, 0xFF0000FF);
  // Unscaled it would start 10 pixels past the edge. Tripled about x = 1300 it spans 1270 to 1330,
  // so culling has to use the transformed box.
  auto turned = std::make_shared<FlxSprite>(1290, 100);
  turned->makeGraphic(20, 20, 0xFFFF00FF);
  turned->scale.set(3, 3);  // grown about its centre, it reaches into the view
  scene.state().add(inside);
  scene.state().add(outside);
  scene.state().add(turned);
  auto& f = scene.frame();
  EXPECT_EQ(f.quadsOf("20x20:-16711936").size(), 1u);
  EXPECT_EQ(f.quadsOf("20x20:-16776961").size(), 0u);
  EXPECT_EQ(f.quadsOf("20x20:-65281").size(), 1u);
}

TEST(SpriteDraw, TintAlphaAndFilteringReachTheQuad) {
  Scene scene;
  auto sprite = std::make_shared<FlxSprite>();
  sprite->makeGraphic(8, 8);
  sprite->setColor(0xFF336699);
  // Alpha is clamped to 1 here; the value set by name below is the one the quad must carry.
  sprite->setAlpha(1.7);
  EXPECT_DOUBLE_EQ(sprite->getAlpha(), 1);
  sprite->setField("alpha", 0.25);
  sprite->antialiasing = true;
  sprite->blend = BlendMode::MULTIPLY;
  scene.state().add(sprite);
  auto q = onlyQuad(scene.frame(), "8x8:-1");
  // The tint loses its top byte, since opacity travels separately in alpha.
  EXPECT_EQ(q.color, 0x336699u);
  EXPECT_NEAR(q.alpha, 0.25, 1e-6);
  EXPECT_TRUE(q.smooth);
  EXPECT_EQ(q.blend, BlendMode::MULTIPLY);
  // A fully transparent sprite yields no quad at all, not one with alpha 0.
  sprite->setAlpha(0);
  EXPECT_TRUE(scene.frame().quadsOf("8x8:-1").empty());
}

TEST(SpriteDraw, DefaultImageWhenNothingWasLoaded) {
  Scene scene;
  auto sprite = std::make_shared<FlxSprite>(3, 4);
  scene.state().add(sprite);
  auto q = onlyQuad(scene.frame(), "flixel/images/logo/default.png");
  EXPECT_DOUBLE_EQ(q.width(), 16);
  EXPECT_EQ(sprite->frameWidth, 16);
}

TEST(SpriteDraw, ObjectAndGroupCamerasChooseWhereItDraws) {
  Scene scene;
  auto hud = std::make_shared<FlxCamera>();
  hud->bgColor = 0;
  // With false the camera is not a default one, so world, which names no camera, draws on the main
  // camera only.
  FlxG::cameras.add(hud, false);
  auto world = std::make_shared<FlxSprite>();
  world->makeGraphic(4, 4, 0xFF000001);
  auto onHud = std::make_shared<FlxSprite>();
  onHud->makeGraphic(4, 4, 0xFF000002);
  onHud->setCameras({hud});
  auto group = std::make_shared<FlxGroup>();
  auto inGroup = std::make_shared<FlxSprite>();
  inGroup->makeGraphic(4, 4, 0xFF000003);
  group->add(inGroup);
  // The camera is set on the group alone; its member has none of its own and must take it from
  // there.
  group->setCameras({hud});
  scene.state().add(world);
  scene.state().add(onHud);
  scene.state().add(group);
  auto& f = scene.frame();
  ASSERT_EQ(f.cameras.size(), 2u);
  auto keys = [](const vexa::render::RecordedCamera& c) {
    std::vector<std::string> k;
    for (auto& q : c.quads) k.push_back(q.texture);
    return k;
  };
  // The main camera fills its black background first; the HUD is clear.
  EXPECT_EQ(keys(f.cameras[0]), (std::vector<std::string>{"__white", "4x4:-16777215"}));
  // Quads keep the order in which the objects were added to the state.
  EXPECT_EQ(keys(f.cameras[1]), (std::vector<std::string>{"4x4:-16777214", "4x4:-16777213"}));
}

TEST(SpriteDraw, OneRunPerTextureChange) {
  Scene scene;
  for (int i = 0; i < 6; ++i) {
    auto s = std::make_shared<FlxSprite>(i * 10, 0);
    // The colour is part of the key, so the two halves of the row use different textures.
    s->makeGraphic(4, 4, i < 3 ? 0xFFAAAAAA : 0xFFBBBBBB);
    scene.state().add(s);
  }
  auto& f = scene.frame();
  // Background fill, then two runs of three sprites.
  EXPECT_EQ(f.cameras[0].runs, 3);
}

TEST(SpriteDraw, ClipRectCutsTheFrameBeforeFlipAndScale) {
  Scene scene;
  // 100 x 50 at (10, 20), scaled 2 about its top-left corner.
  auto sprite = std::make_shared<FlxSprite>(10, 20);
  sprite->makeGraphic(100, 50);
  sprite->scale.set(2, 2);
  sprite->origin.set(0, 0);
  scene.state().add(sprite);
  // The rectangle reaches down to row 130 but is cut at the frame's 50 rows, which leaves rows 30
  // to 50.
  sprite->clipRect = FlxRect(0, 30, 100, 100);  // keep the lower 20 frame rows
  auto q = onlyQuad(scene.frame(), "100x50:-1");
  EXPECT_DOUBLE_EQ(q.top(), 20 + 2 * 30);
  EXPECT_DOUBLE_EQ(q.bottom(), 20 + 2 * 50);
  EXPECT_NEAR(q.srcY, 30, 1e-4);
  EXPECT_NEAR(q.srcHeight, 20, 1e-4);
  // Flipped, the same frame rows show at the top of the box.
  sprite->flipY = true;
  q = onlyQuad(scene.frame(), "100x50:-1");
  EXPECT_DOUBLE_EQ(q.top(), 20);
  EXPECT_DOUBLE_EQ(q.bottom(), 20 + 2 * 20);
  EXPECT_NEAR(q.srcY, 30, 1e-4);
  // Nothing left: nothing drawn.
  sprite->clipRect = FlxRect(0, 60, 100, 10);
  // Row 60 lies below the last frame row, so the cut is empty.
  EXPECT_TRUE(scene.frame().quadsOf("100x50:-1").empty());
  sprite->clipRect.reset();
  EXPECT_NEAR(onlyQuad(scene.frame(), "100x50:-1").srcHeight, 50, 1e-4);
}

}  // namespace
