#include "render/DrawBatch.h"

namespace vexa::render {

void DrawBatch::addQuad(const QuadState& state, const Vertex (&corners)[4]) {
  const Texture* tex = state.texture ? state.texture->get() : nullptr;
  const FlxGraphicsShader* shader = state.shader ? state.shader->get() : nullptr;
  bool same = !runs_.empty() && runs_.back().texture.get() == tex &&
              runs_.back().shader.get() == shader && runs_.back().blend == state.blend &&
              runs_.back().smooth == state.smooth;
  if (same) {
    ++runs_.back().quadCount;
  } else {
    DrawRun run;
    if (state.texture) run.texture = *state.texture;
    if (state.shader) run.shader = *state.shader;
    run.blend = state.blend;
    run.smooth = state.smooth;
    run.firstQuad = static_cast<std::uint32_t>(vertices_.size() / 4);
    run.quadCount = 1;
    runs_.push_back(std::move(run));
  }
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

void DrawBatch::clear() {
  vertices_.clear();
  runs_.clear();
}

}  // namespace vexa::render
