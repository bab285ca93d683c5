// The atlas writer: trimming, shared regions for identical pictures, names,
// escaping, and the packer text's layout.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "atlas/AtlasBuilder.h"
#include "paint/Canvas.h"

namespace {

using namespace assetgen;

// A blank w x h picture with a white block, 4 wide and 3 high, whose top left pixel is (x, y).
Image dot(int w, int h, int x, int y) {
  Image img(w, h);
  for (int yy = y; yy < y + 3; ++yy)
    for (int xx = x; xx < x + 4; ++xx) img.blend(xx, yy, colors::white, 1);
  return img;
}

TEST(AtlasWriter, TrimsFramesAndRecordsWhereTheyLay) {
  AtlasBuilder b;
  b.addFrame("a0000", dot(20, 10, 5, 2));
  PackedAtlas p = b.pack();
  ASSERT_EQ(p.regions.size(), 1u);
  const AtlasRegion& r = p.regions[0];
  EXPECT_EQ(r.w, 4);
  EXPECT_EQ(r.h, 3);
  EXPECT_EQ(r.frameX, -5);  // drawn at minus frameX inside the 20 x 10 frame
  EXPECT_EQ(r.frameY, -2);
  EXPECT_EQ(r.frameW, 20);
  EXPECT_EQ(r.frameH, 10);
}

TEST(AtlasWriter, IdenticalPicturesShareOneRegion) {
  AtlasBuilder b;
  b.addFrame("same0000", dot(20, 10, 5, 2));
  b.addFrame("same0001", dot(20, 10, 9, 4));  // the same picture elsewhere in its frame
  // Mirrored in a frame 20 wide, the block covers x 11 to 14 instead of 5 to 8.
  b.addFrame("other0000", dot(20, 10, 5, 2).flippedX());
  b.addFrame("empty0000", Image(8, 8));
  PackedAtlas p = b.pack();
  EXPECT_EQ(p.regions[0].x, p.regions[1].x);
  EXPECT_EQ(p.regions[0].y, p.regions[1].y);
  // Sharing sheet pixels must not merge the offsets: the block lay at x 5 in one frame and at x 9
  // in the other, and each has to be drawn back in its own place.
  EXPECT_NE(p.regions[1].frameX, p.regions[0].frameX);
  EXPECT_EQ(p.regions[3].w, 1);  // an empty frame still gets a region
  for (const AtlasRegion& r : p.regions) {
    EXPECT_LE(r.x + r.w, p.sheet.width());
    EXPECT_LE(r.y + r.h, p.sheet.height());
  }
}

// A frame of the given size whose every pixel differs from every other
// frame's, opaque up to its edges so that nothing is trimmed.
Image numbered(int w, int h, int n) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.blend(x, y, Color{(n % 7) / 7.0f, (x % 16) / 16.0f, (y % 16) / 16.0f, 1}, 1);
  // The tint repeats every seven frames, so the corner pixel carries n itself. Among the sixty
  // poses, frames 0 and 42 have the same size and tint; without this corner they would be
  // identical and could share a region, which the overlap check would report.
  img.blend(0, 0, Color{n / 255.0f, 0, 0, 1}, 1);
  return img;
}

// True when the boxes come closer than `padding` on both axes. With padding 2, a box at x 0 that
// is 10 wide leaves x 12 as the first free column, since 12 < 0 + 10 + 2 is false.
bool overlap(const AtlasRegion& a, const AtlasRegion& b, int padding) {
  return a.x < b.x + b.w + padding && b.x < a.x + a.w + padding && a.y < b.y + b.h + padding &&
         b.y < a.y + a.h + padding;
}

struct FrameSet {
  const char* what;
  std::vector<std::pair<int, int>> sizes;
  double minFill;  // of the sheet by the frames' pixels
};

// Goes round the cycle until there are `count` sizes: 12 out of three sizes uses each four times.
// The cycle must not be empty, as the index is taken modulo its size.
std::vector<std::pair<int, int>> repeated(int count, std::vector<std::pair<int, int>> cycle) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < count; ++i) out.push_back(cycle[i % cycle.size()]);
  return out;
}

