/*
 * Tests what the graphics cache reports when art cannot be used, and when it lets go of pixels.
 * The failure tests build a small asset tree, ask repeatedly for the same bad id and count
 * matching lines in the harness's traces. The last test switches screens in a GL scene and watches
 * the textures directly, because holding the graphics themselves would change which ones are
 * released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "AssetTree.h"
#include "GLScene.h"
#include "GraphicsTestSupport.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "harness/Harness.h"
#include "render/Image.h"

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
  // Three ways to be unreadable: no picture data at all, no bytes, and a real PNG cut short. Forty
  // bytes keep the 8-byte signature and the 25-byte IHDR chunk but break off inside the chunk
  // after it.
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
      // The traces pile up over both rounds, so the expected count equals the round: twenty
      // requests add one line in round 1, and after the reset twenty more add the second.
      EXPECT_EQ(reported, round) << c.id;
    }
    // A new start reports them anew.
    FlxG::bitmap.reset();
  }
  // A readable picture from the same folder still loads, so the failures above come from the files
  // and not from the asset set-up.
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
  // The picture is valid in both cases, so the failure comes from the description: one is absent,
  // the other stops in the middle of a tag.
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

// A screen that asks the cache for some pictures in its create.
struct AskingScreen : FlxState {
  std::vector<std::string> ids;
  explicit AskingScreen(std::vector<std::string> asked) : ids(std::move(asked)) {}
  void create() override {
    // The returned graphic is dropped at once; having been asked for by the current screen is what
    // must keep its pixels.
    for (const auto& id : ids) FlxG::bitmap.add(id);
  }
};

TEST(BitmapFrontEnd, ArtOfScreensLeftBehindGivesBackItsCopiesUntilAskedForAgain) {
  graphics_test::AssetDir dir;
  // For a 6 x 5 picture x * 40 + y is at most 5 * 40 + 4 = 204, so it fits the blue byte and
  // differs for every pixel; a misplaced pixel would show in the comparison with the file.
  const auto colour = [](int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x * 40 + y);
  };
  std::vector<std::string> ids;
  for (const char* name : {"left.png", "kept.png", "held.png", "asked.png", "ahead.png"})
    ids.push_back(graphics_test::writePng(dir / name, 6, 5, colour));
  // The cache entries have to outlive the screen switches below, where only their pixel copies are
  // to go.
  FlxGraphic::defaultPersist = true;
  testing_support::GLScene scene(16, 16, [&](FlxState& s) {
    for (size_t i = 0; i < 4; ++i) s.add(std::make_shared<FlxSprite>(0, 0, ids[i]));
    // Loaded ahead for a later screen, never drawn here.
    FlxG::bitmap.add(ids[4]);
  });
  int w = 0, h = 0;
  // This frame uploads the pictures of the sprites; without it there would be no uploaded copy to
  // give back later.
  scene.frame(w, h);
  // Kept until the test ends. This is the only difference between "held" and "left": both were
  // shown by the old screen, and the next screen asks for neither.
  auto held = FlxG::bitmap.add(ids[2]);
  // Their pictures, looked at without holding the graphics.
  std::vector<vexa::render::TexturePtr> textures;
  for (const auto& id : ids) textures.push_back(FlxG::bitmap.add(id)->texture());
  ASSERT_TRUE(textures[0]->uploaded());

  // The next screen shows "kept" again and asks for "asked"; "held" is
  // still held by someone; "left" was the old screen's alone.
  FlxG::switchState(std::make_shared<AskingScreen>(std::vector{ids[1], ids[3]}));
  scene.frame(w, h);
  // Both the decoded pixels and the uploaded copy go, while the texture object stays for later
  // requests.
  EXPECT_TRUE(textures[0]->pixelsSetAside());
  EXPECT_FALSE(textures[0]->uploaded());
  for (size_t i : {1, 2, 3, 4}) EXPECT_FALSE(textures[i]->pixelsSetAside()) << ids[i];
  EXPECT_FALSE(textures[4]->pixels().empty()) << "what was loaded ahead stays decoded";

  // Asked for again, it comes back as its file has it, from the same entry.
  FlxG::switchState(std::make_shared<AskingScreen>(std::vector{ids[0]}));
  scene.frame(w, h);
  EXPECT_FALSE(textures[0]->pixelsSetAside());
  // The expected pixels are read straight from disk, past the cache, so a stale or partial restore
  // cannot match them.
  EXPECT_EQ(textures[0]->pixels(), vexa::render::loadImageFile(dir / "left.png")->pixels);
  EXPECT_EQ(FlxG::bitmap.add(ids[0])->texture(), textures[0]);
  EXPECT_TRUE(textures[1]->pixelsSetAside()) << "no longer shown nor asked for";
}

}  // namespace
