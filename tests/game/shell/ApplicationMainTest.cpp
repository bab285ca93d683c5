/*
 * Follows start-up from a configuration to the first Main. An optional JSON object yields window
 * attributes and a root path, the root path yields the places of the library manifests, and
 * prepare joins these steps by preloading the libraries and starting Main once they are done.
 * ManifestResources and Assets keep their results in statics, so a later init replaces the lists
 * an earlier one left. Loading goes on after prepare returns, which is why that test settles the
 * harness before it looks for Main.
 */
#include <gtest/gtest.h>

#include "AssetTree.h"
#include "app/Application.h"
#include "app/Stage.h"
#include "display/Font.h"
#include "harness/Harness.h"
#include "shell/ApplicationMain.h"

using Json = nlohmann::ordered_json;
using testing_support::AssetTree;

namespace {

// Without a configuration every attribute has a default, and frame rate, position and context type
// stay unset. The cases below each start from these defaults, so a key changes just its own
// attribute.
TEST(ApplicationMainTest, WindowAndContextAttributesFromAConfiguration) {
  const WindowAttributes plain = ApplicationMain::windowAttributes(std::nullopt);
  EXPECT_EQ(plain.width, 1280);
  EXPECT_EQ(plain.height, 720);
  EXPECT_EQ(plain.title, "Zolmer Brume Zimbop' Vexa");
  EXPECT_TRUE(plain.resizable);
  EXPECT_FALSE(plain.fullscreen || plain.borderless || plain.hidden || plain.allowHighDPI ||
               plain.alwaysOnTop || plain.maximized || plain.minimized);
  EXPECT_FALSE(plain.frameRate || plain.x || plain.y);
  EXPECT_EQ(plain.context.antialiasing, 0);
  EXPECT_EQ(plain.context.background, 0u);
  EXPECT_EQ(plain.context.colorDepth, 32);
  EXPECT_TRUE(plain.context.depth && plain.context.hardware && plain.context.stencil);
  EXPECT_FALSE(plain.context.vsync);
  EXPECT_FALSE(plain.context.type);

  struct Case {
    const char* config;
    std::function<bool(const WindowAttributes&)> holds;
  };
  // Background is given at the top level yet lands in the context, just as vsync does. Unknown
  // keys are passed over, and a value of the wrong JSON type keeps the default: "wide" leaves the
  // width at 1280, and the number 1 does not switch vsync on.
  const Case cases[] = {
      {R"({"width": 800})", [](auto& a) { return a.width == 800 && a.height == 720; }},
      {R"({"vsync": true})", [](auto& a) { return a.context.vsync; }},
      {R"({"context": {"stencil": false, "antialiasing": 4}})",
       [](auto& a) { return !a.context.stencil && a.context.antialiasing == 4; }},
      {R"({"fullscreen": true, "x": 5, "y": 6})",
       [](auto& a) { return a.fullscreen && a.x == 5 && a.y == 6; }},
      {R"({"title": "T", "frameRate": 30, "background": 255})",
       [](auto& a) { return a.title == "T" && a.frameRate == 30 && a.context.background == 255u; }},
      {R"({"colour": 3, "rootPath": "x/"})",
       [&](auto& a) { return a.width == plain.width && a.context.colorDepth == 32; }},
      {R"({"width": "wide", "vsync": 1})",
       [](auto& a) { return a.width == 1280 && !a.context.vsync; }},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(c.holds(ApplicationMain::windowAttributes(Json::parse(c.config)))) << c.config;
}

// Calls init twice, first with no configuration and no library present, then with a root path and
// one library installed. The order of the names is compared too, not just their presence.
TEST(ApplicationMainTest, ManifestPathsAndPreloadOrder) {
  AssetTree tree;
  tree.file("assets/shared/images/x.png");
  Harness h;
  ManifestResources::init(std::nullopt);
  EXPECT_EQ(ManifestResources::rootPath, "./");
  const std::vector<std::string> names = {"songs", "shared",   "tutorial", "week1",
                                          "week2", "week3",    "week4",    "week5",
                                          "week6", "dialogue", "default"};
  EXPECT_EQ(ManifestResources::preloadLibraryNames, names);
  EXPECT_TRUE(ManifestResources::preloadLibraries.empty());
  for (const auto& name : names)
    EXPECT_EQ(Assets::libraryPath(name), "./manifest/" + name + ".json");

  // A library already there is queued as itself, the others by name.
  tree.install({"shared"});
  ManifestResources::init(Json::parse(R"({"rootPath": "data"})"));
  EXPECT_EQ(ManifestResources::rootPath, "data");
  // The root path is put in front as it stands, with no separator added: "data" gives
  // "datamanifest/week3.json", while the default "./" brings its own slash.
  EXPECT_EQ(Assets::libraryPath("week3"), "datamanifest/week3.json");
  ASSERT_EQ(ManifestResources::preloadLibraries.size(), 1u);
  // The very library object that is registered has to be queued, not a second one of the same
  // name.
  EXPECT_EQ(ManifestResources::preloadLibraries[0], Assets::getLibrary("shared"));
  auto rest = names;
  // Index 1 is "shared", which has moved to the list of loaded libraries. The other names keep
  // their order.
  rest.erase(rest.begin() + 1);
  EXPECT_EQ(ManifestResources::preloadLibraryNames, rest);
}

// No asset tree is built here, so the fonts have to come from the registry itself under their
// asset paths.
TEST(ApplicationMainTest, FontsAreThereWithoutTheAssetTree) {
  Harness h;
  ManifestResources::init(std::nullopt);
  for (const char* font : {"zimbop.otf", "hyeon.ttf", "monkey.ttf", "neuropolitical rg.ttf",
                           "pixel.otf", "vcr.ttf", "nokiafc22.ttf", "monsterrat.ttf"})
    EXPECT_TRUE(vexa::FontRegistry::instance().has(std::string("assets/fonts/") + font)) << font;
}

TEST(ApplicationMainTest, PreparePreloadsThenStartsMainWithItsEvents) {
  for (bool fullscreen : {false, true}) {
    AssetTree tree;
    tree.file("assets/shared/images/x.png").file("assets/data/a.txt");
    Harness::Options options;
    options.assetRoot = tree.root();
    Harness h(options);
    // Manifests exist for two of the eleven names. The others cannot be loaded, and the trace
    // about week6 below shows that such a failure is reported without holding up Main.
    tree.writeManifests({"shared", "default"});
    // Set before the listeners are added, so the list records just the events that come from
    // prepare and the start of Main.
    h.app().window().setFullscreen(fullscreen);
    std::vector<std::string> events;
    h.app().stage().resized.push_back([&] { events.push_back("resize"); });
    h.app().stage().fullScreenChanged.push_back(
        [&](bool on) { events.push_back(on ? "fullScreen" : "window"); });
    ApplicationMain::prepare(h.app(), std::nullopt);
    EXPECT_EQ(h.app().meta, ApplicationMain::metadata);
    EXPECT_FALSE(Main::current());  // the libraries come first
    // Gives the preload time to finish, and stops the test if Main never appears, since the checks
    // after it describe the finished start.
    ASSERT_TRUE(h.settle([] { return Main::current() != nullptr; }, 2000));
    EXPECT_TRUE(Assets::hasLibrary("shared") && Assets::hasLibrary("default"));
    EXPECT_TRUE(h.traced("Could not preload the library week6"));
    // A resize is announced in both modes. In full screen the mode change follows it, and in a
    // window there is no second event.
    EXPECT_EQ(events, fullscreen ? (std::vector<std::string>{"resize", "fullScreen"})
                                 : std::vector<std::string>{"resize"});
  }
}

}  // namespace
