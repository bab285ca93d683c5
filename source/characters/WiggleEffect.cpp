/*
 * Runs the wave in a fragment shader and controls it from C++ by writing named parameters. Each
 * setter stores its value and passes it on at once, while the running time is held only in the
 * shader's uTime, which update reads back and advances.
 */
#include "characters/WiggleEffect.h"

#include <array>
#include <string>

namespace {

// Both FLAG terms use the undisplaced coordinate.
const char* const kFragment = R"(#pragma header
uniform float uTime;

const int EFFECT_TYPE_DREAMY = 0;
const int EFFECT_TYPE_WAVY = 1;
const int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
const int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
const int EFFECT_TYPE_FLAG = 4;

uniform int effectType;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

vec2 sineWave(vec2 pt) {
  float phase = uTime * uSpeed;
  vec2 shifted = pt;
  if (effectType == EFFECT_TYPE_DREAMY) {
    shifted.x += uWaveAmplitude * sin(uFrequency * pt.y + phase);
  } else if (effectType == EFFECT_TYPE_WAVY) {
    shifted.y += uWaveAmplitude * sin(uFrequency * pt.x + phase);
  } else if (effectType == EFFECT_TYPE_HEAT_WAVE_HORIZONTAL) {
    shifted.x += uWaveAmplitude * sin(uFrequency * pt.x + phase);
  } else if (effectType == EFFECT_TYPE_HEAT_WAVE_VERTICAL) {
    shifted.y += uWaveAmplitude * sin(uFrequency * pt.y + phase);
  } else if (effectType == EFFECT_TYPE_FLAG) {
    shifted.x += uWaveAmplitude * sin(uFrequency * pt.x + 5.0 * pt.y + phase);
    shifted.y += uWaveAmplitude * sin(uFrequency * pt.y + 10.0 * pt.x + phase);
  }
  return shifted;
}

void main() {
  gl_FragColor = texture2D(bitmap, sineWave(openfl_TextureCoordv));
}
)";

// Indexed by the enum's numeric value, so the order must match WiggleEffectType.
constexpr std::array<std::string_view, 5> kTypeNames = {"DREAMY", "WAVY", "HEAT_WAVE_HORIZONTAL",
                                                        "HEAT_WAVE_VERTICAL", "FLAG"};

}  // namespace

std::string_view toString(WiggleEffectType type) {
  return kTypeNames.at(static_cast<size_t>(type));
}

const std::string& WiggleShader::fragment() {
  static const std::string source = kFragment;
  return source;
}

WiggleShader::WiggleShader() : FlxGraphicsShader(fragment()) {}

WiggleEffect::WiggleEffect() : shader(std::make_shared<WiggleShader>()) {
  shader->setValue("uTime", {0});
}

void WiggleEffect::update(double elapsed) {
  auto time = shader->getValue("uTime");
  // An empty parameter counts as 0; two updates of 0.5 from the start leave uTime at 1.
  shader->setValue("uTime", {(time.empty() ? 0 : time.front()) + elapsed});
}

std::optional<WiggleEffectType> WiggleEffect::set_effectType(
    std::optional<WiggleEffectType> value) {
  effectType_ = value;
  // The enum's number must equal the shader's EFFECT_TYPE constant, as with FLAG and 4. No value
  // becomes -1, which matches no branch.
  shader->setValue("effectType", {value ? static_cast<double>(*value) : -1});
  return value;
}

double WiggleEffect::set_waveSpeed(double value) {
  waveSpeed_ = value;
  // Speed multiplies the whole accumulated time, so a change makes the wave jump: at time 10,
  // going from 2 to 3 moves the phase from 20 to 30.
  shader->setValue("uSpeed", {value});
  return value;
}

double WiggleEffect::set_waveFrequency(double value) {
  waveFrequency_ = value;
  shader->setValue("uFrequency", {value});
  return value;
}

double WiggleEffect::set_waveAmplitude(double value) {
  waveAmplitude_ = value;
  // Measured in texture coordinates: 0.1 shifts by up to a tenth of the texture.
  shader->setValue("uWaveAmplitude", {value});
  return value;
}
