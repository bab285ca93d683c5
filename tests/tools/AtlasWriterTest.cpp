// The atlas writer: trimming, shared regions for identical pictures, names,
// escaping, and the packer text's layout.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "atlas/AtlasBuilder.h"
#include "paint/Canvas.h"

namespace {

using namespace assetgen;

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
  b.addFrame("other0000", dot(20, 10, 5, 2).flippedX());
  b.addFrame("empty0000", Image(8, 8));
  PackedAtlas p = b.pack();
  EXPECT_EQ(p.regions[0].x, p.regions[1].x);
  EXPECT_EQ(p.regions[0].y, p.regions[1].y);
  EXPECT_NE(p.regions[1].frameX, p.regions[0].frameX);
  EXPECT_EQ(p.regions[3].w, 1);  // an empty frame still gets a region
  for (const AtlasRegion& r : p.regions) {
    EXPECT_LE(r.x + r.w, p.sheet.width());
    EXPECT_LE(r.y + r.h, p.sheet.height());
  }
}

TEST(AtlasWriter, SparrowXmlEscapesNamesAndKeepsFrameOrder) {
  AtlasBuilder b;
  b.addAnimation("\" bold", {dot(6, 6, 1, 1)});
  b.addAnimation("& <x>", {dot(6, 6, 1, 1), dot(6, 6, 2, 2)});
  std::string xml = sparrowXml(b.pack(), "a.png");
  pugi::xml_document doc;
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
