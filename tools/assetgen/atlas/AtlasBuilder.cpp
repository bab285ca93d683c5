#include "atlas/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace assetgen {

std::string frameName(const std::string& prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return prefix + digits;
}

void AtlasBuilder::addAnimation(const std::string& prefix, std::vector<Image> pictures,
                                int firstNumber) {
  for (size_t i = 0; i < pictures.size(); ++i)
    addFrame(frameName(prefix, firstNumber + static_cast<int>(i)), std::move(pictures[i]));
}

void AtlasBuilder::addFrame(std::string name, Image picture) {
  Rect r = trim_ ? picture.opaqueBounds() : Rect{0, 0, picture.width(), picture.height()};
  if (r.empty()) r = {0, 0, 1, 1};
  AtlasFrame f{std::move(name), {}, r, picture.width(), picture.height()};
  f.picture = (r.x == 0 && r.y == 0 && r.w == picture.width() && r.h == picture.height())
                  ? std::move(picture)
                  : picture.cropped(r);
  frames_.push_back(std::move(f));
}

namespace {

struct Piece {
  Image picture;  // trimmed
  int x = 0, y = 0;
};

}  // namespace

PackedAtlas AtlasBuilder::pack(int padding) const {
  PackedAtlas out;
  std::vector<Piece> pieces;
  std::vector<size_t> pieceOf(frames_.size());
  for (size_t i = 0; i < frames_.size(); ++i) {
    const AtlasFrame& f = frames_[i];
    AtlasRegion reg;
    reg.name = f.name;
    reg.w = f.kept.w, reg.h = f.kept.h;
    reg.frameX = -f.kept.x, reg.frameY = -f.kept.y;
    reg.frameW = f.fullW, reg.frameH = f.fullH;
    out.regions.push_back(reg);
    size_t found = pieces.size();
    for (size_t p = 0; p < pieces.size(); ++p)
      if (pieces[p].picture.samePixels(f.picture)) {
        found = p;
        break;
      }
    if (found == pieces.size()) pieces.push_back({f.picture});
    pieceOf[i] = found;
  }

  // Shelf packing, tallest pieces first; ties keep their first appearance.
  std::vector<size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return pieces[a].picture.height() > pieces[b].picture.height();
  });
  double area = 0;
  int widest = 1;
  for (auto& p : pieces) {
    area += static_cast<double>(p.picture.width() + padding) * (p.picture.height() + padding);
    widest = std::max(widest, p.picture.width() + padding);
  }
  int sheetW = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.12))));
  sheetW = (sheetW + 3) / 4 * 4;
  int x = 0, y = 0, shelf = 0;
  for (size_t idx : order) {
    Piece& p = pieces[idx];
    int w = p.picture.width() + padding, h = p.picture.height() + padding;
    if (x + w > sheetW) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    p.x = x, p.y = y;
    x += w;
    shelf = std::max(shelf, h);
  }
  int sheetH = std::max(1, y + shelf);
  out.sheet = Image(sheetW, sheetH);
  for (auto& p : pieces) out.sheet.draw(p.picture, p.x, p.y);
  for (size_t i = 0; i < out.regions.size(); ++i) {
    out.regions[i].x = pieces[pieceOf[i]].x;
    out.regions[i].y = pieces[pieceOf[i]].y;
  }
  return out;
}

std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string sparrowXml(const PackedAtlas& atlas, const std::string& imageFile) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  xml << "<TextureAtlas imagePath=\"" << xmlEscape(imageFile) << "\">\n";
  for (const AtlasRegion& r : atlas.regions) {
    xml << "\t<SubTexture name=\"" << xmlEscape(r.name) << "\" x=\"" << r.x << "\" y=\"" << r.y
        << "\" width=\"" << r.w << "\" height=\"" << r.h << "\" frameX=\"" << r.frameX
        << "\" frameY=\"" << r.frameY << "\" frameWidth=\"" << r.frameW << "\" frameHeight=\""
        << r.frameH << "\"/>\n";
  }
  xml << "</TextureAtlas>\n";
  return xml.str();
}

std::string packerText(const PackedAtlas& atlas) {
  std::ostringstream txt;
  for (size_t i = 0; i < atlas.regions.size(); ++i) {
    const AtlasRegion& r = atlas.regions[i];
    txt << r.name << " = " << r.x << " " << r.y << " " << r.w << " " << r.h;
    if (i + 1 < atlas.regions.size()) txt << "\n";
  }
  return txt.str();
}

}  // namespace assetgen
