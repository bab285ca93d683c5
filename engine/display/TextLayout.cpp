/*
 * Turns UTF-8 text into measured lines and those lines into pixels. layoutText decodes the string,
 * cuts it at line breaks, wraps it when asked and fixes the bitmap size; renderText then takes
 * that layout and stamps glyphs into a buffer of exactly that size. Both need the same style with
 * its font set, because the line widths hold only for the font and size they were measured with.
 * Borders are extra stamps of the same lines, laid under the main text.
 */
#include "display/TextLayout.h"

#include <algorithm>
#include <cmath>

using vexa::render::Rgba;

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. E2 82
// AC starts with 2, becomes 0x82, then 0x20AC. A continuation byte in lead position becomes
// U+FFFD.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int extra = 0;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if (c >= 0x80) {
      cp = 0xFFFD;
    }
    ++i;
    // The size test stops a sequence cut off by the end of the string from reading past it.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

namespace {

// Sums the half-open range [from, to), so an empty range is 0 wide.
double advanceOf(vexa::Font& font, int size, const std::u32string& chars, size_t from, size_t to) {
  double w = 0;
  for (size_t i = from; i < to; ++i) w += font.glyph(chars[i], size).advance;
  return w;
}

// Greedy wrap of one paragraph at spaces; words longer than the width are
// split between characters.
void wrapParagraph(vexa::Font& font, int size, const std::u32string& para, double maxWidth,
                   std::vector<TextLine>& out) {
  std::u32string line;
  double lineWidth = 0;
  double space = font.glyph(U' ', size).advance;
  auto flush = [&] {
    out.push_back({line, lineWidth});
    line.clear();
    lineWidth = 0;
  };
  size_t i = 0;
  bool first = true;
  // The test is <= so that an empty paragraph, or the empty word after a trailing space, still
  // gets its pass.
  while (i <= para.size()) {
    size_t end = std::min(para.find(U' ', i), para.size());
    std::u32string word = para.substr(i, end - i);
    double wordWidth = advanceOf(font, size, word, 0, word.size());
    if (!first) {
      // The space counts towards the fit: with a limit of 50, a 30 wide line, a 5 wide space and a
      // 20 wide word make 55, so the line is flushed and that space is dropped. A 15 wide word
      // makes exactly 50 and stays.
      if (!line.empty() && lineWidth + space + wordWidth > maxWidth) {
        flush();
      } else {
        line.push_back(U' ');
        lineWidth += space;
      }
    }
    if (line.empty() && wordWidth > maxWidth) {
      for (char32_t c : word) {
        double cw = font.glyph(c, size).advance;
        // The empty-line test lets a character wider than the field stand alone instead of
        // flushing empty lines. What is left of the word stays open, so the next word can join it.
        if (!line.empty() && lineWidth + cw > maxWidth) flush();
        line.push_back(c);
        lineWidth += cw;
      }
    } else {
      line += word;
      lineWidth += wordWidth;
    }
    first = false;
    i = end + 1;
  }
  // Writes the last open line; an empty paragraph thus still yields one empty line and keeps its
  // height.
  flush();
}

}  // namespace

