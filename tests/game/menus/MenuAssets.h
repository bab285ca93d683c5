#pragma once
// The asset tree of the menu tests, written once per test program: a
// sprite-font atlas whose glyphs have sizes of their own (glyphSize), the
// title scene's images and prompt atlas, the intro text, the menu sounds
// and music, the week titles and portraits, the icon grid, and a few songs
// with charts and previews (kSongs).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetTree.h"
#include "harness/Harness.h"

namespace menu_test {

struct GlyphSize {
  int width;
  int height;
};

// The size of every frame under a prefix of the test "alphabet" atlas
// ("A bold", "q lowercase", "Q capital", "7", "period", ...).
GlyphSize glyphSize(const std::string& prefix);

// A song of the tree: the title, its tempo, which difficulties have a chart
// and whether it has a preview track (of a length of its own).
struct SongFiles {
  std::string title;
  double bpm;
  std::vector<int> difficulties;
  bool preview;
  double previewSeconds;
};
extern const std::vector<SongFiles> kSongs;
// The frame sizes of a main-menu item: plain and highlighted.
struct MenuItemSize {
  std::string name;
  GlyphSize basic;
  GlyphSize white;
};
extern const std::vector<MenuItemSize> kMenuItemSizes;
// The prefixes of the credits highlight atlas, by contributor index.
extern const std::vector<std::string> kContributors;
// The frame size of each prefix of the week menu's control atlas.
extern const std::map<std::string, GlyphSize> kCampaignSizes;
constexpr int kBannerWidth = 350;
constexpr int kBannerHeight = 100;
// The menu sounds, each of a length of its own so a test can tell which
// one played.
extern const std::map<std::string, double> kSoundSeconds;

// Sizes of the plain images.
constexpr int kLogoWidth = 350;
constexpr int kLogoHeight = 120;
constexpr int kPromptWidth = 550;
constexpr int kPromptHeight = 80;
constexpr int kLayerWidth = 400;
constexpr int kLayerHeight = 200;

// The names of the sounds of FlxG::sound.list that still exist, told
// apart by their lengths.
std::vector<std::string> liveSounds();
// How many of those are the named sound.
int liveSoundCount(const std::string& name);

// The shared tree (written at first use, removed at exit).
testing_support::AssetTree& tree();
// Replaces the intro text file.
void setIntroText(const std::string& text);

// A headless game over the tree, with its libraries loaded, player 1's
// controls set up and the save slot holding the given data (the key binds
// and these defaults: flashing lights on, a cap of 120).
class MenuScene {
 public:
  explicit MenuScene(nlohmann::ordered_json save = nlohmann::ordered_json::object(),
                     Harness::Options options = {});
  ~MenuScene();
  Harness harness;
};

// A fixture that opens its scene when a test asks; `h` is the scene's harness.
class MenuTest : public ::testing::Test {
 protected:
  // Closes the scene that is open, then opens one over this save data.
  void openScene(nlohmann::ordered_json save = nlohmann::ordered_json::object()) {
    scene.reset();
    scene = std::make_unique<MenuScene>(std::move(save));
    h = &scene->harness;
  }

  std::unique_ptr<MenuScene> scene;
  Harness* h = nullptr;
};

}  // namespace menu_test
