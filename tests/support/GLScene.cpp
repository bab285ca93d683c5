#include "GLScene.h"

#include <cstdlib>

#include "core/FlxG.h"
#include "render/GLRenderer.h"

namespace testing_support {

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

GLScene::GLScene(int w, int h, FlxGame::StateFactory initialState) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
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
  app->root()->removeChild(game);
  game.reset();
  app.reset();
}

std::vector<std::uint32_t> GLScene::frame(int& w, int& h) {
  app->frame(1000.0 / 60);
  const auto& px = window->renderer().capturedFrame(w, h);
  std::vector<std::uint32_t> out(px.size());
  for (size_t i = 0; i < px.size(); ++i) out[i] = vexa::render::unpremultiply(px[i] | 0xFF000000u);
  return out;
}

}  // namespace testing_support
