#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "AssetTree.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "harness/Harness.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BitmapFrontEnd, AMissingOrUnreadablePictureIsReportedOncePerIdWithItsReason) {
  Harness h;
  testing_support::AssetTree tree;
  tree.png("assets/images/whole.png", 8, 8);
  const std::string whole = readFile(tree.root() / "assets/images/whole.png");
  tree.file("assets/images/words.png", "these are words, not a picture")
      .file("assets/images/empty.png", "")
      .file("assets/images/cut.png", whole.substr(0, 40));
  tree.install({"default"});

  struct Case {
    std::string id;
    std::string line;  // the start of the one line that reports it
  };
  const std::string folder = (tree.root() / "assets/images/").string();
  const Case cases[] = {
      {"assets/images/absent.png",
       "There is no BitmapData asset with an ID of \"assets/images/absent.png\""},
      {"assets/images/words.png", "The picture \"" + folder + "words.png\" cannot be read: "},
      {"assets/images/empty.png",
       "The picture \"" + folder + "empty.png\" cannot be read: the file is empty"},
      {"assets/images/cut.png", "The picture \"" + folder + "cut.png\" cannot be read: "},
  };
  for (int round = 1; round <= 2; ++round) {
    // Every letter of a text asks for the same picture.
    for (const auto& c : cases)
      for (int i = 0; i < 20; ++i) EXPECT_FALSE(FlxG::bitmap.add(c.id)) << c.id;
    for (const auto& c : cases) {
      int reported = 0;
      for (const auto& line : h.traces()) {
        if (line.find(c.line) == std::string::npos) continue;
        ++reported;
        // The decoder's reason follows.
        if (c.line.ends_with(": ")) {
          EXPECT_GT(line.size(), line.find(c.line) + c.line.size()) << line;
        }
      }
      EXPECT_EQ(reported, round) << c.id;
    }
    // A new start reports them anew.
    FlxG::bitmap.reset();
  }
  EXPECT_TRUE(FlxG::bitmap.add("assets/images/whole.png"));
}

TEST(BitmapFrontEnd, AnAtlasThatCannotBeUsedIsReportedOncePerDescription) {
  Harness h;
  testing_support::AssetTree tree;
  tree.png("assets/images/letters.png", 8, 8)
      .file("assets/images/broken.xml", "<TextureAtlas><SubTexture name=\"a\" x=\"0\"");
  tree.install({"default"});
  struct Case {
    std::string description;
    std::string line;
  };
  const Case cases[] = {
      {"assets/images/absent.xml",
       "Could not load the Sparrow description \"assets/images/absent.xml\""},
      {"assets/images/broken.xml", "Bad Sparrow atlas for \"assets/images/letters.png\": "},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 20; ++i)
      EXPECT_FALSE(
          FlxAtlasFrames::fromSparrow(std::string("assets/images/letters.png"), c.description));
    EXPECT_EQ(std::count_if(h.traces().begin(), h.traces().end(),
                            [&](const std::string& l) { return l.find(c.line) != l.npos; }),
              1)
        << c.description;
  }
}

}  // namespace
