#pragma once
// A wave distortion for sprites. WiggleShader shifts each pixel's texture
// coordinate along a sine wave in one of five patterns; WiggleEffect owns
// one shader, writes its settings through to it and advances the wave time
// by whatever its owner passes. The shader samples the texture directly,
// so a sprite drawn through it shows its texture without its alpha or tint.
#include <memory>
#include <optional>
#include <string_view>

#include "render/FlxGraphicsShader.h"

enum class WiggleEffectType { DREAMY, WAVY, HEAT_WAVE_HORIZONTAL, HEAT_WAVE_VERTICAL, FLAG };

// The value's name ("DREAMY", ...).
std::string_view toString(WiggleEffectType type);

class WiggleShader : public FlxGraphicsShader {
 public:
  WiggleShader();

  static const std::string& fragment();
};

class WiggleEffect {
 public:
  WiggleEffect();

  // Attach it to the sprites to distort.
  std::shared_ptr<WiggleShader> shader;

  // Adds the amount to the wave time.
  void update(double elapsed);

  // Each setter stores the value, writes the shader parameter and returns
  // the value. No pattern at all leaves every pixel in place.
  std::optional<WiggleEffectType> get_effectType() const { return effectType_; }
  std::optional<WiggleEffectType> set_effectType(std::optional<WiggleEffectType> value);
  double get_waveSpeed() const { return waveSpeed_; }
  double set_waveSpeed(double value);
  double get_waveFrequency() const { return waveFrequency_; }
  double set_waveFrequency(double value);
  double get_waveAmplitude() const { return waveAmplitude_; }
  double set_waveAmplitude(double value);

 private:
  // Stored without writing the shader: unset parameters reach it as 0.
  std::optional<WiggleEffectType> effectType_ = WiggleEffectType::DREAMY;
  double waveSpeed_ = 0;
  double waveFrequency_ = 0;
  double waveAmplitude_ = 0;
};
