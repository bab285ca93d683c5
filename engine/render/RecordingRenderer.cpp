/*
 * Copies each camera's batch into plain records instead of drawing it. Between beginFrame and
 * endFrame the records gather in building_; endFrame then moves them to last_, so readers see only
 * finished frames. recordQuads does the conversion for cameras and overlay alike, turning vertices
 * back into texture pixels, tint and alpha.
 */
#include "render/RecordingRenderer.h"

#include <algorithm>

namespace vexa::render {

double RecordedQuad::left() const {
  return *std::min_element(cornerX, cornerX + 4);
}
double RecordedQuad::top() const {
  return *std::min_element(cornerY, cornerY + 4);
}
double RecordedQuad::right() const {
  return *std::max_element(cornerX, cornerX + 4);
}
double RecordedQuad::bottom() const {
  return *std::max_element(cornerY, cornerY + 4);
}

std::vector<RecordedQuad> RecordedFrame::quadsOf(const std::string& textureKey) const {
  std::vector<RecordedQuad> out;
  for (const auto& cam : cameras)
    for (const auto& q : cam.quads)
      if (q.texture == textureKey) out.push_back(q);
  return out;
}

std::vector<RecordedQuad> recordQuads(const DrawBatch& batch) {
  std::vector<RecordedQuad> out;
  out.reserve(batch.quadCount());
  const auto& verts = batch.vertices();
  for (const auto& run : batch.runs()) {
    // Without a texture the size counts as 1, so the recorded source values are the raw UVs.
    double tw = run.texture ? run.texture->width() : 1;
    double th = run.texture ? run.texture->height() : 1;
    for (std::uint32_t i = 0; i < run.quadCount; ++i) {
      // Quads own four consecutive vertices: with firstQuad 2 and i 1, the quad starts at vertex
      // 12.
      const Vertex* v = &verts[(run.firstQuad + i) * 4];
      RecordedQuad q;
      q.texture = run.texture ? run.texture->key() : std::string();
      // Min and max keep the source size non-negative when a quad is mirrored; the flip still
      // shows in cornerU and cornerV. With u from 0.25 to 0.5 on a 256 pixel wide texture, srcX is
      // 64 and srcWidth 64.
      double u0 = std::min({v[0].u, v[1].u, v[2].u, v[3].u});
      double u1 = std::max({v[0].u, v[1].u, v[2].u, v[3].u});
      double v0 = std::min({v[0].v, v[1].v, v[2].v, v[3].v});
      double v1 = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
      q.srcX = u0 * tw;
      q.srcY = v0 * th;
      q.srcWidth = (u1 - u0) * tw;
      q.srcHeight = (v1 - v0) * th;
      for (int k = 0; k < 4; ++k) {
        q.cornerX[k] = v[k].x;
        q.cornerY[k] = v[k].y;
        q.cornerU[k] = v[k].u * tw;
        q.cornerV[k] = v[k].v * th;
      }
      std::uint32_t c = v[0].color;
      // Vertex colours hold red in the low byte, so red and blue swap places: 0xFF332211 is
      // recorded as 0x112233. Tint and alpha come from the first vertex alone.
      q.color = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
      q.alpha = v[0].alpha * ((c >> 24) & 0xFF) / 255.0;
      q.blend = run.blend;
      q.smooth = run.smooth;
      // A plain pointer: the record does not keep the shader alive, so use it for comparing only.
      q.shader = run.shader.get();
      out.push_back(std::move(q));
    }
  }
  return out;
}

void RecordingRenderer::beginFrame(int, int) {
  building_ = RecordedFrame{};
  frameStats_ = RenderStats{};
}

void RecordingRenderer::drawCamera(const CameraFrame& camera, const DrawBatch& batch) {
  RecordedCamera rec;
  rec.frame = camera;
  rec.runs = static_cast<int>(batch.runs().size());
  const Texture* previous = nullptr;
  for (const auto& run : batch.runs()) {
    // The zero test makes the first run count even when it has no texture, as null would equal the
    // initial `previous`. Textures A, A, B, A give 3.
    if (run.texture.get() != previous || rec.textureChanges == 0) ++rec.textureChanges;
    previous = run.texture.get();
  }
  building_.textureChanges += rec.textureChanges;
  if (recordQuadsEnabled) rec.quads = recordQuads(batch);
  frameStats_.drawCalls += rec.runs;
  frameStats_.quads += static_cast<int>(batch.quadCount());
  ++frameStats_.cameraPasses;
  building_.drawCalls += rec.runs;
  building_.cameras.push_back(std::move(rec));
}

void RecordingRenderer::drawOverlay(const DrawBatch& batch) {
  frameStats_.drawCalls += static_cast<int>(batch.runs().size());
  if (recordQuadsEnabled) {
    auto quads = recordQuads(batch);
    building_.overlay.insert(building_.overlay.end(), quads.begin(), quads.end());
  }
}

void RecordingRenderer::endFrame() {
  last_ = std::move(building_);
  // A moved-from frame has no dependable contents, so it is reset explicitly.
  building_ = RecordedFrame{};
  lastStats_ = frameStats_;
  ++frames_;
}

}  // namespace vexa::render
