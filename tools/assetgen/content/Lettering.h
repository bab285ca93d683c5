#pragma once
// Words drawn as pictures: a gradient fill, a thick outline and an optional
// drop shadow, the look of every title, rating and menu word.
#include <string>

#include "paint/Image.h"
#include "paint/Paint.h"

namespace assetgen {

struct WordStyle {
  const char* font = nullptr;  // a font file; the display face when null
  int size = 96;
  Color top = Color::hex(0xFFFFFF), bottom = Color::hex(0xC8C8E8);
  Color outline = Color::hex(0x1B1426);
  int outlineWidth = 8;
  int shadow = 6;  // drop shadow distance, 0 for none
  float tracking = 0;
};

Image wordArt(const std::string& text, const WordStyle& style);
// The word centred on a canvas of the given size.
Image wordArtOn(const std::string& text, const WordStyle& style, int width, int height,
                float dx = 0, float dy = 0);

}  // namespace assetgen
