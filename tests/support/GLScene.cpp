/*
 * Sets up the whole application around a real GL window, with a hand-moved clock and a silent
 * sound device, and reads frames back as pixels. The constructor installs global state (clock,
 * sound system, FlxG settings), and the destructor takes the clock and sound system out again.
 */
#include "GLScene.h"

#include <cstdlib>

#include "core/FlxG.h"
#include "render/GLRenderer.h"
#include "sound/SoundDevice.h"
#include "sound/SoundSystem.h"

namespace testing_support {

// Wraps the build function in a state whose create runs it, then hands over to the other
// constructor. The function is copied, so it may outlive the caller's.
GLScene::GLScene(int w, int h, std::function<void(FlxState&)> build)
    : GLScene(w, h, [build] {
        struct Built : FlxState {
          std::function<void(FlxState&)> fn;
          void create() override { fn(*this); }
        };
        auto s = std::make_shared<Built>();
        s->fn = build;
        return s;
      }) {}

GLScene::GLScene(int w, int h, FlxGame::StateFactory initialState)
    : clock(std::make_shared<vexa::ManualClock>()) {
  // SDL reads this variable when its video part starts, so it must be set before the window is
  // made.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  vexa::setClock(clock);
  FlxG::sound.setSystem(std::make_shared<vexa::audio::SoundSystem>(
      [](const std::shared_ptr<vexa::audio::Mixer>& mixer) {
        return std::make_unique<vexa::audio::NullSoundDevice>(mixer);
      }));
  app = std::make_unique<Application>(false);
  WindowAttributes a;
  a.width = w;
  a.height = h;
  a.title = "graphics test";
  app->createWindow(a);
  window = dynamic_cast<SdlGlWindow*>(&app->window());
  window->renderer().captureFrames = true;
  game = std::make_shared<FlxGame>(w, h, std::move(initialState));
  app->root()->addChild(game);
  FlxG::fixedTimestep = false;
  // Parallel tests share one virtual display, so focus comes and goes.
  FlxG::autoPause = false;
}

GLScene::~GLScene() {
  // The game leaves the root while the application still exists; sound and clock go last because
  // both use them.
  app->root()->removeChild(game);
  game.reset();
  app.reset();
  FlxG::sound.setSystem(nullptr);
  vexa::setClock(nullptr);
}

std::vector<std::uint32_t> GLScene::frame(int& w, int& h) {
  clock->advance(1.0 / 60);
  app->frame(1000.0 / 60);
  const auto& px = window->renderer().capturedFrame(w, h);
  std::vector<std::uint32_t> out(px.size());
  // Alpha is forced to 255 first, so unpremultiplying leaves the colours as they are: 0x00336699
  // becomes 0xFF336699.
  for (size_t i = 0; i < px.size(); ++i) out[i] = vexa::render::unpremultiply(px[i] | 0xFF000000u);
  return out;
}

}  // namespace testing_support
