/*
 * Collects animation frames, packs their pictures into one sheet and writes the text that tells
 * where each frame lies. Frames are cut to their kept part as they are added; pack() then reduces
 * them to distinct pictures, lets layoutSheet() choose a place for each, draws them and fills one
 * region per frame. Frames must all be added before pack(), which leaves the builder unchanged.
 * The two text writers read only the regions, so their output follows the order in which frames
 * were added.
 */
#include "atlas/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <sstream>

namespace assetgen {

// Pads to at least four digits: "green" and 7 give "green0007", while 12345 keeps all five digits.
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
  // A fully transparent frame has no opaque bounds. It keeps one pixel, so it still gets a region
  // and its full size.
  if (r.empty()) r = {0, 0, 1, 1};
  AtlasFrame f{std::move(name), {}, r, picture.width(), picture.height()};
  // The picture is moved when nothing was trimmed. Its full size was copied into the frame just
  // before, because a moved picture can't be relied on for it.
  f.picture = (r.x == 0 && r.y == 0 && r.w == picture.width() && r.h == picture.height())
                  ? std::move(picture)
                  : picture.cropped(r);
  frames_.push_back(std::move(f));
}

namespace {

// Sheets stay within the texture size graphics cards take.
constexpr int kMaxSide = 8192;

// One sheet width: each piece goes where its top edge lies lowest on the
// skyline (the lowest free line of every column), leftmost on ties. Only
// places that line the piece up with a step of the skyline can be lowest.
SheetLayout skylineLayout(const std::vector<Size>& sizes, const std::vector<size_t>& order,
                          int sheetW, int padding) {
  SheetLayout out;
  out.at.resize(sizes.size());
  int usedW = 1;
  // Every piece with its padding must fit in sheetW; otherwise no position is tried and bestY
  // keeps its huge start value. layoutSheet() ensures this by trying no width below the widest
  // piece.
  std::vector<int> skyline(static_cast<size_t>(sheetW), 0);
  for (size_t idx : order) {
    const int w = sizes[idx].w + padding, h = sizes[idx].h + padding;
    int bestX = 0, bestY = std::numeric_limits<int>::max();
    for (int x = 0; x + w <= sheetW; ++x) {
      const bool leftOnStep = x == 0 || skyline[x] != skyline[x - 1];
      const bool rightOnStep = x + w == sheetW || skyline[x + w] != skyline[x + w - 1];
      if (!leftOnStep && !rightOnStep) continue;
      // A piece rests on the lowest-reaching column under it, and the gaps it covers are lost.
      // With a skyline of 10 10 4 4 and a piece 2 wide and 5 high, x = 0 gives 10, x = 1 touches
      // no step and x = 2 gives 4, so it goes there and the skyline becomes 10 10 9 9.
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
      if (y < bestY) bestX = x, bestY = y;
    }
    out.at[idx] = {bestX, bestY};
    std::fill(skyline.begin() + bestX, skyline.begin() + bestX + w, bestY + h);
    out.height = std::max(out.height, bestY + h);
    usedW = std::max(usedW, bestX + w);
  }
  // Rounds up to a multiple of four, 101 to 104. Without pieces the sheet is 4 by 1, never empty.
  out.width = (usedW + 3) / 4 * 4;
  out.height = std::max(out.height, 1);
  return out;
}

// One sheet width: rows of pieces, each row as tall as its tallest piece.
SheetLayout shelfLayout(const std::vector<Size>& sizes, const std::vector<size_t>& order,
                        int sheetW, int padding) {
  SheetLayout out;
  out.at.resize(sizes.size());
  int x = 0, y = 0, shelf = 0, usedW = 1;
  for (size_t idx : order) {
    const int w = sizes[idx].w + padding, h = sizes[idx].h + padding;
    // Starts a new row. The height of the old row must be added to y before it is cleared.
    if (x + w > sheetW) x = 0, y += shelf, shelf = 0;
    out.at[idx] = {x, y};
    x += w;
    shelf = std::max(shelf, h);
    usedW = std::max(usedW, x);
  }
  out.width = (usedW + 3) / 4 * 4;
  out.height = std::max(1, y + shelf);
  return out;
}

}  // namespace

