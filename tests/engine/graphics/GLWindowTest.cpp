#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "GLScene.h"
#include "GraphicsTestSupport.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "render/FlxGraphicsShader.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;

TEST(GLWindow, DrawsSolidSpritesAtlasFramesAndCameras) {
  graphics_test::AssetDir dir;
  // Left half blue, right half green; the atlas frame takes the green half.
  auto image = graphics_test::writePng(
      dir / "atlas.png", 16, 8, [](int x, int) { return x < 8 ? 0xFF0000FFu : 0xFF00FF00u; });
  GLScene scene(320, 180, [&](FlxState& s) {
    auto red = std::make_shared<FlxSprite>(10, 10);
    red->makeGraphic(40, 30, 0xFFFF0000);
    s.add(red);
    auto half = std::make_shared<FlxSprite>(50, 20, std::string());
    half->makeGraphic(20, 20, 0x80FFFFFF);
    s.add(half);
    auto framed = std::make_shared<FlxSprite>(100, 100);
    framed->setFrames(FlxAtlasFrames::fromSparrow(
        image,
        R"(<TextureAtlas><SubTexture name="g" x="8" y="0" width="8" height="8"/></TextureAtlas>)"));
    framed->scale.set(4, 4);
    framed->updateHitbox();
    s.add(framed);
    auto text = std::make_shared<FlxText>(10, 140, 0, "Vexa 42");
    text->setFormat("assets/fonts/mono.ttf", 24, 0xFFFFFF00, std::nullopt,
                    FlxTextBorderStyle::OUTLINE, 0xFF000000);
    s.add(text);
    auto hud = std::make_shared<FlxCamera>(200, 0, 100, 50);
    hud->bgColor = 0xFF0000FF;
    FlxG::cameras.add(hud, false);
    FlxG::camera->bgColor = 0xFF202020;
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 180);
  EXPECT_EQ(rgb(px, w, 5, 5), 0x202020u);    // background
  EXPECT_EQ(rgb(px, w, 10, 10), 0xFF0000u);  // first pixel of the sprite
  EXPECT_EQ(rgb(px, w, 49, 39), 0xFF0000u);  // last one
  EXPECT_EQ(rgb(px, w, 50, 40), 0x202020u);
  // Half-transparent white over the background.
  std::uint32_t mixed = rgb(px, w, 55, 30);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 0x20 + (0xFF - 0x20) / 2, 3);
  // The atlas frame, scaled by 4 about its centre: 100..132.
  EXPECT_EQ(rgb(px, w, 101, 101), 0x00FF00u);
  EXPECT_EQ(rgb(px, w, 131, 131), 0x00FF00u);
  EXPECT_EQ(rgb(px, w, 133, 120), 0x202020u);
  // The second camera's picture sits at (200, 0).
  EXPECT_EQ(rgb(px, w, 250, 25), 0x0000FFu);
  EXPECT_EQ(rgb(px, w, 250, 60), 0x202020u);
  // The text: yellow glyphs with black outline pixels around them.
  int yellow = 0, black = 0;
  for (int y = 140; y < 175; ++y)
    for (int x = 10; x < 120; ++x) {
      yellow += rgb(px, w, x, y) == 0xFFFF00u;
      black += rgb(px, w, x, y) == 0x000000u;
    }
  EXPECT_GT(yellow, 50);
  EXPECT_GT(black, 50);
  EXPECT_LE(scene.window->renderer().stats().drawCalls, 6);
  if (const char* shot = std::getenv("VEXA_SCREENSHOT")) {
    vexa::render::Image img{w, h, {}};
    for (auto p : px) img.pixels.push_back(vexa::render::premultiply(p | 0xFF000000u));
    vexa::render::savePng(shot, img);
  }
}

}  // namespace

