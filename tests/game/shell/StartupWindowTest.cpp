#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "AssetTree.h"
#include "app/Application.h"
#include "app/SdlGlWindow.h"
#include "core/FlxG.h"
#include "menus/TitleState.h"
#include "render/GLRenderer.h"
#include "shell/ApplicationMain.h"
#include "shell/Init.h"

using testing_support::AssetTree;

namespace {

// What the game showed in its real window on the way to the title screen.
struct Seen {
  std::uint32_t initCentre = 0;
  bool initSeen = false;
  int titlePixels = 0;
  bool titleSeen = false;
  int width = 0;
  int height = 0;
  std::string title;
};

std::uint32_t rgbAt(const std::vector<vexa::render::Rgba>& px, int w, int x, int y) {
  return vexa::render::unpremultiply(px[static_cast<size_t>(y) * w + x]) & 0xFFFFFF;
}

TEST(StartupWindowTest, TheRealWindowGoesThroughTheStartUpScreenToTheTitle) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  AssetTree tree;
  tree.png("assets/shared/images/backwall.png", 1280, 720, 0xFF203040);
  tree.writeManifests({"shared"});
  testing_support::TempDir saves{"vexa-window-saves"};
  FlxSave::setStorageRoot(saves.path());

  Seen seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Looks at every frame (posted anew each time) and ends the loop at the title.
  std::function<void()> watch = [&] {
    auto* window = dynamic_cast<SdlGlWindow*>(&Application::current->window());
    window->renderer().captureFrames = true;
    int w = 0, h = 0;
    const auto& px = window->renderer().capturedFrame(w, h);
    const bool drawn = !px.empty();
    if (drawn && dynamic_cast<Init*>(FlxG::state.get()) && !seen.initSeen) {
      seen.initSeen = true;
      seen.initCentre = rgbAt(px, w, w / 2, h / 2);
    }
    if (drawn && dynamic_cast<TitleState*>(FlxG::state.get()) && !seen.titleSeen) {
      seen.titleSeen = true;
      for (int x = 0; x < w; ++x)
        if (rgbAt(px, w, x, h / 2) != 0) ++seen.titlePixels;
    }
    if (seen.titleSeen) {
      seen.width = window->width();
      seen.height = window->height();
      seen.title = window->title();
      Application::current->quit(0);
    } else if (std::chrono::steady_clock::now() > deadline) {
      Application::current->quit(1);
    } else {
      FlxG::runOnMain(watch);
    }
  };
  FlxG::runOnMain(watch);
  const int code = ApplicationMain::create();
  FlxSave::setStorageRoot(std::nullopt);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen.width, 1280);
  EXPECT_EQ(seen.height, 720);
  EXPECT_EQ(seen.title, "Zolmer Brume Zimbop' Vexa");
  EXPECT_TRUE(seen.initSeen);
  EXPECT_EQ(seen.initCentre, 0x203040u);
  EXPECT_TRUE(seen.titleSeen);
  // The title screen opens black: its scene is built one second later.
  EXPECT_EQ(seen.titlePixels, 0);
}

}  // namespace