// Tries a range of sheet widths, two ways of placing and a few piece orders
// and keeps the smallest sheet: its pixels are what the game holds in
// memory.
SheetLayout layoutSheet(const std::vector<Size>& sizes, int padding) {
  double area = 0;
  int widest = 1;
  for (const Size& s : sizes) {
    area += static_cast<double>(s.w + padding) * (s.h + padding);
    widest = std::max(widest, s.w + padding);
  }
  std::vector<size_t> byHeight(sizes.size());
  std::iota(byHeight.begin(), byHeight.end(), 0);
  std::vector<size_t> byArea = byHeight, byWidth = byHeight;
  // Stable sorting keeps equal pieces in input order, so the same frames always give the same
  // sheet.
  std::stable_sort(byHeight.begin(), byHeight.end(),
                   [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });
  std::stable_sort(byArea.begin(), byArea.end(), [&](size_t a, size_t b) {
    return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h;
  });
  std::stable_sort(byWidth.begin(), byWidth.end(),
                   [&](size_t a, size_t b) { return sizes[a].w > sizes[b].w; });
  const int side = static_cast<int>(std::ceil(std::sqrt(area)));
  const int narrowest = std::max(widest, side / 2);
  // With an area of 10000 and a widest piece of 60, side is 100 and the widths run from 60 to 200.
  // The inner max keeps the bounds of clamp in order when one piece is wider than kMaxSide.
  const int broadest = std::clamp(side * 2, widest, std::max(widest, kMaxSide));
  constexpr int kWidths = 48;
  std::vector<int> widths;
  for (int i = 0; i <= kWidths; ++i)
    widths.push_back(narrowest + (broadest - narrowest) * i / kWidths);
  // A near-square sheet of rows, which the search must beat.
  widths.push_back(std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.12)))));
  SheetLayout best;
  // The flag is compared first, so a sheet within the height limit beats a taller one of fewer
  // pixels. If all are too tall, the smallest of them is still returned.
  auto cost = [](const SheetLayout& l) {
    return std::pair(l.height > kMaxSide, static_cast<double>(l.width) * l.height);
  };
  for (int w : widths) {
    w = (w + 3) / 4 * 4;
    for (const auto* order : {&byHeight, &byArea, &byWidth})
      for (auto* layout : {&skylineLayout, &shelfLayout}) {
        SheetLayout l = layout(sizes, *order, w, padding);
        // Width 0 means nothing has been kept yet, as a finished layout is at least 4 wide. On
        // equal cost the earlier try stays.
        if (best.width == 0 || cost(l) < cost(best)) best = std::move(l);
      }
  }
  return best;
}

PackedAtlas AtlasBuilder::pack(int padding) const {
  PackedAtlas out;
  std::vector<Image> pieces;  // trimmed, each distinct picture once
  std::vector<size_t> pieceOf(frames_.size());
  for (size_t i = 0; i < frames_.size(); ++i) {
    const AtlasFrame& f = frames_[i];
    AtlasRegion reg;
    reg.name = f.name;
    reg.w = f.kept.w, reg.h = f.kept.h;
    // Sparrow offsets are negative: a part kept from x = 12 on gets frameX -12.
    reg.frameX = -f.kept.x, reg.frameY = -f.kept.y;
    reg.frameW = f.fullW, reg.frameH = f.fullH;
    out.regions.push_back(reg);
    size_t found = pieces.size();
    // Compares only the kept pixels, so one picture at two offsets is stored once while each frame
    // keeps its own trim values.
    for (size_t p = 0; p < pieces.size(); ++p)
      if (pieces[p].samePixels(f.picture)) {
        found = p;
        break;
      }
    if (found == pieces.size()) pieces.push_back(f.picture);
    pieceOf[i] = found;
  }

  std::vector<Size> sizes;
  for (const Image& p : pieces) sizes.push_back({p.width(), p.height()});
  const SheetLayout layout = layoutSheet(sizes, padding);
  out.sheet = Image(layout.width, layout.height);
  for (size_t p = 0; p < pieces.size(); ++p)
    out.sheet.draw(pieces[p], layout.at[p].x, layout.at[p].y);
  // Positions are known only once all pieces are laid out, hence this second pass. Frames that
  // share a piece get the same x and y.
  for (size_t i = 0; i < out.regions.size(); ++i) {
    out.regions[i].x = layout.at[pieceOf[i]].x;
    out.regions[i].y = layout.at[pieceOf[i]].y;
  }
  return out;
}

// Works character by character on the input, so the ampersands it inserts are not escaped again.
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

// The trim values are not written, so the frames should come from a builder with trimming off. The
// last line gets no line break, which would read as an extra empty entry.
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
