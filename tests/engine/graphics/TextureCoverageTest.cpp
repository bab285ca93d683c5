/*
 * Checks how a texture sums up its alpha as opaque, clear or mixed, first over small pixel sets
 * and then through edits, a reset and the loss of its pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/Texture.h"

namespace {

using vexa::render::Rgba;
using vexa::render::Texture;
using Coverage = Texture::Coverage;

// Opaque needs alpha 255 in all four pixels and Clear needs 0 in all four; a single alpha of 254
// or 1 is enough for Mixed.
TEST(TextureCoverage, ComesFromEveryPixelsAlpha) {
  struct Case {
    const char* name;
    std::vector<Rgba> pixels;
    Coverage expected;
  };
  const Case cases[] = {
      {"opaque", {0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF00FF00u}, Coverage::Opaque},
      {"clear", {0u, 0u, 0u, 0u}, Coverage::Clear},
      // Colour left in a clear pixel does not make it show.
      {"clear with colour", {0x00FFFFFFu, 0u, 0x000000FFu, 0u}, Coverage::Clear},
      {"one pixel short of opaque",
       {0xFF0000FFu, 0xFFFFFFFFu, 0xFE000000u, 0xFF00FF00u},
       Coverage::Mixed},
      {"one pixel shows", {0u, 0u, 0u, 0x01000000u}, Coverage::Mixed},
      {"opaque and clear", {0xFFFFFFFFu, 0u, 0u, 0u}, Coverage::Mixed},
  };
  for (const auto& c : cases) {
    Texture t(2, 2, c.pixels);
    EXPECT_EQ(t.coverage(), c.expected) << c.name;
  }
}

TEST(TextureCoverage, FollowsChangedPixelsAndIsMixedWithoutThem) {
  Texture t(2, 1, {0xFFFFFFFFu, 0xFFFFFFFFu});
  EXPECT_EQ(t.coverage(), Coverage::Opaque);
  // An edit made through pixels() has to be followed by markDirty, because the answer is
  // remembered.
  t.pixels()[1] = 0x80808080u;
  t.markDirty();
  EXPECT_EQ(t.coverage(), Coverage::Mixed);
  t.reset(1, 1, {0u});
  EXPECT_EQ(t.coverage(), Coverage::Clear);
  // Once known, the answer outlives the CPU copy.
  t.pixels().clear();
  EXPECT_EQ(t.coverage(), Coverage::Clear);
  // This drops the remembered answer, and with no pixels left to look at the result is Mixed,
  // which promises nothing about the alpha.
  t.markDirty();
  EXPECT_EQ(t.coverage(), Coverage::Mixed);
  EXPECT_EQ(Texture(Texture::GpuOnly{}, 4, 4, "target").coverage(), Coverage::Mixed);
  EXPECT_EQ(Texture(0, 0, {}).coverage(), Coverage::Mixed);
}

}  // namespace
