#pragma once
// The volume display: shown with a beep when a volume key is used, it stays
// a second, then slides up out of the window; once hidden, the volume and
// the mute flag are written to the save slot. It runs on the real frame
// time, also while the game is paused.
#include <array>
#include <memory>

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

  // The framework's own beep, made here rather than shipped.
  static std::shared_ptr<const vexa::audio::SoundAsset> beep();

 private:
  double timer_ = 0;
};
