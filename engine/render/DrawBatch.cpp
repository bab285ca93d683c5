/*
 * Collects quads as four vertices each and groups neighbours with equal state into runs. addRect()
 * builds the corners and hands them to addQuad(), which keeps vertices_ and runs_ in step.
 */
#include "render/DrawBatch.h"

namespace vexa::render {

void DrawBatch::addRect(const QuadState& state, double x, double y, double width, double height,
                        std::uint32_t color, float alpha) {
  double xs[4] = {x, x + width, x + width, x}, ys[4] = {y, y, y + height, y + height};
  Vertex v[4];
  for (int k = 0; k < 4; ++k) {
    v[k].x = static_cast<float>(xs[k]);
    v[k].y = static_cast<float>(ys[k]);
    v[k].u = k == 1 || k == 2 ? 1.f : 0.f;
    v[k].v = k >= 2 ? 1.f : 0.f;
    v[k].color = color;
    v[k].alpha = alpha;
  }
  addQuad(state, v);
}

void DrawBatch::addQuad(const QuadState& state, const Vertex (&corners)[4]) {
  const Texture* tex = state.texture ? state.texture->get() : nullptr;
  const FlxGraphicsShader* shader = state.shader ? state.shader->get() : nullptr;
  // Only the last run is compared, so drawing order is kept: states A, B, A make three runs.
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
    // Taken before the vertices are appended, so it is this quad's own index. Quads A, A, B give
    // runs (first 0, count 2) and (first 2, count 1).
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
