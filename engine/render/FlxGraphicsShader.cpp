/*
 * Holds a shader's two sources and the values of its uniforms, and translates the sources to
 * desktop GLSL on request. The constructor scans both sources for uniform declarations and creates
 * a parameter for each custom one. setValue() stores numbers and raises the revision, which
 * GLRenderer compares to decide on an upload. glslVertex() and glslFragment() build their text
 * anew on each call and leave the stored sources alone. No GL call is made here.
 */
#include "render/FlxGraphicsShader.h"

#include <cctype>
#include <regex>

namespace {

// The attribute names must match those GLRenderer binds to fixed locations, or vertex data would
// reach the wrong inputs.
const char* kVertexHeader = R"(attribute float openfl_Alpha;
attribute vec4 openfl_ColorMultiplier;
attribute vec4 openfl_ColorOffset;
attribute vec4 openfl_Position;
attribute vec2 openfl_TextureCoord;
varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform mat4 openfl_Matrix;
uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
uniform bool hasTransform;
uniform bool hasColorTransform;
)";

// Colour offsets arrive on a 0 to 255 scale and are divided down, while multipliers are already 0
// to 1.
const char* kVertexBody = R"(openfl_Alphav = openfl_Alpha;
openfl_TextureCoordv = openfl_TextureCoord;
openfl_ColorMultiplierv = openfl_ColorMultiplier;
openfl_ColorOffsetv = openfl_ColorOffset / 255.0;
gl_Position = openfl_Matrix * openfl_Position;
)";

// The sampling function un-premultiplies, applies the colour transform and
// the alpha, and premultiplies again.
const char* kFragmentHeader = R"(varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
uniform sampler2D bitmap;
uniform bool hasTransform;
uniform bool hasColorTransform;
vec4 flixel_texture2D(sampler2D source, vec2 coord) {
  vec4 texel = texture2D(source, coord);
  if (!hasTransform) return texel;
  if (texel.a == 0.0) return vec4(0.0);
  if (!hasColorTransform) return texel * openfl_Alphav;
  vec4 straight = vec4(texel.rgb / texel.a, texel.a);
  vec4 shaded = clamp(openfl_ColorOffsetv + straight * openfl_ColorMultiplierv, 0.0, 1.0);
  if (shaded.a <= 0.0) return vec4(0.0);
  float a = shaded.a * openfl_Alphav;
  return vec4(shaded.rgb * a, a);
}
)";

const char* kDefaultFragment = R"(#pragma header
void main(void) {
  gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv);
}
)";

// The body marker sits inside main() because it expands to statements, whereas the header marker
// expands to declarations.
const char* kDefaultVertex = R"(#pragma header
void main(void) {
  #pragma body
}
)";

// The search resumes after the inserted text, so a replacement that contains the search text is
// not expanded again. The search text must not be empty, or the loop would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

