#pragma once
// The volume display: shown with a beep when a volume key is used, it stays
// a second, then slides up out of the window; once hidden, the volume and
// the mute flag are written to the save slot. It runs on the real frame
// time, also while the game is paused, and is drawn over everything, in
// window pixels at twice its size, centred at the top.
#include <array>
#include <memory>

#include "render/DrawBatch.h"

namespace vexa::audio {
class SoundAsset;
}

class FlxSoundTray {
 public:
  static constexpr double kScale = 2;
  static constexpr double kWidth = 80 * kScale;
  static constexpr double kHeight = 30 * kScale;
  static constexpr int kBars = 10;

  bool silent = false;
  bool visible = false;
  bool active = false;
  // Window pixels from the top; 0 when shown, -kHeight when gone.
  double y = -kHeight;
  std::array<double, kBars> barAlpha{};

  void show(bool up = false);
  void update(double elapsedMS);
  // Draws it over the frame (after the game) while it is visible.
  void render(int windowWidth);

  // The framework's own beep, made here rather than shipped.
  static std::shared_ptr<const vexa::audio::SoundAsset> beep();

 private:
  double timer_ = 0;
  vexa::render::TexturePtr label_;
  vexa::render::DrawBatch batch_;
};
