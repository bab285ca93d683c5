/*
 * Tests the camera's following, effects, bounds and place in the camera list on a 1280 x 720 view.
 * Effects advance only with harness updates, so elapsed time is counted in steps of 1/120 second.
 * Asking the scene for a frame runs one further update, which the expected values after it
 * include. Steps beyond an effect's nominal end leave room for rounding in the summed time.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxSprite.h"

using graphics_test::Scene;

namespace {

// The harness runs at 120 updates per second: 60 / 120 is the full lerp.
TEST(Camera, LockOnPinsTheTargetSlightlyAboveCentre) {
  Scene scene;
  auto target = std::make_shared<FlxSprite>(500, 300);
  target->makeGraphic(100, 50);
  scene.state().add(target);
  FlxG::camera->follow(target);
  EXPECT_DOUBLE_EQ(FlxG::camera->followLerp, 0.5);
  ASSERT_TRUE(FlxG::camera->deadzone);
  // Across, the zone is centred: (1280 - 100) / 2 = 590. Down, (720 - 50) / 2 = 335 is raised by a
  // quarter of the target's height, 12.5, to 322.5.
  EXPECT_EQ(*FlxG::camera->deadzone, FlxRect(590, 322.5, 100, 50));
  scene.harness.step();
  EXPECT_DOUBLE_EQ(FlxG::camera->scroll.x, 500 - 590);
  EXPECT_DOUBLE_EQ(FlxG::camera->scroll.y, 300 - 322.5);
  target->x += 40;
  scene.harness.step();
  EXPECT_DOUBLE_EQ(FlxG::camera->scroll.x, 540 - 590);
}

TEST(Camera, LerpMovesAFractionPerUpdate) {
  Scene scene;
  auto target = std::make_shared<FlxSprite>(500, 300);
  target->makeGraphic(100, 50);
  FlxG::camera->follow(target, FlxCameraFollowStyle::LOCKON, 0.04);
  scene.harness.step();
  // 0.04 x 120 / 60 of the way each update.
  EXPECT_NEAR(FlxG::camera->scroll.x, -90 * 0.08, 1e-9);
  scene.harness.step();
  // Each update takes 0.08 of what is left: -7.2 first, then 0.08 of the remaining -82.8, which
  // makes -13.824.
  EXPECT_NEAR(FlxG::camera->scroll.x, -90 * 0.08 + (-90 + 90 * 0.08) * 0.08, 1e-9);
  FlxG::camera->follow(target, FlxCameraFollowStyle::LOCKON, 3);
  // At 0.5 one update already covers the whole distance; a larger lerp would overshoot the target.
  EXPECT_DOUBLE_EQ(FlxG::camera->followLerp, 0.5);  // clamped
}

TEST(Camera, NoDeadZoneCentresOnTheMidpoint) {
  Scene scene;
  auto target = std::make_shared<FlxSprite>(1000, 900);
  target->makeGraphic(10, 20);
  FlxG::camera->follow(target, FlxCameraFollowStyle::NO_DEAD_ZONE, 0.01);
  FlxG::camera->targetOffset.set(5, 0);
  scene.harness.step();
  // One update gets there in spite of the lerp of 0.01, so following without a dead zone does not
  // ease. The midpoint is 1000 + 10 / 2 = 1005.
  EXPECT_DOUBLE_EQ(FlxG::camera->scroll.x, 1005 + 5 - 640);
  EXPECT_DOUBLE_EQ(FlxG::camera->scroll.y, 910 - 360);
  FlxG::camera->focusOn({0, 0});
  EXPECT_EQ(FlxG::camera->scroll, FlxPoint(-640, -360));
}

TEST(Camera, ShakeOffsetsWithinTheIntensityThenStops) {
  Scene scene;
  int completed = 0;
  FlxG::camera->setZoom(1.5);
  FlxG::camera->shake(0.01, 0.1, [&] { ++completed; });
  bool moved = false;
  // The shake lasts 0.1 second, which is 12 updates, so it is still running after these 11. With
  // the zoom the offsets may reach 19.2 across and 10.8 down.
  for (int i = 0; i < 11; ++i) {
    scene.harness.step();
    FlxPoint o = FlxG::camera->shakeOffset();
    EXPECT_LE(std::abs(o.x), 0.01 * 1280 * 1.5);
    EXPECT_LE(std::abs(o.y), 0.01 * 720 * 1.5);
    // A single random offset may be 0, so one non-zero value among the eleven is enough.
    moved = moved || o.x != 0;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(completed, 0);
  scene.harness.step(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(FlxG::camera->shakeOffset(), FlxPoint(0, 0));
  // The picture is displaced by the offset the frame was drawn with.
  FlxG::camera->shake(0.05, 1);
  auto& f = scene.frame();
  EXPECT_DOUBLE_EQ(f.cameras[0].frame.shakeX, FlxG::camera->shakeOffset().x);
}

TEST(Camera, FlashFadesOutOverItsDuration) {
  Scene scene;
  int done = 0;
  FlxG::camera->flash(0xFFFFFFFF, 0.5, [&] { ++done; });
  FlxG::camera->flash(0xFFFF0000, 5);  // ignored: a flash is running
  scene.harness.step(30);
  // 30 updates are 0.25 of 0.5 second. Had the second flash taken over, the alpha would still be
  // 0.95.
  EXPECT_NEAR(FlxG::camera->flashAlpha(), 0.5, 1e-9);
  auto& f = scene.frame();
  const auto& last = f.cameras[0].quads.back();
  EXPECT_EQ(last.texture, "__white");
  EXPECT_EQ(last.color, 0xFFFFFFu);
  // The frame's own update takes off another (1 / 120) / 0.5 = 1 / 60.
  EXPECT_NEAR(last.alpha, 0.5 - 1.0 / 60, 1e-6);
  scene.harness.step(40);
  EXPECT_EQ(done, 1);
  EXPECT_LE(FlxG::camera->flashAlpha(), 0);
}

TEST(Camera, FadeOutStaysCoveredAndFadeInClears) {
  Scene scene;
  int done = 0;
  FlxG::camera->fade(0xFF000000, 1, false, [&] { ++done; });
  scene.harness.step(60);
  EXPECT_NEAR(FlxG::camera->fadeAlpha(), 0.5, 1e-4);
  // 130 updates in all pass the 120 of the full second; the cover must then hold at 1 instead of
  // clearing.
  scene.harness.step(70);
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(FlxG::camera->fadeAlpha(), 1);
  auto& f = scene.frame();
  EXPECT_DOUBLE_EQ(f.cameras[0].quads.back().alpha, 1);
  FlxG::camera->fade(0xFF00FF00, 0.5, true, nullptr, true);
  scene.harness.step(30);
  // Fading in runs the other way, from 1 down to 0, and 30 of its 60 updates have passed.
  EXPECT_NEAR(FlxG::camera->fadeAlpha(), 0.5, 1e-4);
  scene.harness.step(31);
  EXPECT_DOUBLE_EQ(FlxG::camera->fadeAlpha(), 0);
}

TEST(Camera, FrameCarriesPositionAngleAlphaAndOrder) {
  Scene scene;
  auto hud = std::make_shared<FlxCamera>(10, 20, 200, 100);
  hud->angle = 30;
  hud->alpha = 0.5;
  hud->bgColor = 0;
  FlxG::cameras.add(hud);
  auto hidden = std::make_shared<FlxCamera>();
  hidden->visible = false;
  FlxG::cameras.add(hidden);
  auto& f = scene.frame();
  // Three cameras are in the list, but the invisible one gets no entry in the frame.
  ASSERT_EQ(f.cameras.size(), 2u);
  EXPECT_EQ(f.cameras[1].frame.key, hud.get());
  EXPECT_DOUBLE_EQ(f.cameras[1].frame.x, 10);
  EXPECT_DOUBLE_EQ(f.cameras[1].frame.angle, 30);
  EXPECT_DOUBLE_EQ(f.cameras[1].frame.alpha, 0.5);
  EXPECT_TRUE(f.cameras[1].quads.empty());  // transparent background
  EXPECT_EQ(hud->getField("angle"), 30);
  hud->setField("zoom", 0);
  // A zoom of 0 is not taken literally; the camera falls back to 1.
  EXPECT_DOUBLE_EQ(hud->getZoom(), 1);
  FlxG::cameras.remove(hud);
  // Removing a camera renumbers those behind it, so the third one moves up to index 1.
  EXPECT_EQ(hidden->ID, 1);
}

TEST(Camera, ResetKeepsTheBackgroundColour) {
  Scene scene;
  FlxG::camera->bgColor = 0xFF123456;
  FlxG::switchState(std::make_shared<FlxState>());
  // The switch takes effect during an update, so the colour can be checked only after a step.
  scene.harness.step();
  EXPECT_EQ(FlxG::camera->bgColor, 0xFF123456u);
  EXPECT_EQ(FlxG::cameras.list.size(), 1u);
  auto extra = std::make_shared<FlxCamera>();
  EXPECT_EQ(extra->bgColor, 0xFF123456u);  // new cameras take the current background
}

TEST(Camera, ScrollBoundsClampTheView) {
  Scene scene;
  FlxG::camera->setScrollBoundsRect(0, 0, 2000, 1000);
  FlxG::camera->scroll.set(-50, 900);
  scene.harness.step();
  // Across, -50 is raised to the left edge at 0. Down, 900 + 720 would pass the bottom edge at
  // 1000, so the scroll stops at 280.
  EXPECT_EQ(FlxG::camera->scroll, FlxPoint(0, 1000 - 720));
}

}  // namespace
