#pragma once
// A real window and GL context for drawing tests: under Xvfb when a display
// is there, otherwise SDL's offscreen driver. The screen is built by the
// given function in its create, or is the one the factory makes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/SdlGlWindow.h"
#include "base/Clock.h"
#include "core/FlxGame.h"
#include "core/FlxState.h"

namespace testing_support {

// Time stands still between frames: each frame moves the clock by 1/60 s
// and sound plays on the null device that follows it, so music-driven
// screens behave the same however slowly the machine draws.
struct GLScene {
  std::shared_ptr<vexa::ManualClock> clock;
  std::unique_ptr<Application> app;
  std::shared_ptr<FlxGame> game;
  SdlGlWindow* window = nullptr;

  GLScene(int w, int h, std::function<void(FlxState&)> build);
  GLScene(int w, int h, FlxGame::StateFactory initialState);
  ~GLScene();
  GLScene(const GLScene&) = delete;
  GLScene& operator=(const GLScene&) = delete;

  // Runs a frame and reads it back (0xAARRGGBB, top row first).
  std::vector<std::uint32_t> frame(int& w, int& h);
};

// The 0xRRGGBB of pixel (x, y) of a frame `w` pixels wide.
inline std::uint32_t rgb(const std::vector<std::uint32_t>& px, int w, int x, int y) {
  return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
}

}  // namespace testing_support
