// Every asset of the inventory is in the generated tree with the right kind,
// atlases carry every frame the game asks for, pictures have their sizes and
// sounds decode with their lengths.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>

#include "TreeFixture.h"
#include "core/Inventory.h"
#include "render/Image.h"

namespace {

using assetgen::AssetKind;
using assetgen::AssetSpec;
using content_tests::builtTree;

std::string kindName(AssetKind k) {
  switch (k) {
    case AssetKind::Image:
    case AssetKind::SparrowAtlas:
    case AssetKind::PackerAtlas:
      return "IMAGE";
    case AssetKind::Sound:
      return "SOUND";
    case AssetKind::Music:
      return "MUSIC";
    case AssetKind::Font:
      return "FONT";
    case AssetKind::Text:
      return "TEXT";
    case AssetKind::Video:
      return "BINARY";
  }
  return "";
}

TEST(InventoryTree, ManifestsReadCleanly) {
  EXPECT_TRUE(builtTree().problems().empty()) << builtTree().problems().front();
}

TEST(InventoryTree, EveryAssetResolvesWithItsKind) {
  for (const AssetSpec& a : assetgen::inventory()) {
    auto e = builtTree().find(a.id());
    ASSERT_TRUE(e.has_value()) << a.id() << " is not in the manifests";
    // The exact type, not just one the asset system would accept.
    EXPECT_EQ(e->type, kindName(a.kind)) << a.id();
    if (!a.descriptionPath().empty()) {
      std::string desc = a.id().substr(0, a.id().size() - 4) +
                         a.descriptionPath().substr(a.descriptionPath().size() - 4);
      EXPECT_TRUE(builtTree().exists(desc, "TEXT")) << desc;
    }
  }
}

TEST(InventoryTree, AtlasesHoldEveryFrameTheGameAsksFor) {
  for (const AssetSpec& a : assetgen::inventory()) {
    if (a.descriptionPath().empty()) continue;
    auto names = assetgen::atlasFrameNames(builtTree().root() / a.descriptionPath());
    ASSERT_FALSE(names.empty()) << a.descriptionPath();
    for (const auto& req : a.anims)
      EXPECT_TRUE(assetgen::hasNumberedFrames(names, req.prefix, req.frames))
          << a.descriptionPath() << " lacks frames 0.." << req.frames - 1 << " of \"" << req.prefix
          << "\"";
  }
}

std::pair<int, int> pngSize(const std::filesystem::path& p);

// Every region lies inside its sheet and inside its logical frame, as the
// atlas reader places it (drawn at minus frameX, minus frameY).
TEST(InventoryTree, SparrowRegionsLieInsideSheetAndFrame) {
  for (const AssetSpec& a : assetgen::inventory()) {
    if (a.kind != AssetKind::SparrowAtlas) continue;
    auto [sheetW, sheetH] = pngSize(builtTree().root() / a.relativePath());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((builtTree().root() / a.descriptionPath()).c_str()))
        << a.descriptionPath();
    for (pugi::xml_node n : doc.document_element().children("SubTexture")) {
      int x = n.attribute("x").as_int(), y = n.attribute("y").as_int(),
          w = n.attribute("width").as_int(), h = n.attribute("height").as_int(),
          fx = n.attribute("frameX").as_int(), fy = n.attribute("frameY").as_int(),
          fw = n.attribute("frameWidth").as_int(), fh = n.attribute("frameHeight").as_int();
      std::string where = a.descriptionPath() + " " + n.attribute("name").value();
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= sheetW && y + h <= sheetH) << where;
      EXPECT_TRUE(fx <= 0 && fy <= 0 && w - fx <= fw && h - fy <= fh) << where;
    }
  }
}

std::pair<int, int> pngSize(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), 24);
  auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
  return {be(16), be(20)};
}

