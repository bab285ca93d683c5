#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "AssetTree.h"
#include "app/Application.h"
#include "app/SdlGlWindow.h"
#include "core/FlxG.h"
#include "menus/TitleState.h"
#include "render/GLRenderer.h"
#include "shell/ApplicationMain.h"
#include "shell/Init.h"
#include "sound/SoundSystem.h"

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

// Runs the game in its real window, its start-up screen showing a still
// image; `frame` looks at every frame and returns true to close the game.
// The exit code, or 1 when 20 seconds pass first.
int runTheGame(const std::filesystem::path& saves, const std::function<bool()>& frame) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  AssetTree tree;
  tree.png("assets/shared/images/backwall.png", 1280, 720, 0xFF203040);
  tree.writeManifests({"shared"});
  FlxSave::setStorageRoot(saves);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Posted anew each frame.
  std::function<void()> watch = [&] {
    if (frame())
      Application::current->quit(0);
    else if (std::chrono::steady_clock::now() > deadline)
      Application::current->quit(1);
    else
      FlxG::runOnMain(watch);
  };
  FlxG::runOnMain(watch);
  const int code = ApplicationMain::create();
  FlxSave::setStorageRoot(std::nullopt);
  return code;
}

TEST(StartupWindowTest, TheRealWindowGoesThroughTheStartUpScreenToTheTitle) {
  testing_support::TempDir saves{"vexa-window-saves"};
  Seen seen;
  // Ends the run at the title.
  const int code = runTheGame(saves.path(), [&] {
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
    if (!seen.titleSeen) return false;
    seen.width = window->width();
    seen.height = window->height();
    seen.title = window->title();
    return true;
  });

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

// The game closed on its start-up screen (its worker still caching) and on
// the title (music playing): the real sound device, run by SDL's file
// driver so that an audio thread runs here too, is closed when the run
// ends, not at static teardown where the thread would read freed state.
TEST(StartupWindowTest, ClosingTheGameStopsItsSoundDeviceAndWritesTheSaveSlot) {
  testing_support::TempDir saves{"vexa-exit-saves"};
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (saves.path() / "sound.raw").c_str(), 1);
  for (bool atTitle : {false, true}) {
    // Machinery of its own for each run (the last run's end closed its device).
    FlxG::sound.resetToDefaults();
    std::shared_ptr<vexa::audio::SoundSystem> sound;
    std::string deviceAtTitle;
    const int code = runTheGame(saves.path(), [&] {
      if (!atTitle) return dynamic_cast<Init*>(FlxG::state.get()) != nullptr;
      if (!dynamic_cast<TitleState*>(FlxG::state.get())) return false;
      sound = FlxG::sound.systemPtr();
      deviceAtTitle = sound->device().name();
      return true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(FlxG::state);
    if (atTitle) {
      ASSERT_TRUE(sound);
      EXPECT_EQ(deviceAtTitle, "SDL disk");
      EXPECT_EQ(sound->device().name(), "null");
      EXPECT_TRUE(std::filesystem::exists(saves.path() / "vexa" / "save.json"));
    }
  }
  FlxG::sound.resetToDefaults();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
