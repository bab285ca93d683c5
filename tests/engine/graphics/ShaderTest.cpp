/*
 * Checks how a fragment source written for the framework turns into parameters, translated GLSL
 * and separate draw runs. The tests share the source kWave. The first two look at a shader on its
 * own, while the last draws sprites through a Scene and reads the recorded frame.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxSprite.h"
#include "render/FlxGraphicsShader.h"

using graphics_test::Scene;

namespace {

// A fragment source as written for the framework.
const char* kWave = R"(#pragma header
uniform float uTime;
uniform int effectType;
uniform vec2 uShift;
uniform bool uOn;
vec2 wave(vec2 pt) { return vec2(pt.x + 0.1 * sin(pt.y * 6.0 + uTime), pt.y); }
void main() {
  vec2 uv = effectType == 0 ? wave(openfl_TextureCoordv) : openfl_TextureCoordv + uShift;
  gl_FragColor = texture2D(bitmap, uv);
}
)";

TEST(Shader, UniformsAreParametersWithListValues) {
  FlxGraphicsShader shader(kWave);
  std::vector<std::string> names;
  for (const auto& [n, p] : shader.parameters()) names.push_back(n);
  // Names come out sorted, not in the order of declaration: uTime is declared first but listed
  // last.
  EXPECT_EQ(names, (std::vector<std::string>{"effectType", "uOn", "uShift", "uTime"}));
  EXPECT_EQ(shader.parameter("uShift")->type, "vec2");
  EXPECT_TRUE(shader.getValue("uTime").empty());  // unset: reaches the GPU as 0
  EXPECT_TRUE(shader.setValue("uTime", {0.5}));
  EXPECT_EQ(shader.getValue("uTime"), std::vector<double>{0.5});
  EXPECT_FALSE(shader.setValue("nope", {1}));
  EXPECT_FALSE(shader.parameter("bitmap"));
}

TEST(Shader, SourcesAreTranslatedForTheCoreProfile) {
  FlxGraphicsShader shader(kWave);
  std::string frag = shader.glslFragment();
  // rfind with position 0 matches at the very start only, so the version line has to come first.
  EXPECT_EQ(frag.rfind("#version 330 core", 0), 0u);
  EXPECT_NE(frag.find("flixel_texture2D"), std::string::npos);
  EXPECT_EQ(frag.find("gl_FragColor"), std::string::npos);
  // This text would also match inside flixel_texture2D(bitmap, so prefixing the function name
  // alone would not pass.
  EXPECT_EQ(frag.find("texture2D(bitmap"), std::string::npos);
  EXPECT_EQ(frag.find("#pragma"), std::string::npos);
  EXPECT_NE(shader.glslVertex().find("gl_Position = openfl_Matrix * openfl_Position"),
            std::string::npos);
}

TEST(Shader, SpriteShadersSplitRunsAndAreRecorded) {
  Scene scene;
  auto shader = std::make_shared<FlxGraphicsShader>(kWave);
  auto a = std::make_shared<FlxSprite>();
  a->makeGraphic(4, 4);
  auto b = std::make_shared<FlxSprite>(10, 0);
  b->makeGraphic(4, 4);
  b->shader = shader;
  auto c = std::make_shared<FlxSprite>(20, 0);
  c->makeGraphic(4, 4);
  c->blend = BlendMode::ADD;
  scene.state().add(a);
  scene.state().add(b);
  scene.state().add(c);
  auto& f = scene.frame();
  // The key holds the size and the colour as a signed 32-bit number, so opaque white is -1. All
  // three sprites share this texture, which leaves only shader and blend mode to split their runs.
  auto quads = f.quadsOf("4x4:-1");
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].shader, nullptr);
  EXPECT_EQ(quads[1].shader, shader.get());
  EXPECT_EQ(quads[2].blend, BlendMode::ADD);
  EXPECT_EQ(f.cameras[0].runs, 4);  // background, plain, shaded, added
}

}  // namespace