TEST(InventoryTree, PicturesHaveTheSizesTheGameReliesOn) {
  int checked = 0;
  for (const AssetSpec& a : assetgen::inventory()) {
    if (a.kind != AssetKind::Image || (a.width == 0 && a.height == 0)) continue;
    auto [w, h] = pngSize(builtTree().root() / a.relativePath());
    if (a.width) {
      EXPECT_EQ(w, a.width) << a.relativePath();
    }
    if (a.height) {
      EXPECT_EQ(h, a.height) << a.relativePath();
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(InventoryTree, IconGridHoldsTheTableCells) {
  // 150 x 150 cells in rows of ten; the icon table uses cells 0 to 23.
  auto [w, h] = pngSize(builtTree().root() / "assets/images/iconGrid.png");
  EXPECT_EQ(w % 150, 0);
  EXPECT_EQ(h % 150, 0);
  EXPECT_GE((w / 150) * (h / 150), 24);
}

// Each face of the icon grid is drawn inside its cell: the outermost ring
// of every cell the icon table uses is clear.
TEST(InventoryTree, IconFacesStayInsideTheirCells) {
  constexpr int kCell = 150, kColumns = 10, kCellsUsed = 24;
  const auto grid = vexa::render::loadImageFile(builtTree().root() / "assets/images/iconGrid.png");
  ASSERT_TRUE(grid);
  auto opaque = [&](int x, int y) {
    return (vexa::render::unpremultiply(grid->pixels[static_cast<size_t>(y) * grid->width + x]) >>
            24) != 0;
  };
  for (int cell = 0; cell < kCellsUsed; ++cell) {
    const int x0 = (cell % kColumns) * kCell, y0 = (cell / kColumns) * kCell;
    int onTheEdge = 0;
    for (int i = 0; i < kCell; ++i)
      onTheEdge += opaque(x0 + i, y0) + opaque(x0 + i, y0 + kCell - 1) + opaque(x0, y0 + i) +
                   opaque(x0 + kCell - 1, y0 + i);
    EXPECT_EQ(onTheEdge, 0) << "cell " << cell;
  }
}

// The player of the game-over screen, falling, lying and getting up, is
// drawn inside every frame: no trimmed region reaches its frame's edge.
TEST(InventoryTree, TheFallenPlayerLiesInsideHisFrames) {
  const std::pair<const char*, std::vector<std::string>> atlases[] = {
      {"assets/images/characters/bf.xml",
       {"BF dies", "BF Dead Loop", "BF Dead confirm", "Bf passing out"}},
      {"assets/images/retro/bfPixelsDEAD.xml", {""}},
  };
  for (const auto& [file, prefixes] : atlases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((builtTree().root() / file).c_str())) << file;
    int checked = 0;
    for (pugi::xml_node n : doc.document_element().children("SubTexture")) {
      const std::string name = n.attribute("name").value();
      if (std::none_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& p) { return name.starts_with(p); }))
        continue;
      const int w = n.attribute("width").as_int(), h = n.attribute("height").as_int(),
                fx = n.attribute("frameX").as_int(), fy = n.attribute("frameY").as_int(),
                fw = n.attribute("frameWidth").as_int(), fh = n.attribute("frameHeight").as_int();
      EXPECT_TRUE(fx < 0 && fy < 0 && w - fx < fw && h - fy < fh) << file << " " << name;
      ++checked;
    }
    EXPECT_GT(checked, 0) << file;
  }
}

TEST(InventoryTree, SoundsDecodeAndLastAsTheGameNeeds) {
  for (const AssetSpec& a : assetgen::inventory()) {
    if (a.kind != AssetKind::Sound && a.kind != AssetKind::Music) continue;
    OggVorbis_File vf;
    std::string path = (builtTree().root() / a.relativePath()).string();
    ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path;
    double seconds = ov_time_total(&vf, -1);
    vorbis_info* info = ov_info(&vf, -1);
    EXPECT_EQ(info->rate, 44100) << path;
    ov_clear(&vf);
    if (a.minSeconds > 0) {
      EXPECT_GE(seconds, a.minSeconds) << path;
    }
    if (a.maxSeconds > 0) {
      EXPECT_LE(seconds, a.maxSeconds) << path;
    }
  }
}

TEST(InventoryTree, TheTrainArrivesWithinItsSound) {
  // The metro stage's train starts moving once its sound has played 4.7 s.
  OggVorbis_File vf;
  std::string path = (builtTree().root() / "assets/sounds/train_passes.ogg").string();
  ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0);
  EXPECT_GT(ov_time_total(&vf, -1), 4.7 + 1.0);
  ov_clear(&vf);
}

}  // namespace
