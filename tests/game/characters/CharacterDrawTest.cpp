// Drawn through the real GL renderer and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CharacterAssets.h"
#include "GLScene.h"
#include "assets/Assets.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "characters/WiggleEffect.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"

namespace {

using character_test::cellColor;
using character_test::kLeftHalf;
using character_test::kRightHalf;
using testing_support::GLScene;
using testing_support::rgb;

// Matches the cameras' 0xFF000000 with the alpha dropped, as the pixels are compared without it.
constexpr std::uint32_t kBackground = 0x000000;

// Points the assets at the generated tree for one test. Declare it before the GLScene: the scene's
// builder loads images from that root, and reverse destruction then resets the root only after the
// scene is gone.
struct OnCharacterAssets {
  OnCharacterAssets() { Assets::setRoot(character_test::assetRoot()); }
  ~OnCharacterAssets() { Assets::setRoot(std::nullopt); }
};

std::uint32_t noAlpha(std::uint32_t argb) {
  return argb & 0xFFFFFF;
}

TEST(CharacterDraw, CharactersAndIconsShowTheirFramesFacingTheirSide) {
  OnCharacterAssets assets;
  GLScene scene(320, 180, [](FlxState& s) {
    FlxG::camera->bgColor = 0xFF000000;
    s.add(std::make_shared<Character>(20, 20, "dad"));
    // Drawn mirrored, one pixel up (its idle offset is (0, 1)).
    s.add(std::make_shared<Character>(60, 20, "bf"));
    auto icon = std::make_shared<HealthIcon>("dad", true);
    icon->setPosition(150, 10);
    s.add(icon);
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  ASSERT_EQ(w, 320);

  // The 20 x 30 frame at (20, 20) covers x 20 to 39 and y 20 to 49, so the samples sit just inside
  // two corners and x 40 is the first column outside.
  EXPECT_EQ(rgb(px, w, 21, 21), noAlpha(kLeftHalf));
  EXPECT_EQ(rgb(px, w, 38, 48), noAlpha(kRightHalf));
  EXPECT_EQ(rgb(px, w, 40, 30), kBackground);

  // Mirroring puts blue on the left. The one-pixel lift moves the frame to rows 19 to 48, so row
  // 19 is drawn and row 49 is background.
  EXPECT_EQ(rgb(px, w, 61, 19), noAlpha(kRightHalf));
  EXPECT_EQ(rgb(px, w, 78, 48), noAlpha(kLeftHalf));
  EXPECT_EQ(rgb(px, w, 70, 49), kBackground);

  // Cell 12, mirrored for the player's side.
  EXPECT_EQ(rgb(px, w, 155, 20), noAlpha(cellColor(12, true)));
  // The icon spans x 150 to 299, so 295 is still inside it and 305 is past its edge.
  EXPECT_EQ(rgb(px, w, 295, 150), noAlpha(cellColor(12, false)));
  EXPECT_EQ(rgb(px, w, 305, 100), kBackground);
}

TEST(CharacterDraw, WaveShaderCompilesAndShiftsTextureCoordinates) {
  OnCharacterAssets assets;
  std::vector<std::shared_ptr<WiggleEffect>> effects;
  std::vector<std::shared_ptr<FlxSprite>> sprites;
  GLScene scene(320, 180, [&](FlxState& s) {
    FlxG::camera->bgColor = 0xFF000000;
    // Each sprite uses its effect's shader, and the effects are kept in a list so that their time
    // and speed can be set after all three are added.
    auto add = [&](double x, WiggleEffectType type, double amplitude, double frequency) {
      auto effect = std::make_shared<WiggleEffect>();
      effect->set_effectType(type);
      effect->set_waveAmplitude(amplitude);
      effect->set_waveFrequency(frequency);
      effect->set_waveSpeed(1);
      auto sprite = std::make_shared<FlxSprite>(x, 20);
      sprite->loadGraphic(std::string("assets/images/characters/dadAssets.png"));
      sprite->shader = effect->shader;
      s.add(sprite);
      effects.push_back(effect);
      sprites.push_back(sprite);
    };
    // No amplitude: undistorted, whatever the pattern and the time.
    add(20, WiggleEffectType::FLAG, 0, 7);
    // No frequency: one shift of half the width everywhere, at time pi/2.
    add(60, WiggleEffectType::DREAMY, 0.5, 0);
    // A wave along x: the left half's right part takes the blue half.
    add(100, WiggleEffectType::HEAT_WAVE_HORIZONTAL, 0.25, std::numbers::pi);
    // One update with this step takes the waves to time pi/2, where the sine is 1 and the DREAMY
    // shift is its full amplitude of 0.5.
    for (auto& e : effects) e->update(std::numbers::pi / 2);
    // Zero speed takes time out of the third wave, leaving a shift that depends on x alone.
    effects[2]->set_waveSpeed(0);
    // The shader ignores the sprite's alpha and tint.
    sprites[1]->setAlpha(0.5);
    // Either setting would change the blue that is read back below if the shader applied it.
    sprites[1]->setColor(0x00FF00);
  });

  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  ASSERT_EQ(effects.size(), 3u);
  for (const auto& e : effects) {
    EXPECT_FALSE(e->shader->compileFailed) << e->shader->compileLog;
  }
  EXPECT_EQ(rgb(px, w, 21, 30), noAlpha(kLeftHalf));
  EXPECT_EQ(rgb(px, w, 38, 30), noAlpha(kRightHalf));

  // Both samples are in the half that is red without the effect. Pixel 61 is at about 0.075 of the
  // width and reads from 0.575, which is blue.
  EXPECT_EQ(rgb(px, w, 61, 30), noAlpha(kRightHalf));
  EXPECT_EQ(rgb(px, w, 69, 30), noAlpha(kRightHalf));

  // The shift is 0.25 * sin(pi * x). Pixel 101, at 0.075, reads from about 0.13 and stays red;
  // pixel 108, at 0.425, reads from about 0.67 and turns blue.
  EXPECT_EQ(rgb(px, w, 101, 30), noAlpha(kLeftHalf));
  EXPECT_EQ(rgb(px, w, 108, 30), noAlpha(kRightHalf));
  EXPECT_EQ(rgb(px, w, 115, 30), noAlpha(kRightHalf));
}

}  // namespace