bool isIdent(char c) {
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Replaces whole identifiers only.
std::string replaceWord(const std::string& text, const std::string& word, const std::string& with) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Both neighbours must be non-identifier characters. Replacing "texture2D" therefore leaves
    // "flixel_texture2D" alone, because an underscore comes before the match.
    if (text.compare(i, word.size(), word) == 0 && (i == 0 || !isIdent(text[i - 1])) &&
        (i + word.size() >= text.size() || !isIdent(text[i + word.size()]))) {
      out += with;
      i += word.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Drops lines GLSL 3.30 core rejects (#version, #extension of ES shaders).
std::string dropDirectives(const std::string& text) {
  std::string out;
  size_t start = 0;
  // The bound includes the size itself, so a text ending in a newline takes one more pass over an
  // empty line: "a\n" comes out as "a\n\n".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t first = line.find_first_not_of(" \t");
    bool drop = first != std::string::npos && (line.compare(first, 8, "#version") == 0 ||
                                               line.compare(first, 10, "#extension") == 0);
    if (!drop) out += line + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// These names are set by the renderer or belong to the header, so they never become parameters.
bool isStandardUniform(const std::string& name) {
  return name.rfind("openfl_", 0) == 0 || name == "bitmap" || name == "hasTransform" ||
         name == "hasColorTransform";
}

}  // namespace

const std::string& FlxGraphicsShader::defaultFragmentSource() {
  static const std::string s = kDefaultFragment;
  return s;
}

const std::string& FlxGraphicsShader::defaultVertexSource() {
  static const std::string s = kDefaultVertex;
  return s;
}

FlxGraphicsShader::FlxGraphicsShader(std::string fragmentSource, std::string vertexSource)
    : fragment_(fragmentSource.empty() ? defaultFragmentSource() : std::move(fragmentSource)),
      vertex_(vertexSource.empty() ? defaultVertexSource() : std::move(vertexSource)) {
  // The raw sources are scanned, before the header is expanded. The vertex source goes first, and
  // since emplace() keeps an existing entry, its declaration wins when both stages declare the
  // same name.
  collectUniforms(vertex_);
  collectUniforms(fragment_);
}

void FlxGraphicsShader::collectUniforms(const std::string& source) {
  // The groups are type, name and optional array size: "uniform mediump float glow[4];" gives
  // float, glow and 4. Precision words are skipped.
  static const std::regex decl(
      R"(uniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+)\s*(?:\[\s*(\d+)\s*\])?\s*;)");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), decl);
       it != std::sregex_iterator(); ++it) {
    std::string type = (*it)[1], name = (*it)[2];
    // Samplers are left out because a parameter's value is a list of numbers.
    if (isStandardUniform(name) || type.rfind("sampler", 0) == 0) continue;
    ShaderParameter p;
    p.name = name;
    p.type = type;
    if ((*it)[3].matched) p.arraySize = std::stoi((*it)[3]);
    parameters_.emplace(name, std::move(p));
  }
}

// The pointer stays valid as long as the shader, since map entries don't move. Change values with
// setValue(), because writing through the pointer leaves the revision as it was and the GPU copy
// would not refresh.
ShaderParameter* FlxGraphicsShader::parameter(const std::string& name) {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? nullptr : &it->second;
}

bool FlxGraphicsShader::setValue(const std::string& name, std::vector<double> value) {
  ShaderParameter* p = parameter(name);
  if (!p) return false;
  // The length is not checked against the type here; GLRenderer's uploadParameter() skips lists
  // that are too short.
  p->value = std::move(value);
  ++revision_;
  return true;
}

// An unknown name and a parameter not yet set both give an empty list.
std::vector<double> FlxGraphicsShader::getValue(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? std::vector<double>{} : it->second.value;
}

std::string FlxGraphicsShader::glslFragment() const {
  // The header goes in first so that its own "varying" and "texture2D" are translated along with
  // the source.
  std::string src = replaceAll(fragment_, "#pragma header", kFragmentHeader);
  src = replaceAll(src, "#pragma body", "");
  src = dropDirectives(src);
  src = replaceWord(src, "varying", "in");
  src = replaceWord(src, "texture2D", "texture");
  src = replaceWord(src, "gl_FragColor", "vexa_FragColor");
  // The version line must come first in GLSL, so it is added after any directives in the source
  // are dropped. Core GLSL has no gl_FragColor, hence the declared output.
  return "#version 330 core\nout vec4 vexa_FragColor;\n" + src;
}

std::string FlxGraphicsShader::glslVertex() const {
  std::string src = replaceAll(vertex_, "#pragma header", kVertexHeader);
  src = replaceAll(src, "#pragma body", kVertexBody);
  src = dropDirectives(src);
  // A varying leaves the vertex stage and enters the fragment stage, so it becomes "out" here and
  // "in" in glslFragment().
  src = replaceWord(src, "attribute", "in");
  src = replaceWord(src, "varying", "out");
  src = replaceWord(src, "texture2D", "texture");
  return "#version 330 core\n" + src;
}
