/*
 * Builds the test images and atlas files from what the character table asks for. A first pass
 * merges the demands of all entries by atlas key, and a second writes each atlas once, so entries
 * sharing a key cannot overwrite each other's frames. The background atlases and the icon grid
 * follow with fixed contents, and the shared tree runs all of this when its root is first
 * requested.
 */
#include "CharacterAssets.h"

#include <fstream>
#include <map>
#include <set>

#include "PngFile.h"
#include "SparrowXml.h"
#include "characters/CharacterTable.h"

namespace character_test {

namespace {

namespace fs = std::filesystem;
using testing_support::writePng;

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// prefix -> how many numbered frames to write.
using Prefixes = std::map<std::string, int>;

// Writes one image and a frame list beside it; packer atlases get a .txt with a line such as "name
// = 0 0 20 30", the others an .xml.
void writeAtlas(const fs::path& base, const Prefixes& prefixes, bool packer) {
  writePng(base.string() + ".png", kFrameWidth, kFrameHeight,
           [](int x, int) { return x < kFrameWidth / 2 ? kLeftHalf : kRightHalf; });
  std::string text;
  for (const auto& [prefix, count] : prefixes)
    for (int i = 0; i < count; ++i) {
      std::string name = numbered(prefix, i);
      if (packer)
        text += name + " = 0 0 " + std::to_string(kFrameWidth) + " " +
                std::to_string(kFrameHeight) + "\n";
      else
        text += testing_support::subTexture(name, 0, 0, kFrameWidth, kFrameHeight);
    }
  if (packer)
    writeFile(base.string() + ".txt", text);
  else
    writeFile(base.string() + ".xml", testing_support::atlasXml("x.png", text));
}

}  // namespace

void writeCharacterAssets(const fs::path& root) {
  std::map<std::string, Prefixes> atlases;
  std::set<std::string> packers;
  for (const auto& entry : characterTable()) {
    auto& prefixes = atlases[entry.atlasKey];
    if (entry.atlas == CharacterAtlas::Packer) packers.insert(entry.atlasKey);
    for (const auto& a : entry.animations) {
      int needed = kPrefixFrames;
      // Indices count from zero, so index 29 needs 30 frames.
      for (int i : a.indices) needed = std::max(needed, i + 1);
      // A prefix used by several animations keeps the largest demand; a new one starts at 0.
      prefixes[a.prefix] = std::max(prefixes[a.prefix], needed);
    }
  }
  for (const auto& [key, prefixes] : atlases)
    writeAtlas(root / "assets/images" / key, prefixes, packers.count(key) > 0);

  writeAtlas(root / "assets/week4/images/planeshit/QUENDO", {{"bg dancer sketch PINK", 30}}, false);
  writeAtlas(root / "assets/week6/images/retro/bgFreaks",
             {{"BG girls group", 30}, {"BG fangirls dissuaded", 30}}, false);

  // Six columns, four rows of 150 x 150 cells.
  writePng(root / "assets/images/iconGrid.png", 900, 600, [](int x, int y) {
    // Cells are numbered row by row: pixel (80, 310) is in row 2, column 0, so cell 12, and 80 is
    // past 75, so it gets the right half's colour.
    int cell = (y / 150) * 6 + x / 150;
    return cellColor(cell, x % 150 >= 75);
  });
}

namespace {
struct Tree {
  testing_support::TempDir dir{"vexa-characters"};
  Tree() { writeCharacterAssets(dir.path()); }
};
}  // namespace

std::uint32_t cellColor(int cell, bool rightHalf) {
  // The cell number times ten goes into red, so cell 12 has red 120. Cells up to 25 fit the byte;
  // 26 would give 260 and spill into the alpha bits.
  return 0xFF000000u | static_cast<std::uint32_t>(cell * 10) << 16 | (rightHalf ? 0xFFu : 0x40u);
}

const fs::path& assetRoot() {
  static Tree tree;
  return tree.dir.path();
}

}  // namespace character_test
