/*
 * Draws batches of quads with OpenGL, one camera at a time, into the window. A frame runs
 * beginFrame(), then drawCamera() per camera, drawOverlay() for what lies on top, and endFrame().
 * drawCamera() draws straight into the window when the result would look the same, and otherwise
 * into a texture that it then lays on the window. Both paths end in drawRuns(), which picks
 * programs, uploads textures and issues the draw calls. Programs and camera targets are cached
 * between frames and dropped in endFrame(). Everything except releaseTexture() needs the GL
 * context current on the calling thread.
 */
#include "render/GLRenderer.h"

#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "base/MainThread.h"
#include "render/FlxGraphicsShader.h"

namespace vexa::render {

namespace {
// These locations are used by both the vertex array setup and linkProgram(), which lets one vertex
// array serve all programs.
enum Attribute : GLuint { POSITION = 0, TEXCOORD = 1, COLOR = 2, ALPHA = 3, OFFSET = 4 };

// True when the shader or program reached `status`; otherwise its log is
// appended to `log`.
template <typename GetIv, typename GetLog>
bool checkStatus(GLuint object, GLenum status, GetIv getiv, GetLog getLog, std::string& log) {
  GLint ok = 0;
  getiv(object, status, &ok);
  if (ok) return true;
  GLint len = 0;
  getiv(object, GL_INFO_LOG_LENGTH, &len);
  // At least one character is reserved, since GL reports a length of 0 when there is no log.
  std::string msg(static_cast<size_t>(std::max(len, 1)), '\0');
  GLsizei written = 0;
  getLog(object, len, &written, msg.data());
  // GL's reported length includes the terminating null; the written count does not, so the resize
  // trims it.
  msg.resize(static_cast<size_t>(std::max(written, 0)));
  log += msg;
  return false;
}

// Returns 0 on failure, which GL never uses for a real shader; the failed object is already
// deleted by then.
GLuint compileStage(GLenum kind, const std::string& source, std::string& log) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  if (!checkStatus(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, log)) {
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Column-major matrix mapping (px, py) to clip space by scale and offset.
void makeMatrix(float* m, double sx, double ox, double sy, double oy) {
  // Each axis becomes scale * p + offset. With scale 2/1280 and offset -1, x 0 maps to -1 and x
  // 1280 to 1, the two edges of clip space.
  std::fill(m, m + 16, 0.f);
  m[0] = static_cast<float>(sx);
  m[5] = static_cast<float>(sy);
  m[10] = 1.f;
  m[12] = static_cast<float>(ox);
  m[13] = static_cast<float>(oy);
  m[15] = 1.f;
}

void applyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::NORMAL:
      // Colours arrive already multiplied by alpha, so the source factor is ONE; using source
      // alpha would darken soft edges twice.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::ADD:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::MULTIPLY:
      // The result is src * dst + dst * (1 - srcAlpha). Opaque 0.5 over 0.8 gives 0.4, and a clear
      // pixel leaves the destination unchanged.
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}
}  // namespace

// A linked program with its uniform locations. A location of -1 means the uniform is not active,
// and GL ignores writes to it.
struct GLRenderer::Program {
  GLuint id = 0;
  GLint matrix = -1, textureSize = -1, bitmap = -1, hasTransform = -1, hasColorTransform = -1,
        openflHasColorTransform = -1;
  // Weak, so the cache doesn't keep a shader alive; programFor() and endFrame() use it to spot a
  // dead one.
  std::weak_ptr<FlxGraphicsShader> owner;
  // Starts at a value no fresh shader has (theirs begins at 0), so the first draw uploads the
  // parameters.
  unsigned long long revision = ~0ull;
  std::unordered_map<std::string, GLint> locations;

  ~Program() {
    if (id) glDeleteProgram(id);
  }
};

// A camera's off-screen picture. The framebuffer belongs to this struct, the texture is shared,
// and endFrame() drops targets whose used flag is down.
struct GLRenderer::Target {
  GLuint fbo = 0;
  std::shared_ptr<Texture> texture;
  bool used = false;
  int straightFrames = 0;  // drawn straight since it was last needed
  ~Target() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
  }
};