namespace {

TEST(GLWindow, FrameworkDialectShaderCompilesAndDraws) {
  auto tint = std::make_shared<FlxGraphicsShader>(R"(#pragma header
uniform float uRed;
uniform vec2 uGreenBlue;
void main() {
  vec4 texel = flixel_texture2D(bitmap, openfl_TextureCoordv);
  gl_FragColor = vec4(uRed, uGreenBlue.x, uGreenBlue.y, 1.0) * texel.a;
}
)");
  auto broken = std::make_shared<FlxGraphicsShader>("#pragma header\nvoid main() { oops }\n");
  std::shared_ptr<FlxSprite> shaded, unset, fallback;
  GLScene scene(64, 32, [&](FlxState& s) {
    shaded = std::make_shared<FlxSprite>(0, 0);
    shaded->makeGraphic(16, 16);
    shaded->shader = tint;
    s.add(shaded);
    unset = std::make_shared<FlxSprite>(16, 0);
    unset->makeGraphic(16, 16);
    unset->shader = std::make_shared<FlxGraphicsShader>(tint->fragmentSource());
    s.add(unset);
    fallback = std::make_shared<FlxSprite>(32, 0);
    fallback->makeGraphic(16, 16, 0xFF00FFFF);
    fallback->shader = broken;
    s.add(fallback);
    FlxG::camera->bgColor = 0xFF808080;
  });
  tint->setValue("uRed", {1.0});
  tint->setValue("uGreenBlue", {0.0, 1.0});
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  EXPECT_EQ(rgb(px, w, 8, 8), 0xFF00FFu);
  EXPECT_EQ(rgb(px, w, 24, 8), 0x000000u);  // unset uniforms read 0
  EXPECT_EQ(rgb(px, w, 40, 8), 0x00FFFFu);  // drawn plainly
  EXPECT_TRUE(broken->compileFailed);
  EXPECT_FALSE(broken->compileLog.empty());
  EXPECT_FALSE(tint->compileFailed);
  tint->setValue("uRed", {0.0});
  px = scene.frame(w, h);
  EXPECT_EQ(rgb(px, w, 8, 8), 0x0000FFu);
}

}  // namespace

namespace {

TEST(GLWindow, BlendModesAndCameraAlpha) {
  GLScene scene(96, 32, [&](FlxState& s) {
    FlxG::camera->bgColor = 0xFF808080;
    auto multiply = std::make_shared<FlxSprite>(0, 0);
    multiply->makeGraphic(16, 16, 0x80FF0000);
    multiply->blend = BlendMode::MULTIPLY;
    s.add(multiply);
    auto add = std::make_shared<FlxSprite>(16, 0);
    add->makeGraphic(16, 16, 0xFF202020);
    add->blend = BlendMode::ADD;
    s.add(add);
    // A white camera at half alpha over the grey one.
    auto faded = std::make_shared<FlxCamera>(48, 0, 32, 32);
    faded->bgColor = 0xFFFFFFFF;
    faded->alpha = 0.5;
    FlxG::cameras.add(faded, false);
    // Zoomed about its centre: a 4 x 4 sprite there covers 8 x 8.
    auto zoomed = std::make_shared<FlxCamera>(80, 0, 16, 16);
    zoomed->setZoom(2);
    zoomed->bgColor = 0xFF000000;
    FlxG::cameras.add(zoomed, false);
    auto dot = std::make_shared<FlxSprite>(6, 6);
    dot->makeGraphic(4, 4, 0xFFFFFF00);
    dot->setCameras({zoomed});
    s.add(dot);
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
          2)
        return false;
    return true;
  };
  EXPECT_PRED2(near, rgb(px, w, 8, 8), 0x804040u);
  EXPECT_PRED2(near, rgb(px, w, 24, 8), 0xA0A0A0u);
  EXPECT_PRED2(near, rgb(px, w, 60, 16), 0xC0C0C0u);
  EXPECT_EQ(rgb(px, w, 80 + 4, 4), 0xFFFF00u);
  EXPECT_EQ(rgb(px, w, 80 + 11, 11), 0xFFFF00u);
  EXPECT_EQ(rgb(px, w, 80 + 3, 3), 0x000000u);
  EXPECT_EQ(rgb(px, w, 80 + 12, 12), 0x000000u);
}

}  // namespace

