// The sprite-font atlas "alphabet" of the menu text: bold letters (white
// with a heavy outline), the normal face's capitals and lower case, digits
// and punctuation, each a two-frame animation that wobbles a little.
#include <cmath>
#include <string>

#include "content/FontFiles.h"
#include "content/Modules.h"
#include "core/Builders.h"
#include "paint/Canvas.h"
#include "paint/Text.h"

namespace assetgen {

namespace {

constexpr int kBoldSize = 64;    // pixel size of the bold face
constexpr int kBoldHeight = 74;  // every bold glyph's frame height
constexpr int kBoldBaseline = 60;
constexpr int kNormalSize = 46;
constexpr int kNormalHeight = 66;  // every normal glyph's frame height (descenders included)
constexpr int kNormalBaseline = 50;

struct Face {
  const char* font;
  int size, height, baseline, outline;
  Color fillTop, fillBottom, line;
};

const Face kBold{
    kDisplayFont,         kBoldSize,           kBoldHeight, kBoldBaseline, 6, Color::hex(0xFFFFFF),
    Color::hex(0xD8E4FF), Color::hex(0x14101E)};
const Face kNormal{kBodyFont, kNormalSize,          kNormalHeight,        kNormalBaseline,
                   3,         Color::hex(0x2B2342), Color::hex(0x14101E), Color::hex(0xFFFFFF)};

// One glyph on its face's common baseline; the second frame leans a hair.
// The menu text sets each letter at the right edge of the one before, so a
// frame is as wide as its ink and outline: the letters sit close.
Image glyph(char c, const Face& face, int frame) {
  TextRenderer tr(face.font);
  GlyphPicture g = tr.glyph(c, face.size, Paint(colors::white));
  int pad = face.outline + 1;
  int width = g.image.empty() ? face.size / 3 : g.image.width() + 2 * pad + 1;
  Image img(width, face.height);
  if (!g.image.empty()) {
    Image col(g.image.width(), g.image.height());
    for (int y = 0; y < col.height(); ++y)
      for (int x = 0; x < col.width(); ++x) {
        float t = static_cast<float>(y) / std::max(1, col.height());
        col.blend(x, y, face.fillTop.mix(face.fillBottom, t), g.image.at(x, y).a);
      }
    int gx = pad, gy = face.baseline - g.top;
    if (frame == 1) {
      img.drawScaled(col, gx + 0.6f, gy - 0.8f, col.width() * 1.02f, col.height() * 1.02f, false);
    } else {
      img.draw(col, gx, gy);
    }
    img.outline(face.line, face.outline);
  }
  return img;
}

std::string boldName(char c) {
  return std::string(1, c) + " bold";
}

}  // namespace

void addAlphabetAssets(std::vector<AssetSpec>& out) {
  std::vector<AnimSpec> anims;
  // The first frame is empty, so that a glyph the atlas lacks shows nothing.
  anims.push_back({"blank", 1, [](int) { return Image(2, kBoldHeight); }});
  auto add = [&](std::string prefix, char c, const Face& face) {
    anims.push_back({std::move(prefix), 2, [c, face](int f) { return glyph(c, face, f); }});
  };
  for (char c = 'A'; c <= 'Z'; ++c) add(boldName(c), c, kBold);
  for (char c = 'a'; c <= 'z'; ++c) add(std::string(1, c) + " lowercase", c, kNormal);
  for (char c = 'A'; c <= 'Z'; ++c) add(std::string(1, c) + " capital", c, kNormal);
  // Digits and symbols: a normal-face name and a bold name for the typed
  // bold text. Where one name begins the other ("1" and "1 bold") both show
  // the same picture, since the shorter prefix also gathers the bold frames.
  for (char c = '0'; c <= '9'; ++c) {
    add(std::string(1, c), c, kBold);
    add(boldName(c), c, kBold);
  }
  const std::string shared = "#$%&()+-\"@^_";
  for (char c : shared) {
    add(std::string(1, c), c, kBold);
    add(boldName(c), c, kBold);
  }
  struct Named {
    const char* name;
    char c;
  };
  for (Named n : {Named{"period", '.'}, Named{"apostraphie", '\''}, Named{"question mark", '?'},
                  Named{"exclamation point", '!'}, Named{"space", ' '}})
    add(n.name, n.c, kBold);
  for (char c : std::string("|~*:;<=>[].,'!? ")) add(boldName(c), c, kBold);
  out.push_back(sparrowAsset("default", "images/alphabet", std::move(anims), 4));
}

}  // namespace assetgen
