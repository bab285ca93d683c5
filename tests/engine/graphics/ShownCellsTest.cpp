#include <gtest/gtest.h>

#include <vector>

#include "render/ShownCells.h"

namespace {

using vexa::render::Rgba;
using vexa::render::ShownCells;
using vexa::render::TexelRect;
constexpr int kCell = ShownCells::kCellSize;

// A clear picture with the given texels shown, faintly.
std::vector<Rgba> picture(int w, int h, std::initializer_list<std::pair<int, int>> shown) {
  std::vector<Rgba> px(static_cast<size_t>(w) * h, 0u);
  for (auto [x, y] : shown) px[static_cast<size_t>(y) * w + x] = 0x01000000u;
  return px;
}

TEST(ShownCells, MarksCellsWithinOneTexelOfAShownTexel) {
  const int w = 8 * kCell, h = 4 * kCell;
  // One texel inside cell (2, 1); one on the last column of cell (5, 2),
  // which filtering in cell (6, 2) can reach; one on the corner of cell
  // (0, 3) next to cells (1, 2) and (0, 2) and (1, 3).
  auto cells = ShownCells::of(
      picture(w, h,
              {{2 * kCell + 5, kCell + 7}, {6 * kCell - 1, 2 * kCell + 3}, {kCell - 1, 3 * kCell}}),
      w, h);
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->columns(), 8);
  EXPECT_EQ(cells->rows(), 4);
  std::vector<std::pair<int, int>> marked;
  for (int r = 0; r < cells->rows(); ++r)
    for (int c = 0; c < cells->columns(); ++c)
      if (cells->shown(c, r)) marked.emplace_back(c, r);
  const std::vector<std::pair<int, int>> expected = {{2, 1}, {0, 2}, {1, 2}, {5, 2},
                                                     {6, 2}, {0, 3}, {1, 3}};
  EXPECT_EQ(marked, expected);
}

TEST(ShownCells, SmallOrMalformedPicturesAreNotCut) {
  EXPECT_FALSE(ShownCells::of(picture(kCell, 8 * kCell, {}), kCell, 8 * kCell));
  EXPECT_FALSE(ShownCells::of(std::vector<Rgba>(10), 8 * kCell, 8 * kCell));
}

TEST(ShownCells, PartsCoverEveryShownCellOfTheRegionAndNoMore) {
  const int w = 8 * kCell, h = 8 * kCell;
  // A shown block of cells (1..2, 1..3) and a single shown cell (6, 6).
  std::vector<Rgba> px(static_cast<size_t>(w) * h, 0u);
  for (int y = kCell + 1; y < 4 * kCell - 1; ++y)
    for (int x = kCell + 1; x < 3 * kCell - 1; ++x)
      px[static_cast<size_t>(y) * w + x] = 0xFF000000u;
  px[static_cast<size_t>(6 * kCell + 9) * w + 6 * kCell + 9] = 0x80000000u;
  auto cells = ShownCells::of(px, w, h);
  ASSERT_TRUE(cells);

  struct Case {
    const char* name;
    TexelRect region;
    std::vector<TexelRect> parts;
  };
  const double c = kCell;
  const Case cases[] = {
      {"whole picture", {0, 0, 8 * c, 8 * c}, {{c, c, 3 * c, 4 * c}, {6 * c, 6 * c, 7 * c, 7 * c}}},
      // Parts are clipped to a region that does not lie on cell lines.
      {"off the cell lines",
       {c + 4.5, 10, 7 * c - 3, 7 * c - 2},
       {{c + 4.5, c, 3 * c, 4 * c}, {6 * c, 6 * c, 7 * c - 3, 7 * c - 2}}},
      {"nothing shows", {4 * c, 0, 8 * c, 5 * c}, {}},
  };
  for (const auto& k : cases) {
    auto parts = cells->partsOf(k.region);
    ASSERT_TRUE(parts) << k.name;
    ASSERT_EQ(parts->size(), k.parts.size()) << k.name;
    for (size_t i = 0; i < parts->size(); ++i) {
      EXPECT_DOUBLE_EQ((*parts)[i].x0, k.parts[i].x0) << k.name << " " << i;
      EXPECT_DOUBLE_EQ((*parts)[i].y0, k.parts[i].y0) << k.name << " " << i;
      EXPECT_DOUBLE_EQ((*parts)[i].x1, k.parts[i].x1) << k.name << " " << i;
      EXPECT_DOUBLE_EQ((*parts)[i].y1, k.parts[i].y1) << k.name << " " << i;
    }
  }
  // Shown nearly everywhere, outside the picture or empty: drawn whole.
  for (TexelRect whole :
       {TexelRect{c + 2, c + 2, 3 * c - 2, 4 * c - 2}, TexelRect{-1, 0, 4 * c, 4 * c},
        TexelRect{0, 0, 9 * c, c}, TexelRect{c, c, c, 2 * c}})
    EXPECT_FALSE(cells->partsOf(whole)) << whole.x0 << "," << whole.y0;
}

}  // namespace
