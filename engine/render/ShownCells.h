#pragma once
// Where a picture shows: the picture cut into square cells, each marked when
// a texel in it, or within one texel of it, is not fully transparent. A quad
// of the standard shader over unmarked cells changes no pixel, even with
// filtering (which reads at most one texel beyond where it samples), so the
// renderer need not fill it. Large layers with wide clear areas (lights,
// fog, signs) cost the software rasteriser a full-window fill each
// otherwise.
#include <cstdint>
#include <optional>
#include <vector>

#include "render/Texture.h"

namespace vexa::render {

// A rectangle in texels, [x0, x1) x [y0, y1).
struct TexelRect {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
};

class ShownCells {
 public:
  static constexpr int kCellSize = 32;

  // Null when the picture is too small to be worth cutting.
  static std::optional<ShownCells> of(const std::vector<Rgba>& pixels, int width, int height);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool shown(int column, int row) const {
    return shown_[static_cast<size_t>(row) * columns_ + column] != 0;
  }

  // The parts of `region` to fill so that every shown texel in it is drawn:
  // bands of cell rows, each a run of shown cells, clipped to the region.
  // None when the region is best drawn whole (it shows nearly everywhere).
  std::optional<std::vector<TexelRect>> partsOf(const TexelRect& region) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> shown_;
};

}  // namespace vexa::render
