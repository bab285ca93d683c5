#pragma once
// Chequered backgrounds: cells of two alternating colours.
#include <cstdint>
#include <memory>

#include "display/FlxSprite.h"

class FlxGridOverlay {
 public:
  // A sprite at (0, 0) showing a width x height grid of cellWidth x
  // cellHeight cells (-1: the game size). With `alternate` each row starts
  // with the other colour, giving a chessboard.
  static std::shared_ptr<FlxSprite> create(int cellWidth, int cellHeight, int width = -1,
                                           int height = -1, bool alternate = true,
                                           std::uint32_t color1 = 0xFFE7E6E6,
                                           std::uint32_t color2 = 0xFFD9D5D5);
  static std::shared_ptr<BitmapData> createGrid(int cellWidth, int cellHeight, int width,
                                                int height, bool alternate, std::uint32_t color1,
                                                std::uint32_t color2);
};
