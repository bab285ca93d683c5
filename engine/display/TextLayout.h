#pragma once
// Lays text out and draws it into pixels in the manner of the platform's
// text field: a 2-pixel gutter on every side, lines ceil(ascent + descent)
// apart, wrapping at spaces within the field, borders drawn into the gutter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Font.h"
#include "render/Texture.h"
#include "util/FlxPoint.h"

enum class FlxTextAlign { LEFT, CENTER, RIGHT, JUSTIFY };
enum class FlxTextBorderStyle { NONE, SHADOW, OUTLINE, OUTLINE_FAST };

struct TextStyle {
  std::shared_ptr<vexa::Font> font;
  int size = 8;
  std::uint32_t color = 0xFFFFFFFF;  // 0xAARRGGBB
  FlxTextAlign align = FlxTextAlign::LEFT;
  // <= 0: the field follows the text (no wrapping).
  double fieldWidth = 0;
  bool wordWrap = false;
  FlxTextBorderStyle borderStyle = FlxTextBorderStyle::NONE;
  std::uint32_t borderColor = 0;
  double borderSize = 1;
  double borderQuality = 1;
  FlxPoint shadowOffset{1, 1};
};

struct TextLine {
  std::u32string chars;
  double width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  double ascent = 0;
  double descent = 0;
  double lineStep = 0;
  double textWidth = 0;
  double textHeight = 0;
  double fieldWidth = 0;  // the field's width (text width + 4 when auto-sized)
  int bitmapWidth = 0;
  int bitmapHeight = 0;
};

// `previousHeight` is the text height kept for empty text (0 for none yet).
TextLayout layoutText(const TextStyle& style, const std::string& utf8, double previousHeight = 0);
// The laid-out text in premultiplied pixels, bitmapWidth x bitmapHeight.
std::vector<vexa::render::Rgba> renderText(const TextStyle& style, const TextLayout& layout);

std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