namespace {
bool linkProgram(GLuint program, const FlxGraphicsShader& shader, std::string& log) {
  // Both stages are compiled even if the first fails, so the log holds the errors of both.
  GLuint vs = compileStage(GL_VERTEX_SHADER, shader.glslVertex(), log);
  GLuint fs = compileStage(GL_FRAGMENT_SHADER, shader.glslFragment(), log);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
  glBindAttribLocation(program, POSITION, "openfl_Position");
  glBindAttribLocation(program, TEXCOORD, "openfl_TextureCoord");
  glBindAttribLocation(program, COLOR, "openfl_ColorMultiplier");
  glBindAttribLocation(program, ALPHA, "openfl_Alpha");
  glBindAttribLocation(program, OFFSET, "openfl_ColorOffset");
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return checkStatus(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, log);
}

// Declared ahead because the constructor builds the standard program before the definition
// appears.
std::unique_ptr<GLRenderer::Program> buildProgram(FlxGraphicsShader& shader);
}  // namespace

GLRenderer::GLRenderer() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records the index buffer binding, so it has to be bound before this line.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(POSITION);
  // Two floats are supplied for a vec4 input; GL fills in z = 0 and w = 1.
  glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(TEXCOORD);
  glVertexAttribPointer(TEXCOORD, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(COLOR);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(ALPHA);
  glVertexAttribPointer(ALPHA, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, alpha)));
  // Quads carry no colour offset. With the array disabled, each vertex reads the constant set on
  // the next line.
  glDisableVertexAttribArray(OFFSET);
  glVertexAttrib4f(OFFSET, 0, 0, 0, 0);

  // Index 0 is nearest and index 1 linear, which drawRuns() selects by run.smooth. Uploaded
  // textures get no filter of their own, and GL's default expects mipmaps, so drawing without a
  // sampler would sample incomplete textures.
  glGenSamplers(2, samplers_);
  for (int i = 0; i < 2; ++i) {
    GLint filter = i == 0 ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // This shader is gone when the constructor ends. Its program has no owner and lives outside
  // programs_, so the cleanup in endFrame() can't drop it.
  FlxGraphicsShader standard;
  defaultProgram_ = buildProgram(standard);
  // The standard program is the fallback for broken shaders, so nothing can be drawn without it.
  if (!defaultProgram_) throw std::runtime_error("the standard sprite shader does not compile");
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Pixels are four bytes each, so rows are always a multiple of 4 and no padding appears at any
  // width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

GLRenderer::~GLRenderer() {
  // Programs and targets delete their GL objects in their destructors, so they must go while the
  // context is still current.
  targets_.clear();
  programs_.clear();
  defaultProgram_.reset();
  {
    // No later beginFrame() will empty the queue, so ids left by other threads are deleted here.
    std::lock_guard lock(releaseMutex_);
    if (!toRelease_.empty())
      glDeleteTextures(static_cast<GLsizei>(toRelease_.size()), toRelease_.data());
    toRelease_.clear();
  }
  glDeleteSamplers(2, samplers_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
}

namespace {
std::unique_ptr<GLRenderer::Program> buildProgram(FlxGraphicsShader& shader) {
  auto p = std::make_unique<GLRenderer::Program>();
  p->id = glCreateProgram();
  shader.compileLog.clear();
  if (!linkProgram(p->id, shader, shader.compileLog)) {
    // The flag stays on the shader and makes programFor() use the standard program from then on,
    // instead of compiling again for each run.
    shader.compileFailed = true;
    trace("Shader compile error: ", shader.compileLog);
    return nullptr;
  }
  shader.compileFailed = false;
  p->matrix = glGetUniformLocation(p->id, "openfl_Matrix");
  p->textureSize = glGetUniformLocation(p->id, "openfl_TextureSize");
  p->bitmap = glGetUniformLocation(p->id, "bitmap");
  p->hasTransform = glGetUniformLocation(p->id, "hasTransform");
  p->hasColorTransform = glGetUniformLocation(p->id, "hasColorTransform");
  p->openflHasColorTransform = glGetUniformLocation(p->id, "openfl_HasColorTransform");
  for (const auto& [name, param] : shader.parameters())
    p->locations[name] = glGetUniformLocation(p->id, name.c_str());
  return p;
}

// Sends a value list in the form its GLSL type needs. The element count comes from the list: six
// numbers for a vec2 make three elements, and a leftover number is ignored. A list shorter than
// one element uploads nothing, so the uniform keeps its earlier value. Integers and bools are
// truncated from the stored doubles.
void uploadParameter(GLint loc, const ShaderParameter& p) {
  if (loc < 0 || p.value.empty()) return;
  std::vector<float> f(p.value.begin(), p.value.end());
  std::vector<GLint> i(p.value.begin(), p.value.end());
  const std::string& t = p.type;
  auto count = [&](size_t comps) {
    return static_cast<GLsizei>(std::max<size_t>(1, p.value.size() / comps));
  };
  if (p.value.size() < 1) return;
  if (t == "float")
    glUniform1fv(loc, count(1), f.data());
  else if (t == "vec2" && f.size() >= 2)
    glUniform2fv(loc, count(2), f.data());
  else if (t == "vec3" && f.size() >= 3)
    glUniform3fv(loc, count(3), f.data());
  else if (t == "vec4" && f.size() >= 4)
    glUniform4fv(loc, count(4), f.data());
  else if (t == "int" || t == "bool")
    glUniform1iv(loc, count(1), i.data());
  else if ((t == "ivec2" || t == "bvec2") && i.size() >= 2)
    glUniform2iv(loc, count(2), i.data());
  else if ((t == "ivec3" || t == "bvec3") && i.size() >= 3)
    glUniform3iv(loc, count(3), i.data());
  else if ((t == "ivec4" || t == "bvec4") && i.size() >= 4)
    glUniform4iv(loc, count(4), i.data());
  else if (t == "mat2" && f.size() >= 4)
    glUniformMatrix2fv(loc, count(4), GL_FALSE, f.data());
  else if (t == "mat3" && f.size() >= 9)
    glUniformMatrix3fv(loc, count(9), GL_FALSE, f.data());
  else if (t == "mat4" && f.size() >= 16)
    glUniformMatrix4fv(loc, count(16), GL_FALSE, f.data());
}
}  // namespace

// Compiles for the verdict: the program is deleted on return, while compileLog and compileFailed
// stay on the shader. programFor() builds its own copy at the first draw.
bool GLRenderer::prepareShader(FlxGraphicsShader& shader) {
  auto p = buildProgram(shader);
  return p != nullptr;
}

GLRenderer::Program* GLRenderer::programFor(const std::shared_ptr<FlxGraphicsShader>& shader) {
  if (!shader || shader->compileFailed) return defaultProgram_.get();
  auto& slot = programs_[shader.get()];
  // The cache is keyed by address, and a new shader can be allocated where a dead one was.
  // Comparing the owner stops it from inheriting the old program.
  if (slot && slot->owner.lock() != shader) slot.reset();
  if (!slot) {
    slot = buildProgram(*shader);
    if (!slot) {
      // The empty slot has to go, because endFrame() dereferences every entry of the map.
      programs_.erase(shader.get());
      return defaultProgram_.get();
    }
    slot->owner = shader;
  }
  return slot.get();
}

// GL calls belong to the main thread. Other threads leave the id in a queue that beginFrame() or
// the destructor empties under the same mutex.
void GLRenderer::releaseTexture(unsigned id) {
  if (MainThreadQueue::isMainThread()) {
    GLuint t = id;
    glDeleteTextures(1, &t);
    return;
  }
  std::lock_guard lock(releaseMutex_);
  toRelease_.push_back(id);
}

void GLRenderer::bindTexture(Texture& texture) {
  auto& gpu = texture.gpu();
  // An id made by another renderer means nothing in this context, so a different serial counts as
  // having no texture.
  bool fresh = gpu.id == 0 || gpu.owner != serial();
  if (fresh) {
    GLuint id = 0;
    glGenTextures(1, &id);
    gpu.id = id;
    gpu.owner = serial();
    gpu.width = gpu.height = 0;
  }
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  if (!fresh && !texture.dirty()) return;
  // The CPU copy may have been freed by an earlier upload, so it has to be back before the pixels
  // are read below.
  texture.bringPixelsBack();
  // Known before the CPU copy goes.
  texture.coverage();
  texture.shownCells();
  auto lock = texture.lockPixels();
  texture.clearDirty();
  auto& px = texture.pixels();
  int w = texture.width(), h = texture.height();
  // If the pixel count doesn't match the size, a null pointer is passed and GL allocates storage
  // without reading past the buffer.
  const void* data = px.size() == static_cast<size_t>(w) * h ? px.data() : nullptr;
  // With an unchanged size the existing storage is refilled; otherwise it is allocated anew and
  // its size recorded for next time.
  if (gpu.width == w && gpu.height == h && data) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    gpu.width = w;
    gpu.height = h;
  }
  ++frameStats_.textureUploads;
  if (!texture.keepPixels) {
    // Counted before the copy is released, as the capacity is lost afterwards. endFrame() compares
    // the total with kHandBackBytes.
    freedPixelBytes_ += px.capacity() * sizeof(Rgba);
    px.clear();
    px.shrink_to_fit();
  }
}

// The index pattern is the same for any quads, so the buffer only grows. It at least doubles, from
// a minimum of 1024: asking for 1025 quads gives room for 2048.
void GLRenderer::ensureIndices(size_t quads) {
  if (quads <= indexQuads_) return;
  size_t n = std::max<size_t>(quads, indexQuads_ * 2);
  n = std::max<size_t>(n, 1024);
  std::vector<GLuint> idx(n * 6);
  for (size_t q = 0; q < n; ++q) {
    // Each quad becomes two triangles sharing a diagonal. Quad 1 starts at vertex 4 and gives 4,
    // 5, 6 and 4, 6, 7.
    GLuint b = static_cast<GLuint>(q * 4);
    GLuint* o = &idx[q * 6];
    o[0] = b;
    o[1] = b + 1;
    o[2] = b + 2;
    o[3] = b;
    o[4] = b + 2;
    o[5] = b + 3;
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)),
               idx.data(), GL_STATIC_DRAW);
  indexQuads_ = n;
}

