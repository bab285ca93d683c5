/*
 * Shows the volume as bars, beeps, and saves the settings. show puts the display at the top and
 * starts a one-second timer; update counts it down, slides the display out and then writes mute
 * and volume to the save; render draws it while it is visible.
 */
#include "sound/FlxSoundTray.h"

#include <cmath>
#include <numbers>

#include "core/FlxG.h"
#include "display/Font.h"
#include "display/TextLayout.h"
#include "render/Renderer.h"
#include "sound/SoundAsset.h"

std::shared_ptr<const vexa::audio::SoundAsset> FlxSoundTray::beep() {
  static const auto asset = [] {
    // 70 ms of a soft 1 kHz blip with a quick decay.
    constexpr int kRate = 44100;
    // 3087 frames; multiplying before dividing keeps the integer arithmetic exact.
    constexpr int kFrames = kRate * 7 / 100;
    std::vector<float> pcm(static_cast<size_t>(kFrames) * 2);
    for (int i = 0; i < kFrames; ++i) {
      double t = static_cast<double>(i) / kRate;
      // Rises over the first 44 frames, about 1 ms, so the start does not click, and has decayed
      // to about 4 percent at the end.
      double envelope = std::exp(-t * 45.0) * std::min(1.0, i / 44.0);
      auto v = static_cast<float>(0.35 * envelope * std::sin(2 * std::numbers::pi * 1000.0 * t));
      pcm[2 * i] = pcm[2 * i + 1] = v;
    }
    return vexa::audio::SoundAsset::fromBuffer(
        "flixel/sounds/beep", std::make_shared<vexa::audio::SoundBuffer>(kRate, std::move(pcm)));
  }();
  return asset;
}

void FlxSoundTray::show(bool /*up: both keys beep alike*/) {
  if (!silent) {
    auto sound = FlxG::sound.load();
    sound->loadAsset(beep(), false, true);
    sound->play();
  }
  timer_ = 1;
  y = 0;
  visible = true;
  active = true;
  // Rounded, because steps of 0.1 do not add up exactly: 0.7999 would be cut to 7 bars instead of
  // 8.
  int lit = FlxG::sound.muted ? 0 : static_cast<int>(std::lround(FlxG::sound.getVolume() * 10));
  for (int i = 0; i < kBars; ++i) barAlpha[i] = i < lit ? 1.0 : 0.5;
}

void FlxSoundTray::update(double elapsedMS) {
  if (!active) return;
  if (timer_ > 0) {
    timer_ -= elapsedMS / 1000.0;
    return;
  }
  if (y <= -kHeight) return;
  y -= elapsedMS / 1000.0 * FlxG::height * 2;
  if (y > -kHeight) return;
  visible = false;
  active = false;
  // Saved only once the display is gone: show restarts the timer, so a quick run of key presses
  // ends in one write.
  FlxG::save.data["mute"] = FlxG::sound.muted.load();
  FlxG::save.data["volume"] = FlxG::sound.getVolume();
  FlxG::save.flush();
}

void FlxSoundTray::render(int windowWidth) {
  auto* renderer = vexa::render::currentRenderer();
  if (!visible || !renderer) return;
  if (!label_) {
    TextStyle style;
    style.font = vexa::FontRegistry::instance().defaultFont();
    style.size = 10;
    style.color = 0xFFFFFFFF;
    style.align = FlxTextAlign::CENTER;
    style.fieldWidth = kWidth / kScale;
    style.wordWrap = true;
    TextLayout layout = layoutText(style, "VOLUME");
    label_ = std::make_shared<vexa::render::Texture>(layout.bitmapWidth, layout.bitmapHeight,
                                                     renderText(style, layout), "soundTray:label");
  }
  const auto& white = vexa::render::Texture::white();
  // Tray pixels at twice their size, the tray centred at the window's top.
  const double left = (windowWidth - kWidth) / 2;
  auto at = [&](double px, double py, double w, double h, const vexa::render::TexturePtr& texture,
                std::uint32_t rgb, float alpha) {
    vexa::render::QuadState state;
    // Points at the caller's pointer, which is why texture comes in by reference; a copy would be
    // gone before drawOverlay.
    state.texture = &texture;
    batch_.addRect(state, left + px * kScale, y + py * kScale, w * kScale, h * kScale,
                   vexa::render::packColor(rgb), alpha);
  };
  batch_.clear();
  at(0, 0, kWidth / kScale, kHeight / kScale, white, 0x000000, 0x7F / 255.0f);
  // The bars share a bottom edge at y = 15: bar 0 starts at 14 with height 1, bar 3 at 11 with
  // height 4.
  for (int i = 0; i < kBars; ++i)
    at(10 + 6 * i, 14 - i, 4, i + 1, white, 0xFFFFFF, static_cast<float>(barAlpha[i]));
  at(0, 16, label_->width(), label_->height(), label_, 0xFFFFFF, 1.0f);
  renderer->drawOverlay(batch_);
}
