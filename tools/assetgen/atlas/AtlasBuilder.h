#pragma once
// Packs animation frames into one sheet and describes them as a Sparrow XML
// texture atlas (frames trimmed to their opaque part, identical pictures
// stored once) or as sprite-sheet-packer text (untrimmed regions).
#include <string>
#include <vector>

#include "paint/Image.h"

namespace assetgen {

struct AtlasFrame {
  std::string name;
  Image picture;  // the kept part of the frame
  Rect kept;      // where that part lies in the logical frame
  int fullW = 0, fullH = 0;
};

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;                      // region in the sheet
  int frameX = 0, frameY = 0, frameW = 0, frameH = 0;  // Sparrow trim (frameX <= 0)
};

struct PackedAtlas {
  Image sheet;
  std::vector<AtlasRegion> regions;  // in frame order
};

struct Size {
  int w = 0, h = 0;
};

struct Spot {
  int x = 0, y = 0;
};

struct SheetLayout {
  int width = 0, height = 0;
  std::vector<Spot> at;  // each piece's top-left corner
};

// Places pieces of the given sizes, each followed by `padding` free pixels
// right and below, on the smallest sheet it finds.
SheetLayout layoutSheet(const std::vector<Size>& sizes, int padding);

class AtlasBuilder {
 public:
  // Trimmed builders keep only the opaque part of each frame as it arrives.
  explicit AtlasBuilder(bool trim = true) : trim_(trim) {}

  // Frames named prefix + four-digit number, counting from `firstNumber`.
  void addAnimation(const std::string& prefix, std::vector<Image> pictures, int firstNumber = 0);
  void addFrame(std::string name, Image picture);
  const std::vector<AtlasFrame>& frames() const { return frames_; }

  PackedAtlas pack(int padding = 2) const;

 private:
  bool trim_;
  std::vector<AtlasFrame> frames_;
};

std::string sparrowXml(const PackedAtlas& atlas, const std::string& imageFile);
// One "name = x y w h" line per frame, without trimming.
std::string packerText(const PackedAtlas& atlas);
std::string frameName(const std::string& prefix, int number);
std::string xmlEscape(const std::string& text);

}  // namespace assetgen
