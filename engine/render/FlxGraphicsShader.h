#pragma once
// A sprite shader in the framework's dialect: sources carry "#pragma
// header" (replaced by the standard declarations: the `bitmap` sampler, the
// `openfl_TextureCoordv` coordinate, the alpha and colour-transform
// varyings and `flixel_texture2D`) and "#pragma body" (the standard vertex
// work). Every uniform the sources declare becomes a parameter whose value
// is a list of numbers (one element for a scalar); a parameter never set
// reaches the GPU as 0. Values are kept on the CPU, so they can be read
// without a GPU.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ShaderParameter {
  std::string name;
  std::string type;  // GLSL type: float, int, bool, vec2, ...
  int arraySize = 1;
  std::vector<double> value;  // empty until set
};

class FlxGraphicsShader {
 public:
  // Framework-dialect sources; empty ones mean the standard stages.
  explicit FlxGraphicsShader(std::string fragmentSource = {}, std::string vertexSource = {});
  virtual ~FlxGraphicsShader() = default;

  const std::string& fragmentSource() const { return fragment_; }
  const std::string& vertexSource() const { return vertex_; }

  // The declared uniforms (the standard ones excluded), by name.
  const std::map<std::string, ShaderParameter>& parameters() const { return parameters_; }
  ShaderParameter* parameter(const std::string& name);
  // False when the sources declare no such uniform.
  bool setValue(const std::string& name, std::vector<double> value);
  std::vector<double> getValue(const std::string& name) const;
  // Bumped on every set, so the GPU copy knows when to refresh.
  unsigned long long revision() const { return revision_; }

  // Filled by the GL renderer the first time the shader is drawn with.
  std::string compileLog;
  bool compileFailed = false;

  // The standard sources, in the framework's dialect.
  static const std::string& defaultFragmentSource();
  static const std::string& defaultVertexSource();
  // The sources expanded and translated for a GLSL 3.30 core context.
  std::string glslFragment() const;
  std::string glslVertex() const;

 private:
  void collectUniforms(const std::string& source);

  std::string fragment_;
  std::string vertex_;
  std::map<std::string, ShaderParameter> parameters_;
  unsigned long long revision_ = 0;
};