// The inverse of decodeUtf8: the value's size picks one to four bytes, with six bits in each byte
// after the first. U+20AC gives E2 82 AC.
std::string encodeUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TextLayout layoutText(const TextStyle& style, const std::string& utf8, double previousHeight) {
  TextLayout layout;
  auto& font = *style.font;
  // drawLines clamps the size in the same way; the two must agree or glyphs would not match the
  // measured widths.
  int size = std::max(1, style.size);
  layout.ascent = font.ascent(size);
  layout.descent = font.descent(size);
  layout.lineStep = std::ceil(layout.ascent + layout.descent);
  std::u32string text = decodeUtf8(utf8);
  bool autoSize = style.fieldWidth <= 0;
  // Takes off the 2-pixel gutter on both sides.
  double wrapWidth = style.fieldWidth - 4;
  size_t start = 0;
  // A break at the very end leaves start equal to the size, and the extra pass adds the empty last
  // line: "a\n" gives two lines.
  while (start <= text.size()) {
    size_t end = text.find_first_of(U"\r\n", start);
    std::u32string para = text.substr(start, end == std::u32string::npos ? end : end - start);
    if (!autoSize && style.wordWrap)
      wrapParagraph(font, size, para, wrapWidth, layout.lines);
    else
      layout.lines.push_back({para, advanceOf(font, size, para, 0, para.size())});
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  for (const auto& l : layout.lines) layout.textWidth = std::max(layout.textWidth, l.width);
  // Empty text still has one empty line in the layout, but its height comes from the caller, so a
  // field can keep its height when its text is cleared.
  if (text.empty()) {
    layout.textWidth = 0;
    layout.textHeight = previousHeight;
  } else {
    // The last line adds its bare height, not a rounded step. With ascent 7.2, descent 2.1 and
    // three lines, the step is 10 and the height 2 * 10 + 9.3 = 29.3, which makes a bitmap 33
    // high.
    layout.textHeight = (static_cast<double>(layout.lines.size()) - 1) * layout.lineStep +
                        layout.ascent + layout.descent;
  }
  layout.fieldWidth = autoSize ? layout.textWidth + 4 : style.fieldWidth;
  layout.bitmapWidth = std::max(1, static_cast<int>(layout.fieldWidth));
  layout.bitmapHeight = std::max(1, static_cast<int>(layout.textHeight + 4));
  return layout;
}

namespace {

// Source-over of a colour at a coverage onto premultiplied pixels.
void blendCoverage(Rgba& dst, std::uint32_t argb, unsigned coverage) {
  // Adding 127 before dividing by 255 rounds to nearest. Alpha 128 at coverage 128 gives 64, and a
  // full red channel is then premultiplied to 64.
  unsigned a = ((argb >> 24) * coverage + 127) / 255;
  if (a == 0) return;
  unsigned r = (((argb >> 16) & 0xFF) * a + 127) / 255;
  unsigned g = (((argb >> 8) & 0xFF) * a + 127) / 255;
  unsigned b = ((argb & 0xFF) * a + 127) / 255;
  unsigned inv = 255 - a;
  unsigned dr = dst & 0xFF, dg = (dst >> 8) & 0xFF, db = (dst >> 16) & 0xFF, da = dst >> 24;
  // No clamp is needed: a premultiplied channel is at most a, and the scaled old one at most 255 -
  // a, so a sum cannot spill into the next channel.
  dr = r + (dr * inv + 127) / 255;
  dg = g + (dg * inv + 127) / 255;
  db = b + (db * inv + 127) / 255;
  da = a + (da * inv + 127) / 255;
  // Pixels keep red in the low byte, whereas the incoming colour has it in bits 16 to 23.
  dst = dr | (dg << 8) | (db << 16) | (da << 24);
}

void drawLines(const TextStyle& style, const TextLayout& layout, std::vector<Rgba>& px,
               std::uint32_t color, double dx, double dy) {
  auto& font = *style.font;
  int size = std::max(1, style.size);
  int w = layout.bitmapWidth, h = layout.bitmapHeight;
  // For an auto-sized field this is the longest line's width, so shorter lines align against that
  // line.
  double room = layout.fieldWidth - 4;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const auto& line = layout.lines[li];
    // LEFT and JUSTIFY both keep this start at the gutter.
    double x = 2 + dx;
    if (style.align == FlxTextAlign::CENTER) x += std::round((room - line.width) / 2);
    if (style.align == FlxTextAlign::RIGHT) x += std::round(room - line.width);
    double baseline = 2 + layout.ascent + static_cast<double>(li) * layout.lineStep + dy;
    for (char32_t c : line.chars) {
      const vexa::Glyph& g = font.glyph(c, size);
      // The pen keeps its fraction and is rounded per glyph, so rounding errors do not add up
      // along a line.
      int gx = static_cast<int>(std::lround(x)) + g.left;
      int gy = static_cast<int>(std::lround(baseline)) - g.top;
      for (int y = 0; y < g.height; ++y) {
        int py = gy + y;
        // Border offsets and overhanging glyphs can land outside the bitmap, so rows and columns
        // are clipped one by one.
        if (py < 0 || py >= h) continue;
        for (int xx = 0; xx < g.width; ++xx) {
          int pxx = gx + xx;
          if (pxx < 0 || pxx >= w) continue;
          unsigned cov = g.coverage[static_cast<size_t>(y) * g.width + xx];
          if (cov) blendCoverage(px[static_cast<size_t>(py) * w + pxx], color, cov);
        }
      }
      x += g.advance;
    }
  }
}

// Both buffers must have the same size. The pixels are premultiplied, so alpha scales all four
// channels alike.
void compositeLayer(std::vector<Rgba>& dst, const std::vector<Rgba>& layer, double alpha) {
  unsigned k = static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  for (size_t i = 0; i < dst.size(); ++i) {
    Rgba s = layer[i];
    if (!s) continue;
    Rgba scaled = 0;
    for (int shift = 0; shift < 32; shift += 8)
      scaled |= ((((s >> shift) & 0xFF) * k + 127) / 255) << shift;
    unsigned inv = 255 - (scaled >> 24);
    Rgba out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= std::min(255u,
                      ((scaled >> shift) & 0xFF) + ((((dst[i] >> shift) & 0xFF) * inv + 127) / 255))
             << shift;
    dst[i] = out;
  }
}

}  // namespace