void GLRenderer::uploadVertices(const DrawBatch& batch) {
  const auto& v = batch.vertices();
  // The whole buffer is replaced for each batch, so the driver can supply new storage instead of
  // waiting for draws still using the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
               GL_STREAM_DRAW);
  ensureIndices(batch.quadCount());
}

namespace {

// A run of the standard shader over a wholly clear picture leaves every
// pixel as it was, whatever its blend mode: the shader gives transparent
// black for a clear texel.
bool drawsNothing(const DrawRun& run) {
  return !run.shader && run.texture && run.texture->coverage() == Texture::Coverage::Clear;
}

// A normally blended run whose every fragment comes out fully opaque (an
// opaque picture, the standard shader, no alpha or tint alpha on any quad)
// replaces what lies below it, so blending would only cost time; drawn
// unblended, the software rasteriser also drops what such a quad hides.
bool coversOpaquely(const DrawRun& run, const DrawBatch& batch) {
  if (run.shader || run.blend != BlendMode::NORMAL || !run.texture ||
      run.texture->coverage() != Texture::Coverage::Opaque)
    return false;
  const auto& v = batch.vertices();
  // Quads are turned into vertex positions: firstQuad 2 with quadCount 3 checks vertices 8 to 19.
  // The top byte of the colour is its alpha, as packColor() lays it out.
  for (size_t i = size_t{run.firstQuad} * 4, end = i + size_t{run.quadCount} * 4; i < end; ++i)
    if (v[i].alpha != 1.f || (v[i].color >> 24) != 0xFF) return false;
  return true;
}

}  // namespace

