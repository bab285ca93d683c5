#pragma once
// The headless back end: draws nothing and keeps what each camera was asked
// to draw in the last finished frame, so tests can check positions, frames,
// colours and order without a GPU.
#include <string>
#include <vector>

#include "render/Renderer.h"

namespace vexa::render {

struct RecordedQuad {
  std::string texture;  // the texture's key
  // The source region in texture pixels (as sampled at the quad's corners).
  double srcX = 0;
  double srcY = 0;
  double srcWidth = 0;
  double srcHeight = 0;
  // Corners in camera space: top-left, top-right, bottom-right, bottom-left
  // of the source region.
  double cornerX[4] = {};
  double cornerY[4] = {};
  // The texture pixel each corner samples.
  double cornerU[4] = {};
  double cornerV[4] = {};
  std::uint32_t color = 0xFFFFFF;  // tint, 0xRRGGBB
  double alpha = 1;
  BlendMode blend = BlendMode::NORMAL;
  bool smooth = false;
  const FlxGraphicsShader* shader = nullptr;

  // The axis-aligned box around the corners.
  double left() const;
  double top() const;
  double right() const;
  double bottom() const;
  double width() const { return right() - left(); }
  double height() const { return bottom() - top(); }
};

struct RecordedCamera {
  CameraFrame frame;
  std::vector<RecordedQuad> quads;
  int runs = 0;
  // Runs whose texture differs from the run before (the first counts).
  int textureChanges = 0;
};

struct RecordedFrame {
  std::vector<RecordedCamera> cameras;
  std::vector<RecordedQuad> overlay;
  int drawCalls = 0;
  int textureChanges = 0;

  // Every quad drawn from the texture with that key, over all cameras.
  std::vector<RecordedQuad> quadsOf(const std::string& textureKey) const;
};

std::vector<RecordedQuad> recordQuads(const DrawBatch& batch);

class RecordingRenderer final : public Renderer {
 public:
  bool headless() const override { return true; }
  void beginFrame(int windowWidth, int windowHeight) override;
  void drawCamera(const CameraFrame& camera, const DrawBatch& batch) override;
  void drawOverlay(const DrawBatch& batch) override;
  void endFrame() override;

  // The last finished frame.
  const RecordedFrame& lastFrame() const { return last_; }
  long long framesRecorded() const { return frames_; }
  // Off: frames are counted but their quads are not copied (benchmarks).
  bool recordQuadsEnabled = true;

 private:
  RecordedFrame building_;
  RecordedFrame last_;
  long long frames_ = 0;
};

}  // namespace vexa::render
