/*
 * Checks the wrapper around the wiggle shader: its setters keep a value and pass it on to a shader
 * parameter, and update adds to the shader's time. The getters are compared with the shader's own
 * values, because the two can differ until a setter has been called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/WiggleEffect.h"

namespace {

using Values = std::vector<double>;

TEST(WiggleEffect, StartsUndistortedWithOnlyTheTimeSet) {
  WiggleEffect effect;
  ASSERT_TRUE(effect.shader);
  const auto& params = effect.shader->parameters();
  for (const char* name : {"uTime", "effectType", "uSpeed", "uFrequency", "uWaveAmplitude"})
    EXPECT_EQ(params.count(name), 1u) << name;
  // Together with the name checks above, the count rules out any further parameter.
  EXPECT_EQ(params.size(), 5u);
  EXPECT_EQ(params.at("effectType").type, "int");
  EXPECT_EQ(params.at("uTime").type, "float");
  EXPECT_EQ(effect.shader->getValue("uTime"), Values{0});
  // Unset parameters read back as empty lists, not as zeros, while the getters below already
  // report DREAMY and 0.
  for (const char* name : {"effectType", "uSpeed", "uFrequency", "uWaveAmplitude"})
    EXPECT_TRUE(effect.shader->getValue(name).empty()) << name;
  EXPECT_EQ(effect.get_effectType(), WiggleEffectType::DREAMY);
  EXPECT_EQ(effect.get_waveSpeed(), 0);
  EXPECT_EQ(effect.get_waveFrequency(), 0);
  EXPECT_EQ(effect.get_waveAmplitude(), 0);
}

TEST(WiggleEffect, SettersStoreWriteThroughAndReturn) {
  WiggleEffect effect;
  EXPECT_EQ(effect.set_waveSpeed(2.5), 2.5);
  EXPECT_EQ(effect.set_waveFrequency(5), 5);
  EXPECT_EQ(effect.set_waveAmplitude(0.1), 0.1);
  EXPECT_EQ(effect.shader->getValue("uSpeed"), Values{2.5});
  EXPECT_EQ(effect.shader->getValue("uFrequency"), Values{5});
  EXPECT_EQ(effect.shader->getValue("uWaveAmplitude"), Values{0.1});
  EXPECT_EQ(effect.get_waveAmplitude(), 0.1);

  struct Case {
    // An empty optional stands for no effect type and is written to the shader as -1.
    std::optional<WiggleEffectType> type;
    double written;
  };
  for (const Case& c : std::vector<Case>{{WiggleEffectType::DREAMY, 0},
                                         {WiggleEffectType::WAVY, 1},
                                         {WiggleEffectType::HEAT_WAVE_HORIZONTAL, 2},
                                         {WiggleEffectType::HEAT_WAVE_VERTICAL, 3},
                                         {WiggleEffectType::FLAG, 4},
                                         {std::nullopt, -1}}) {
    // The number written is the position in the enum, so reordering the enum would change which
    // effect the shader runs.
    EXPECT_EQ(effect.set_effectType(c.type), c.type);
    EXPECT_EQ(effect.get_effectType(), c.type);
    EXPECT_EQ(effect.shader->getValue("effectType"), Values{c.written});
  }
  // Setting the same value writes the parameter again.
  auto before = effect.shader->revision();
  // The value is the same as before, so a higher revision proves that the setter does not skip
  // equal values.
  effect.set_waveSpeed(2.5);
  EXPECT_GT(effect.shader->revision(), before);
}

TEST(WiggleEffect, TimeAddsUpWhateverTheOwnerPasses) {
  WiggleEffect effect;
  // No unit is assumed and nothing is converted: 500 + 0.25 gives 500.25.
  effect.update(500);
  effect.update(0.25);
  EXPECT_EQ(effect.shader->getValue("uTime"), Values{500.25});
  // An emptied time starts again from 0.
  effect.shader->setValue("uTime", {});
  effect.update(1);
  EXPECT_EQ(effect.shader->getValue("uTime"), Values{1});
}

TEST(WiggleEffect, TypeNamesInDeclarationOrder) {
  EXPECT_EQ(toString(WiggleEffectType::DREAMY), "DREAMY");
  EXPECT_EQ(toString(WiggleEffectType::HEAT_WAVE_VERTICAL), "HEAT_WAVE_VERTICAL");
  // Matches the 4 that set_effectType writes for FLAG.
  EXPECT_EQ(static_cast<int>(WiggleEffectType::FLAG), 4);
}

}  // namespace