// The caller must have bound the framebuffer and set the viewport that the matrix was made for.
// Blending is expected to be on at entry and is on again at exit.
void GLRenderer::drawRuns(const DrawBatch& batch, const float* matrix, double, bool) {
  if (batch.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  uploadVertices(batch);
  glActiveTexture(GL_TEXTURE0);
  Program* bound = nullptr;
  bool blending = true;
  for (const auto& run : batch.runs()) {
    if (!run.texture || run.texture->width() <= 0 || run.texture->height() <= 0) continue;
    if (drawsNothing(run)) {
      ++frameStats_.skippedRuns;
      continue;
    }
    Program* p = programFor(run.shader);
    if (p != bound) {
      glUseProgram(p->id);
      // Uniforms belong to the program, so they are set when it changes. bound starts empty in
      // each call, so a new matrix always reaches the programs used.
      glUniformMatrix4fv(p->matrix, 1, GL_FALSE, matrix);
      glUniform1i(p->bitmap, 0);
      glUniform1i(p->hasTransform, 1);
      glUniform1i(p->hasColorTransform, 1);
      glUniform1i(p->openflHasColorTransform, 1);
      bound = p;
    }
    // Parameter values stay in the program between draws, so they are sent again only after a
    // setValue(). A shader that fell back to the standard program has no parameters there to fill.
    if (run.shader && p != defaultProgram_.get() && p->revision != run.shader->revision()) {
      for (const auto& [name, param] : run.shader->parameters()) {
        auto it = p->locations.find(name);
        if (it != p->locations.end()) uploadParameter(it->second, param);
      }
      p->revision = run.shader->revision();
    }
    bindTexture(*run.texture);
    glUniform2f(p->textureSize, static_cast<float>(run.texture->width()),
                static_cast<float>(run.texture->height()));
    glBindSampler(0, samplers_[run.smooth ? 1 : 0]);
    const bool opaque = coversOpaquely(run, batch);
    // Equality means the current GL state is the wrong one: an opaque run while blending is on, or
    // a blended run while it is off. Neighbouring runs of the same kind cause no state change.
    if (opaque == blending) {
      blending = !opaque;
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (opaque)
      ++frameStats_.opaqueRuns;
    else
      applyBlend(run.blend);
    // The offset is in bytes: firstQuad 2 skips 2 * 6 indices of 4 bytes, which is 48.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<size_t>(run.firstQuad) * 6 * sizeof(GLuint)));
    ++frameStats_.drawCalls;
    frameStats_.quads += static_cast<int>(run.quadCount);
  }
  if (!blending) glEnable(GL_BLEND);
}

void GLRenderer::beginFrame(int windowWidth, int windowHeight) {
  {
    // Deletes textures that other threads gave up since the last frame.
    std::lock_guard lock(releaseMutex_);
    if (!toRelease_.empty())
      glDeleteTextures(static_cast<GLsizei>(toRelease_.size()), toRelease_.data());
    toRelease_.clear();
  }
  frameStats_ = RenderStats{};
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  // Every target starts the frame unmarked; drawing its camera marks it, and endFrame() removes
  // the rest.
  for (auto& [k, t] : targets_) t->used = false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  // glClear obeys the scissor rectangle, so the test must be off for the whole window to be
  // cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

namespace {

// A camera whose picture would be laid on the window upright, opaque and
// untinted, and whose quads all blend normally, looks the same drawn straight
// into the window (zoom and shake are only a different matrix), clipped to
// where its picture would lie.
bool drawsStraight(const CameraFrame& cam, const DrawBatch& batch) {
  if (cam.angle != 0 || cam.alpha < 1 || cam.color != 0xFFFFFF) return false;
  // Other blend modes must mix with this camera's own picture. Drawn straight, they would mix with
  // the cameras already in the window.
  for (const auto& run : batch.runs())
    if (run.blend != BlendMode::NORMAL && !drawsNothing(run)) return false;
  return true;
}

}  // namespace

void GLRenderer::drawCamera(const CameraFrame& cam, const DrawBatch& batch) {
  int tw = cam.targetWidth(), th = cam.targetHeight();
  if (drawsStraight(cam, batch)) {
    drawStraight(cam, batch, tw, th);
    return;
  }
  auto& target = targets_[cam.key];
  if (!target) target = std::make_unique<Target>();
  // A change of size replaces the texture, while the framebuffer is kept and merely gets a new
  // attachment.
  if (!target->texture || target->texture->width() != tw || target->texture->height() != th) {
    target->texture = std::make_shared<Texture>(Texture::GpuOnly{}, tw, th, "__camera");
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Filled in by hand so that bindTexture() finds a texture this renderer already owns and
    // doesn't generate another.
    auto& gpu = target->texture->gpu();
    gpu.id = tex;
    gpu.owner = serial();
    gpu.width = tw;
    gpu.height = th;
    if (!target->fbo) glGenFramebuffers(1, &target->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  }
  target->used = true;
  target->straightFrames = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
  glViewport(0, 0, tw, th);
  // Cleared to transparent, so cameras below show through wherever this one draws nothing.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // Camera space to the target: zoom about the centre, scaled to window
  // pixels; the camera's top row goes to the texture's first row.
  double sx = cam.scaleX * cam.zoom, sy = cam.scaleY * cam.zoom;
  // Keeps the centre in place while zooming. With width 1280, scale 1, zoom 2 and initialZoom 1
  // the offset is -640, so x 640 lands on 2 * 640 - 640 = 640.
  double ox = -cam.scaleX * 0.5 * cam.width * (cam.zoom - cam.initialZoom);
  double oy = -cam.scaleY * 0.5 * cam.height * (cam.zoom - cam.initialZoom);
  float m[16];
  // The y scale is positive here, unlike in the window matrices, so the top row lands in texture
  // row 0 and the composite can use v = 0 for its top edge.
  makeMatrix(m, 2 * sx / tw, 2 * ox / tw - 1, 2 * sy / th, 2 * oy / th - 1);
  drawRuns(batch, m, 0, false);

  // Lay the picture on the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
  double left = cam.scaleX * (cam.x + cam.shakeX) + cam.offsetX;
  double top = cam.scaleY * (cam.y + cam.shakeY) + cam.offsetY;
  double cx = left + tw * 0.5, cy = top + th * 0.5;
  double rad = cam.angle * std::numbers::pi / 180.0;
  double c = std::cos(rad), s = std::sin(rad);
  // Corners are offsets from the centre, so the picture turns about its middle. With y pointing
  // down, a positive angle turns it clockwise.
  double hx[4] = {-0.5, 0.5, 0.5, -0.5}, hy[4] = {-0.5, -0.5, 0.5, 0.5};
  Vertex v[4];
  std::uint32_t packed = packColor(cam.color);
  for (int k = 0; k < 4; ++k) {
    double dx = hx[k] * tw, dy = hy[k] * th;
    v[k].x = static_cast<float>(cx + dx * c - dy * s);
    v[k].y = static_cast<float>(cy + dx * s + dy * c);
    v[k].u = hx[k] < 0 ? 0.f : 1.f;
    v[k].v = hy[k] < 0 ? 0.f : 1.f;
    v[k].color = packed;
    v[k].alpha = static_cast<float>(std::clamp(cam.alpha, 0.0, 1.0));
  }
  compositeBatch_.clear();
  QuadState state;
  state.texture = &target->texture;
  // A picture laid 1:1 on whole pixels is copied exactly; otherwise filtered.
  state.smooth = cam.angle != 0 || cam.scaleX != 1 || cam.scaleY != 1;
  compositeBatch_.addQuad(state, v);
  float w[16];
  // Maps window pixels with the origin at the top left: y 0 goes to 1 and y = windowHeight_ to -1.
  makeMatrix(w, 2.0 / windowWidth_, -1, -2.0 / windowHeight_, 1);
  // The counters are put back so that laying the picture down is reported as a camera pass, not as
  // one of the batch's own draw calls.
  int calls = frameStats_.drawCalls, quads = frameStats_.quads;
  drawRuns(compositeBatch_, w, 0, false);
  frameStats_.drawCalls = calls;
  frameStats_.quads = quads;
  ++frameStats_.cameraPasses;
}

void GLRenderer::drawStraight(const CameraFrame& cam, const DrawBatch& batch, int tw, int th) {
  // A picture kept for the camera stays a while for when it needs one again
  // (a camera that turns or fades now and then), not for good: a window-sized
  // picture is megabytes held by the driver.
  if (auto it = targets_.find(cam.key); it != targets_.end())
    it->second->used = ++it->second->straightFrames < kKeptTargetFrames;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
  const double left = cam.scaleX * (cam.x + cam.shakeX) + cam.offsetX;
  const double top = cam.scaleY * (cam.y + cam.shakeY) + cam.offsetY;
  // GL counts rows from the bottom.
  glEnable(GL_SCISSOR_TEST);
  // Clips to the area the camera's picture would have filled. In a window 720 high, a camera with
  // top 100 and height 300 has its lower edge at 720 - 100 - 300 = 320.
  glScissor(static_cast<GLint>(std::lround(left)),
            static_cast<GLint>(std::lround(windowHeight_ - top - th)), tw, th);
  // Camera space to the window: zoom about the centre, scaled, placed.
  const double sx = cam.scaleX * cam.zoom, sy = cam.scaleY * cam.zoom;
  // The same zoom offset as in drawCamera(), with the window position added because there is no
  // separate composite step. The two paths must agree, or a camera would jump when it switches
  // between them.
  const double ox = left - cam.scaleX * 0.5 * cam.width * (cam.zoom - cam.initialZoom);
  const double oy = top - cam.scaleY * 0.5 * cam.height * (cam.zoom - cam.initialZoom);
  float m[16];
  makeMatrix(m, 2 * sx / windowWidth_, 2 * ox / windowWidth_ - 1, -2 * sy / windowHeight_,
             1 - 2 * oy / windowHeight_);
  drawRuns(batch, m, 0, false);
  // Left on, the clip would also cut the clear and the drawing of the next camera's target.
  glDisable(GL_SCISSOR_TEST);
  ++frameStats_.cameraPasses;
  ++frameStats_.straightCameras;
}

// Takes coordinates in window pixels and paints over what is already there, so it belongs after
// the cameras.
void GLRenderer::drawOverlay(const DrawBatch& batch) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
  float w[16];
  makeMatrix(w, 2.0 / windowWidth_, -1, -2.0 / windowHeight_, 1);
  drawRuns(batch, w, 0, false);
}

namespace {

// Pictures are decoded whole and their copies freed together once uploaded
// (a new screen frees hundreds of megabytes in its first frames). The
// allocator keeps such memory for reuse instead of handing it back, so the
// process would stay as large as at its loading peak.
constexpr size_t kHandBackBytes = 16u << 20;

void handBackFreedMemory() {
#ifdef __GLIBC__
  // Asks glibc to return all the free memory it can; with other C libraries this function does
  // nothing.
  malloc_trim(0);
#endif
}

}  // namespace

void GLRenderer::endFrame() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    // A target goes when its camera wasn't drawn this frame, or has been drawn straight for
    // kKeptTargetFrames frames in a row.
    if (!it->second->used)
      it = targets_.erase(it);
    else
      ++it;
  }
  for (auto it = programs_.begin(); it != programs_.end();) {
    // Programs of destroyed shaders are deleted here, on the thread that holds the context.
    if (it->second->owner.expired())
      it = programs_.erase(it);
    else
      ++it;
  }
  // The total builds up across frames, so small uploads don't trigger a trim each time: four
  // frames freeing 4 MiB each reach the 16 MiB limit together.
  if (freedPixelBytes_ >= kHandBackBytes) {
    handBackFreedMemory();
    freedPixelBytes_ = 0;
  }
  lastStats_ = frameStats_;
  // Reads the back buffer, so the frame must not have been swapped yet.
  if (captureFrames) captured_ = readPixels(capturedWidth_, capturedHeight_);
}

// Returns the window's picture with its top row first. Rows are swapped in pairs from the outside
// in: with height 5, rows 0 and 4, then 1 and 3, while row 2 stays.
std::vector<Rgba> GLRenderer::readPixels(int& width, int& height) const {
  width = windowWidth_;
  height = windowHeight_;
  std::vector<Rgba> px(static_cast<size_t>(width) * height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run bottom-up.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<size_t>(y) * width,
                     px.begin() + static_cast<size_t>(y + 1) * width,
                     px.begin() + static_cast<size_t>(height - 1 - y) * width);
  return px;
}

}  // namespace vexa::render
