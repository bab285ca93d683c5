#pragma once
// The quads one camera (or the stage overlay) is asked to draw in one frame,
// in submission order. Consecutive quads that share texture, shader, blend
// mode and filtering form one run, and each run is one draw call.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/BlendMode.h"
#include "render/Texture.h"

class FlxGraphicsShader;

namespace vexa::render {

struct Vertex {
  float x = 0;  // camera space (stage pixels for the overlay)
  float y = 0;
  float u = 0;  // normalised texture coordinates
  float v = 0;
  std::uint32_t color = 0xFFFFFFFFu;  // colour multiplier, memory order R, G, B, A
  float alpha = 1;
};

struct QuadState {
  const TexturePtr* texture = nullptr;
  const std::shared_ptr<FlxGraphicsShader>* shader = nullptr;
  BlendMode blend = BlendMode::NORMAL;
  bool smooth = false;
};

struct DrawRun {
  TexturePtr texture;
  std::shared_ptr<FlxGraphicsShader> shader;
  BlendMode blend = BlendMode::NORMAL;
  bool smooth = false;
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
};

// Packs a colour multiplier from 0xRRGGBB plus a multiplier alpha.
inline std::uint32_t packColor(std::uint32_t rgb, std::uint32_t a = 255) {
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | (a << 24);
}

class DrawBatch {
 public:
  // Corners in the order top-left, top-right, bottom-right, bottom-left of
  // the source region.
  void addQuad(const QuadState& state, const Vertex (&corners)[4]);
  // An upright quad showing the whole texture over (x, y, width, height).
  void addRect(const QuadState& state, double x, double y, double width, double height,
               std::uint32_t color = 0xFFFFFFFFu, float alpha = 1);
  void clear();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<DrawRun>& runs() const { return runs_; }
  size_t quadCount() const { return vertices_.size() / 4; }
  bool empty() const { return vertices_.empty(); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<DrawRun> runs_;
};

}  // namespace vexa::render
