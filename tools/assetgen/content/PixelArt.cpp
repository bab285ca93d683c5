/*
 * Paints the wraith as smooth shapes on a Canvas, and works directly on the pixels of an Image for
 * block lettering and outlines. Lettering looks each character up in one constant table of 5 by 5
 * bitmaps, and the width function repeats the same spacing arithmetic, so the two must change
 * together. The outline is computed from whatever the image holds when it is called, so it belongs
 * after the sprite is drawn; later additions get no edge.
 */
#include "content/PixelArt.h"

#include <cctype>
#include <cmath>
#include <map>

namespace assetgen {

void drawWraith(Canvas& c, Vec2 o, float s, float sway, float reach, float rise, bool mouthOpen) {
  Color robe = Color::hex(0x3B2A5C), robeDark = Color::hex(0x22173A), glow = Color::hex(0xFF4A6E);
  // Offsets and radii below are in fortieths of the size. At a size of 80, k is 2 and the hood's
  // radii of 9 and 10 become 18 and 20 pixels.
  float k = s / 40.0f;
  // The head shifts with reach and rise while the hem stays tied to `o`, so the robe stretches
  // between them. Subtracting rise moves up, since y grows downwards.
  Vec2 head{o.x + reach * 3 * k, o.y - 14 * k - rise * 3 * k};
  // Rags: a ragged bell shape below the hood.
  std::vector<Vec2> rags{{head.x - 9 * k, head.y + 4 * k}, {head.x + 9 * k, head.y + 4 * k}};
  // The hem runs from right to left because the two shoulder points were added left to right; the
  // other order would make the polygon cross itself. Odd points sit 6 units higher than even ones
  // and sway the opposite way, which gives the ragged flutter.
  for (int i = 0; i <= 6; ++i) {
    float x = o.x + 14 * k - i * (28 * k / 6) + sway * 2 * k * ((i % 2) ? 1 : -1);
    float y = o.y + 18 * k + ((i % 2) ? -4 * k : 2 * k);
    rags.push_back({x, y});
  }
  c.fill(Shape::polygon(rags), Paint::vertical(head.y, robe, o.y + 18 * k, robeDark));
  // Arms as tattered sleeves.
  for (int side : {-1, 1}) {
    // Both hands follow rise, and the one on the side of the reach gets extra lift. With rise 1
    // and reach 0.5, the right hand lifts 8 + 3 = 11 units and ends 3 units below the head's
    // centre. At reach 0 the extra is zero for both.
    float lift = rise * 8 * k + (side == (reach > 0 ? 1 : -1) ? std::fabs(reach) * 6 * k : 0);
    Vec2 a{head.x + side * 7 * k, head.y + 8 * k},
        b{head.x + side * 15 * k, head.y + 14 * k - lift};
    c.fill(Shape::capsule(a, b, 3 * k, 2 * k), robe);
    c.fill(Shape::circle(b, 2.2f * k), Color::hex(0xC8C0E0));
  }
  // Hood and the dark face inside it.
  c.fill(Shape::ellipse(head, 9 * k, 10 * k), robe);
  c.fill(Shape::ellipse({head.x, head.y + 1 * k}, 6 * k, 7 * k), Color::hex(0x0E0A16));
  for (int side : {-1, 1})
    c.fill(Shape::ellipse({head.x + side * 2.5f * k, head.y}, 1.4f * k, 1.8f * k), glow);
  if (mouthOpen)
    c.fill(Shape::ellipse({head.x, head.y + 4.5f * k}, 2.0f * k, 1.6f * k), glow.darker(0.3f));
}

namespace {
// Each string holds 25 characters, five rows of five from the top down, and drawPixelWord reads
// them without checking the length. The map is built on the first call and shared afterwards.
const std::map<char, const char*>& glyphs() {
  static const std::map<char, const char*> g = {
      {'A', "0111010001111111000110001"}, {'B', "1111010001111101000111110"},
      {'C', "0111110000100001000001111"}, {'D', "1111010001100011000111110"},
      {'E', "1111110000111101000011111"}, {'F', "1111110000111101000010000"},
      {'G', "0111110000100111000101111"}, {'H', "1000110001111111000110001"},
      {'I', "1111100100001000010011111"}, {'K', "1000110010111001001010001"},
      {'L', "1000010000100001000011111"}, {'M', "1000111011101011000110001"},
      {'N', "1000111001101011001110001"}, {'O', "0111010001100011000101110"},
      {'P', "1111010001111101000010000"}, {'R', "1111010001111101001010001"},
      {'S', "0111110000011100000111110"}, {'T', "1111100100001000010000100"},
      {'U', "1000110001100011000101110"}, {'W', "1000110001101011101110001"},
      {'Y', "1000101010001000010000100"}, {'X', "1000101010001000101010001"},
      {'!', "0010000100001000000000100"}, {'?', "0111000001001100000000100"},
      {'0', "0111010011101011100101110"}, {'1', "0010001100001000010001110"},
      {'2', "1111000001011101000011111"}, {'3', "1111000001011100000111110"},
      {'4', "1001010010111110001000010"}, {'5', "1111110000111100000111110"},
      {'6', "0111010000111101000101110"}, {'7', "1111100010001000100001000"},
      {'8', "0111010001011101000101110"}, {'9', "0111010001011110000101110"},
  };
  return g;
}
}  // namespace

int pixelWordWidth(const std::string& word, int scale) {
  // Each character advances 6 * scale, five columns and a gap, and the gap after the last one is
  // taken off. Two characters at scale 2 give 2 * 6 * 2 - 2 = 22.
  return static_cast<int>(word.size()) * 6 * scale - scale;
}

void drawPixelWord(Image& img, const std::string& word, int x, int y, const Color& color,
                   int scale) {
  for (size_t i = 0; i < word.size(); ++i) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(word[i]))));
    // A character without a glyph, such as a space, still takes up its cell, since positions come
    // from the index `i`.
    if (it == glyphs().end()) continue;
    const char* bits = it->second;
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 5; ++col)
        if (bits[r * 5 + col] == '1')
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
              img.blend(x + static_cast<int>(i) * 6 * scale + col * scale + dx, y + r * scale + dy,
                        color, 1);
  }
}

void pixelOutline(Image& img, const Color& c) {
  // Edges go into a second image. Painted into `img`, they would count as opaque neighbours for
  // the pixels scanned next, and the outline would spread.
  Image out(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (img.at(x, y).a > 0.5f) continue;
      bool edge = false;
      // Diagonal neighbours are left out, so the outline steps round corners without filling them.
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int sx = x + dx, sy = y + dy;
        if (sx >= 0 && sy >= 0 && sx < img.width() && sy < img.height() && img.at(sx, sy).a > 0.5f)
          edge = true;
      }
      if (edge) out.blend(x, y, c, 1);
    }
  // The sprite goes on top of the outline, so its faint edge pixels blend over the dark colour.
  out.draw(img, 0, 0);
  img = std::move(out);
}

}  // namespace assetgen
