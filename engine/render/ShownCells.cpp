/*
 * Marks which cells of a picture hold something visible, then turns a region of it into a few
 * rectangles worth filling. The of() step scans the pixels once into a grid of flags, and
 * partsOf() reads that grid without touching pixels again. A missing result from either means that
 * the picture or region is not cut, while an empty list of parts means there is nothing to fill.
 */
#include "render/ShownCells.h"

#include <algorithm>
#include <cmath>

namespace vexa::render {

namespace {
// Pictures smaller than this on either side are drawn whole.
constexpr int kMinSide = 4 * ShownCells::kCellSize;
// Cut only when the parts leave out more than this share of the region.
constexpr double kMinLeftOut = 0.15;
}  // namespace

std::optional<ShownCells> ShownCells::of(const std::vector<Rgba>& pixels, int width, int height) {
  if (width < kMinSide || height < kMinSide || pixels.size() != static_cast<size_t>(width) * height)
    return std::nullopt;
  ShownCells cells;
  cells.width_ = width;
  cells.height_ = height;
  // Rounds up, so a width of 130 gives 5 columns, the last covering 2 texels.
  cells.columns_ = (width + kCellSize - 1) / kCellSize;
  cells.rows_ = (height + kCellSize - 1) / kCellSize;
  cells.shown_.assign(static_cast<size_t>(cells.columns_) * cells.rows_, 0);
  // Each cell looks at its own texels and a one-texel border around them.
  for (int row = 0; row < cells.rows_; ++row) {
    const int top = std::max(0, row * kCellSize - 1);
    const int bottom = std::min(height, (row + 1) * kCellSize + 1);
    std::uint8_t* marks = &cells.shown_[static_cast<size_t>(row) * cells.columns_];
    for (int y = top; y < bottom; ++y) {
      const Rgba* line = &pixels[static_cast<size_t>(y) * width];
      for (int column = 0; column < cells.columns_; ++column) {
        if (marks[column]) continue;
        const int left = std::max(0, column * kCellSize - 1);
        const int right = std::min(width, (column + 1) * kCellSize + 1);
        // OR-ing whole pixels leaves a nonzero top byte exactly when some alpha is nonzero.
        Rgba alpha = 0;
        for (int x = left; x < right; ++x) alpha |= line[x];
        marks[column] = (alpha >> 24) != 0;
      }
    }
  }
  return cells;
}

std::optional<std::vector<TexelRect>> ShownCells::partsOf(const TexelRect& region) const {
  // Beyond the picture, sampling repeats its edge texels: drawn whole.
  if (!(region.x1 > region.x0 && region.y1 > region.y0) || region.x0 < 0 || region.y0 < 0 ||
      region.x1 > width_ || region.y1 > height_)
    return std::nullopt;
  const auto cell = [](double texel, int limit) {
    return std::clamp(static_cast<int>(std::floor(texel / kCellSize)), 0, limit);
  };
  // The end column is exclusive: x1 = 64 looks up texel 63 and gives 2, while x1 = 64.5 looks up
  // texel 64 and gives 3.
  const int c0 = cell(region.x0, columns_), c1 = cell(std::ceil(region.x1) - 1, columns_ - 1) + 1;
  const int r0 = cell(region.y0, rows_), r1 = cell(std::ceil(region.y1) - 1, rows_ - 1) + 1;
  // A band of rows [rowStart, rowEnd) filled over the cell columns [from, to).
  struct Band {
    int from, to, rowStart, rowEnd;
  };
  std::vector<Band> bands;
  std::vector<size_t> open;  // bands that reached the previous row
  for (int row = r0; row < r1; ++row) {
    std::vector<size_t> reached;
    for (int column = c0; column < c1;) {
      if (!shown(column, row)) {
        ++column;
        continue;
      }
      int end = column;
      while (end < c1 && shown(end, row)) ++end;
      // A run extends a band from the row above only if both its edges match. Otherwise it starts
      // a band of its own, so bands never overlap and their areas can be summed.
      auto same = std::find_if(open.begin(), open.end(), [&](size_t b) {
        return bands[b].from == column && bands[b].to == end;
      });
      if (same != open.end()) {
        bands[*same].rowEnd = row + 1;
        reached.push_back(*same);
      } else {
        bands.push_back({column, end, row, row + 1});
        reached.push_back(bands.size() - 1);
      }
      column = end;
    }
    open = std::move(reached);
  }
  std::vector<TexelRect> parts;
  double filled = 0;
  for (const Band& b : bands) {
    TexelRect r{std::max(region.x0, static_cast<double>(b.from) * kCellSize),
                std::max(region.y0, static_cast<double>(b.rowStart) * kCellSize),
                std::min(region.x1, static_cast<double>(b.to) * kCellSize),
                std::min(region.y1, static_cast<double>(b.rowEnd) * kCellSize)};
    if (r.x1 <= r.x0 || r.y1 <= r.y0) continue;
    filled += (r.x1 - r.x0) * (r.y1 - r.y0);
    parts.push_back(r);
  }
  const double whole = (region.x1 - region.x0) * (region.y1 - region.y0);
  // For a 100 x 100 region, parts covering more than 8500 square texels are dropped in favour of
  // one whole quad.
  if (filled > whole * (1 - kMinLeftOut)) return std::nullopt;
  return parts;
}

}  // namespace vexa::render
