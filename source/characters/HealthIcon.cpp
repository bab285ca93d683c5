#include "characters/HealthIcon.h"

#include <array>
#include <vector>

#include "shell/Paths.h"

namespace {

constexpr int kCellSize = 150;

struct IconEntry {
  const char* id;
  std::vector<int> cells;  // normal face, then the losing one when it has one
};

// Cells of the icon grid, in the order the animations are added.
const std::vector<IconEntry>& iconTable() {
  static const std::vector<IconEntry> table = {
      {"bf", {0, 1}},
      {"bf-car", {0, 1}},
      {"bf-christmas", {0, 1}},
      {"bf-pixel", {21, 21}},
      {"eerie", {2, 3}},
      {"blaze", {4, 5}},
      {"mom", {6, 7}},
      {"mom-car", {6, 7}},
      {"soldier", {8, 9}},
      {"face", {10, 11}},
      {"dad", {12, 13}},
      {"idol", {22, 22}},
      {"idol-angry", {22, 22}},
      {"wraith", {23, 23}},
      {"bf-old", {14, 15}},
      {"gf", {16}},
      {"gf-christmas", {16}},
      {"gf-pixel", {16}},
      {"parents-christmas", {17, 18}},
      {"parents-creepy", {17, 18}},
      {"monster", {19, 20}},
      {"monster-christmas", {19, 20}},
  };
  return table;
}

const std::array<const char*, 5> kPixelArtIds = {"bf-pixel", "gf-pixel", "idol", "idol-angry",
                                                 "wraith"};

}  // namespace

HealthIcon::HealthIcon(const std::string& character, bool isPlayer) : FlxSprite(0, 0) {
  loadGraphic(Paths::image("iconGrid"), true, kCellSize, kCellSize);
  antialiasing = true;
  for (const auto& icon : iconTable()) animation.add(icon.id, icon.cells, 0, false, isPlayer);
  // An id without an icon keeps showing the grid's first cell.
  animation.play(character);
  for (const char* id : kPixelArtIds)
    if (character == id) antialiasing = false;
  scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
  FlxSprite::update(elapsed);
  if (auto tracker = sprTracker.lock())
    setPosition(tracker->x + tracker->width + 10, tracker->y - 30);
}