std::vector<Rgba> renderText(const TextStyle& style, const TextLayout& layout) {
  std::vector<Rgba> px(static_cast<size_t>(layout.bitmapWidth) * layout.bitmapHeight, 0);
  if (style.borderStyle != FlxTextBorderStyle::NONE && (style.borderColor >> 24) != 0) {
    // The border is drawn opaque on its own layer, laid down at its alpha.
    std::vector<Rgba> layer(px.size(), 0);
    std::uint32_t opaque = style.borderColor | 0xFF000000u;
    // At least one ring is drawn, and the last always lies borderSize out. Size 2 at quality 1
    // gives rings at 1 and 2; size 3 at quality 0.5 gives a single ring at 3.
    int rings = std::max(1, static_cast<int>(style.borderSize * style.borderQuality));
    double delta = style.borderSize / rings;
    for (int k = 1; k <= rings; ++k) {
      double c = k * delta;
      switch (style.borderStyle) {
        case FlxTextBorderStyle::SHADOW:
          drawLines(style, layout, layer, opaque, c, c);
          break;
        case FlxTextBorderStyle::OUTLINE:
          for (auto [ox, oy] : {std::pair{-c, -c},
                                {-c, 0.0},
                                {-c, c},
                                {0.0, -c},
                                {0.0, c},
                                {c, -c},
                                {c, 0.0},
                                {c, c}})
            drawLines(style, layout, layer, opaque, ox, oy);
          break;
        case FlxTextBorderStyle::OUTLINE_FAST:
          for (auto [ox, oy] : {std::pair{-c, -c}, {-c, c}, {c, -c}, {c, c}})
            drawLines(style, layout, layer, opaque, ox, oy);
          break;
        case FlxTextBorderStyle::NONE:
          break;
      }
    }
    // Applying the alpha once here keeps overlapping stamps even; at half alpha, two direct stamps
    // would add up to about 0.75.
    compositeLayer(px, layer, (style.borderColor >> 24) / 255.0);
    if (style.borderStyle == FlxTextBorderStyle::SHADOW) {
      // The shadow always runs down the diagonal to borderSize, so the text moves instead to give
      // the wanted distance. With size 2 and an offset of 2 in x, the text shifts by 2 - 4 = -2
      // and the shadow ends 4 to its right; an offset of 1 leaves the text in place.
      double back = rings * delta;
      drawLines(style, layout, px, style.color, back - style.borderSize * style.shadowOffset.x,
                back - style.borderSize * style.shadowOffset.y);
      return px;
    }
  }
  drawLines(style, layout, px, style.color, 0, 0);
  return px;
}