TEST(AtlasWriter, PacksEveryFrameApartAndOnASheetLittleBiggerThanTheFrames) {
  const FrameSet sets[] = {
      {"one frame", {{40, 30}}, 0.8},
      {"a dozen tall frames", repeated(12, {{70, 90}, {64, 96}, {72, 88}}), 0.85},
      {"a character's mixed poses",
       repeated(60, {{25, 37}, {24, 38}, {30, 26}, {41, 24}, {22, 40}, {35, 33}}), 0.85},
      {"one wide banner among small frames", {{300, 20}, {20, 20}, {18, 22}, {22, 18}}, 0.5},
  };
  const int padding = 2;
  for (const FrameSet& set : sets) {
    SCOPED_TRACE(set.what);
    AtlasBuilder b;
    double pixels = 0;
    for (size_t i = 0; i < set.sizes.size(); ++i) {
      auto [w, h] = set.sizes[i];
      b.addFrame(frameName("f", static_cast<int>(i)), numbered(w, h, static_cast<int>(i)));
      // Padding counts as used area, so the fill measures only what is wasted beyond the gaps. The
      // single 40 x 30 frame counts as 42 x 32 = 1344 pixels, and a fill of 0.8 then allows a
      // sheet of at most 1680.
      pixels += static_cast<double>(w + padding) * (h + padding);
    }
    PackedAtlas p = b.pack(padding);
    ASSERT_EQ(p.regions.size(), set.sizes.size());
    for (size_t i = 0; i < p.regions.size(); ++i) {
      const AtlasRegion& r = p.regions[i];
      ASSERT_LE(r.x + r.w, p.sheet.width());
      ASSERT_LE(r.y + r.h, p.sheet.height());
      // Region i has to hold the picture of frame i, so the packer may place frames in any order
      // but must report them in the order they were added.
      EXPECT_TRUE(p.sheet.cropped({r.x, r.y, r.w, r.h}).samePixels(b.frames()[i].picture)) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(r, p.regions[j], padding)) << i << j;
    }
    EXPECT_GE(pixels / (static_cast<double>(p.sheet.width()) * p.sheet.height()), set.minFill);
    EXPECT_EQ(p.sheet.width() % 4, 0);
  }
}

TEST(AtlasWriter, SparrowXmlEscapesNamesAndKeepsFrameOrder) {
  AtlasBuilder b;
  b.addAnimation("\" bold", {dot(6, 6, 1, 1)});
  // Both pictures trim to the same block, yet each frame must keep an entry and a name of its own.
  b.addAnimation("& <x>", {dot(6, 6, 1, 1), dot(6, 6, 2, 2)});
  std::string xml = sparrowXml(b.pack(), "a.png");
  pugi::xml_document doc;
  // Parsing undoes the escaping, so the names can be compared below in their plain form.
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  std::vector<std::string> names;
  for (auto n : doc.child("TextureAtlas").children("SubTexture"))
    names.push_back(n.attribute("name").value());
  EXPECT_EQ(names, (std::vector<std::string>{"\" bold0000", "& <x>0000", "& <x>0001"}));
  EXPECT_STREQ(doc.child("TextureAtlas").attribute("imagePath").value(), "a.png");
}

TEST(AtlasWriter, PackerTextHasOneLinePerFrameAndNoBlankLine) {
  AtlasBuilder b(false);
  b.addFrame("up_00", dot(10, 10, 0, 0));
  b.addFrame("up_01", dot(10, 10, 5, 5));
  std::string txt = packerText(b.pack());
  // Two frames give two lines with one break between them and none after the last.
  EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 1);
  EXPECT_NE(txt.back(), '\n');
  EXPECT_EQ(txt.substr(0, txt.find('\n')).substr(0, 8), "up_00 = ");
  // Untrimmed: every region is the whole frame.
  EXPECT_NE(txt.find(" 10 10"), std::string::npos);
}

TEST(AtlasWriter, FrameNamesCountWithFourDigits) {
  EXPECT_EQ(frameName("GF Dancing Beat", 30), "GF Dancing Beat0030");
  EXPECT_EQ(frameName("x", 0), "x0000");
}

}  // namespace