namespace {

// Plain cameras draw straight into the window, clipped to their place; a
// turned or half-transparent one goes through its own picture.
TEST(GLWindow, PlainCamerasDrawStraightAndStayInTheirPlace) {
  GLScene scene(96, 48, [&](FlxState& s) {
    FlxG::camera->bgColor = 0xFF808080;
    auto plain = std::make_shared<FlxCamera>(16, 8, 16, 16);
    plain->bgColor = 0xFF000000;
    FlxG::cameras.add(plain, false);
    // Far larger than the camera: only its part inside the camera shows.
    auto big = std::make_shared<FlxSprite>(-20, -20);
    big->makeGraphic(60, 60, 0xFFFF0000);
    big->setCameras({plain});
    s.add(big);
    auto turned = std::make_shared<FlxCamera>(48, 8, 16, 16);
    turned->bgColor = 0xFF0000FF;
    turned->angle = 90;
    FlxG::cameras.add(turned, false);
    auto faded = std::make_shared<FlxCamera>(72, 8, 16, 16);
    faded->bgColor = 0xFFFFFFFF;
    faded->alpha = 0.5;
    FlxG::cameras.add(faded, false);
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  EXPECT_EQ(rgb(px, w, 16, 8), 0xFF0000u);
  EXPECT_EQ(rgb(px, w, 31, 23), 0xFF0000u);
  for (auto [x, y] : {std::pair{15, 8}, {32, 8}, {16, 7}, {16, 24}, {40, 30}})
    EXPECT_EQ(rgb(px, w, x, y), 0x808080u) << x << "," << y;
  EXPECT_EQ(rgb(px, w, 56, 16), 0x0000FFu);
  EXPECT_NEAR(static_cast<int>(rgb(px, w, 80, 16) & 0xFF), 0xC0, 2);
  const auto& stats = scene.window->renderer().stats();
  EXPECT_EQ(stats.cameraPasses, 4);
  EXPECT_EQ(stats.straightCameras, 2);
}

// A camera that needed its own picture once keeps it a while, then gives it
// back, and makes a new one when it needs one again.
TEST(GLWindow, ACameraDrawingStraightGivesBackItsPictureAfterAWhile) {
  std::shared_ptr<FlxCamera> camera;
  GLScene scene(64, 32, [&](FlxState& s) {
    camera = std::make_shared<FlxCamera>(16, 0, 32, 32);
    camera->bgColor = 0xFF0000FF;
    camera->angle = 90;
    FlxG::cameras.add(camera, false);
    auto red = std::make_shared<FlxSprite>(0, 0);
    red->makeGraphic(8, 32, 0xFFFF0000);
    red->setCameras({camera});
    s.add(red);
  });
  auto& renderer = scene.window->renderer();
  int w = 0, h = 0;
  const auto turned = scene.frame(w, h);
  ASSERT_EQ(renderer.cameraPictures(), 1u);
  camera->angle = 0;
  for (int i = 1; i < vexa::render::GLRenderer::kKeptTargetFrames; ++i) scene.frame(w, h);
  EXPECT_EQ(renderer.cameraPictures(), 1u);
  scene.frame(w, h);
  EXPECT_EQ(renderer.cameraPictures(), 0u);
  camera->angle = 90;
  EXPECT_EQ(scene.frame(w, h), turned);
  EXPECT_EQ(renderer.cameraPictures(), 1u);
}

// Opaque quads are drawn without blending and clear pictures not at all;
// what shows is the same as when everything is blended.
TEST(GLWindow, OpaqueQuadsGoUnblendedAndClearPicturesAreLeftOut) {
  auto solidBlue = std::make_shared<FlxGraphicsShader>(
      "#pragma header\nvoid main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }\n");
  struct Case {
    const char* name;
    std::uint32_t fill;
    double alpha;
    std::uint32_t tint;
    std::optional<BlendMode> blend;
    bool shaded;
    std::uint32_t expected;  // over the grey background
  };
  const Case cases[] = {
      {"opaque", 0xFFFF0000, 1, 0xFFFFFF, std::nullopt, false, 0xFF0000},
      {"opaque, tinted", 0xFFFFFFFF, 1, 0x00FF00, std::nullopt, false, 0x00FF00},
      {"opaque at half alpha", 0xFFFF0000, 0.5, 0xFFFFFF, std::nullopt, false, 0xBF4040},
      {"opaque, added", 0xFF202020, 1, 0xFFFFFF, BlendMode::ADD, false, 0xA0A0A0},
      {"half transparent", 0x80FFFFFF, 1, 0xFFFFFF, std::nullopt, false, 0xC0C0C0},
      {"clear, multiplied", 0x00000000, 1, 0xFFFFFF, BlendMode::MULTIPLY, false, 0x808080},
      {"clear, own shader", 0x00000000, 1, 0xFFFFFF, std::nullopt, true, 0x0000FF},
  };
  GLScene scene(16 * static_cast<int>(std::size(cases)), 16, [&](FlxState& s) {
    FlxG::camera->bgColor = 0xFF808080;
    int x = 0;
    for (const auto& c : cases) {
      auto sprite = std::make_shared<FlxSprite>(x, 0);
      sprite->makeGraphic(16, 16, c.fill, true);
      sprite->setAlpha(c.alpha);
      sprite->setColor(c.tint);
      sprite->blend = c.blend;
      if (c.shaded) sprite->shader = solidBlue;
      if (c.blend == BlendMode::MULTIPLY) {
        // On a camera of its own, which nothing else keeps from drawing
        // straight into the window.
        auto own = std::make_shared<FlxCamera>(x, 0, 16, 16);
        own->bgColor = 0;
        FlxG::cameras.add(own, false);
        sprite->setPosition(0, 0);
        sprite->setCameras({own});
      }
      s.add(sprite);
      x += 16;
    }
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::uint32_t got = rgb(px, w, static_cast<int>(i) * 16 + 8, 8);
    for (int shift = 0; shift < 24; shift += 8)
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                  static_cast<int>((cases[i].expected >> shift) & 0xFF), 2)
          << cases[i].name;
  }
  const auto& stats = scene.window->renderer().stats();
  EXPECT_EQ(stats.opaqueRuns, 3);  // the background, the opaque and the tinted sprite
  EXPECT_EQ(stats.skippedRuns, 1);
  // The multiplied clear picture changes nothing, so its camera still draws
  // straight into the window; the added picture sends the other through its
  // own picture.
  EXPECT_EQ(stats.cameraPasses, 2);
  EXPECT_EQ(stats.straightCameras, 1);
}

// A large layer with wide clear areas is drawn as the parts that show; the
// window looks exactly as when the whole quad is filled.
TEST(GLWindow, LayersCutToTheirShownPartsLookTheSame) {
  graphics_test::AssetDir dir;
  // Clear but for a graded, half-transparent block ending on a cell line
  // (filtering reaches past it) and one lone texel.
  auto image = graphics_test::writePng(dir / "layer.png", 128, 128, [](int x, int y) {
    if (x >= 40 && x < 64 && y >= 35 && y < 90)
      return 0x80000000u | static_cast<std::uint32_t>(x * 4) << 16 |
             static_cast<std::uint32_t>(y * 2) << 8 | 0x40u;
    return x == 100 && y == 100 ? 0xFFFFFFFFu : 0u;
  });
  GLScene scene(640, 320, [&](FlxState& s) {
    FlxG::camera->bgColor = 0xFF204060;
    for (int copy = 0; copy < 2; ++copy) {
      auto layer = std::make_shared<FlxSprite>(copy * 320 + 3, 5);
      layer->loadGraphic(image);
      layer->antialiasing = true;
      layer->origin.set(0, 0);
      layer->scale.set(2.3, 2.3);
      // A clip rect around the whole frame keeps the second copy one quad.
      if (copy == 1) layer->clipRect = FlxRect(0, 0, 128, 128);
      s.add(layer);
    }
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  int differing = 0, shown = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 320; ++x) {
      differing += rgb(px, w, x, y) != rgb(px, w, x + 320, y);
      shown += rgb(px, w, x, y) != 0x204060u;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(shown, 46 * 126);                          // the block, scaled and filtered
  EXPECT_NE(rgb(px, w, 3 + 231, 5 + 231), 0x204060u);  // the lone texel
  // The background, the cut layer's two parts and the whole second copy.
  EXPECT_EQ(scene.window->renderer().stats().quads, 4);
}

// The window's display: where it lies on the desktop and its current mode
// (under Xvfb the virtual screen, or the offscreen driver's display).
TEST(GLWindow, KnowsTheDisplayItIsOn) {
  GLScene scene(320, 180, [](FlxState&) {});
  const DisplayArea area = scene.window->display();
  EXPECT_GE(area.width, 320);
  EXPECT_GE(area.height, 180);
  scene.window->setPosition(area.x + 10, area.y + 20);
  const DisplayArea after = scene.window->display();
  EXPECT_EQ(after.width, area.width);
  EXPECT_EQ(after.height, area.height);
}

}  // namespace
