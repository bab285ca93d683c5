// One gameplay-like frame: 300 animated atlas sprites over 10 textures, 20
// texts and 2 cameras, updated and submitted to the headless renderer. The
// CPU time per frame is the measure; the counters give the draw calls the
// frame needs and the texture changes in its submission order.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "harness/Harness.h"
#include "render/Image.h"

namespace {

// Lays frames out eight to a row in 64-pixel cells, so 16 frames fill two rows, exactly the 512 x
// 128 pictures written below. Adding 1000 and dropping the first digit pads the number: frame 7
// becomes "note007". Each 60-pixel region stands for a 64-pixel frame with a 2-pixel margin.
std::string atlasXml(int frames) {
  std::string xml = "<TextureAtlas>";
  for (int i = 0; i < frames; ++i)
    xml += "<SubTexture name=\"note" + std::to_string(1000 + i).substr(1) + "\" x=\"" +
           std::to_string((i % 8) * 64) + "\" y=\"" + std::to_string((i / 8) * 64) +
           "\" width=\"60\" height=\"60\" frameX=\"-2\" frameY=\"-2\" frameWidth=\"64\" "
           "frameHeight=\"64\"/>";
  return xml + "</TextureAtlas>";
}

struct GameplayFrame : FlxState {
  std::vector<std::shared_ptr<FlxText>> texts;
  int frame = 0;
  void create() override {
    auto hud = std::make_shared<FlxCamera>();
    hud->bgColor = 0;
    FlxG::cameras.add(hud, false);
    // The fixed seed repeats the same random sequence each run, which keeps timings comparable.
    std::mt19937 rng(7);
    for (int t = 0; t < 10; ++t) {
      std::string image = "atlas" + std::to_string(t) + ".png";
      auto atlas = FlxAtlasFrames::fromSparrow(image, atlasXml(16));
      for (int i = 0; i < 30; ++i) {
        auto s = std::make_shared<FlxSprite>(rng() % 1200, rng() % 650);
        s->setFrames(atlas);
        s->animation.addByPrefix("idle", "note", 24, true);
        // Staggered start frames keep the 30 sprites of an atlas from all showing the same
        // picture.
        s->animation.play("idle", true, false, i % 16);
        // The cast truncates 44.8 to 44 pixels.
        s->setGraphicSize(static_cast<int>(64 * 0.7));
        s->updateHitbox();
        s->antialiasing = true;
        // The last two atlases go to the HUD, so 60 sprites draw there and 240 stay on the default
        // camera.
        if (t >= 8) s->setCameras({hud});
        add(s);
      }
    }
    for (int i = 0; i < 20; ++i) {
      auto text = std::make_shared<FlxText>(10, 10 + i * 30, 0, "Score: 0");
      text->setFormat("assets/fonts/vcr.ttf", 16, 0xFFFFFFFF, std::nullopt,
                      FlxTextBorderStyle::OUTLINE, 0xFF000000);
      text->scrollFactor.set(0, 0);
      text->setCameras({hud});
      texts.push_back(text);
      add(text);
    }
  }
  void update(double elapsed) override {
    FlxState::update(elapsed);
    // Notes scroll up and come back from the bottom.
    for (auto& m : members)
      if (auto s = std::dynamic_pointer_cast<FlxSprite>(m);
          s && !std::dynamic_pointer_cast<FlxText>(m))
        s->y = s->y < -64 ? 720 : s->y - 1;
    // One text changes per frame, as the score line does on hits.
    ++frame;
    // The counter has already advanced, so the first update changes texts[1] and frame 20 wraps to
    // texts[0]. The list must not be empty, or the remainder divides by zero.
    texts[frame % texts.size()]->setText("Score: " + std::to_string(frame));
  }
};

void BM_GameplayFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "vexa-graphics-bench";
  std::filesystem::create_directories(dir);
  // The pictures must be on disk before the state starts, because create() asks for them by these
  // names.
  for (int t = 0; t < 10; ++t) {
    vexa::render::Image img{512, 128, {}};
    // Each picture gets its own opaque grey: the largest factor, 9, gives 0xBDBDBD, so no channel
    // carries into the next.
    img.pixels.assign(512 * 128, vexa::render::premultiply(0xFF000000u | (t * 0x151515u)));
    vexa::render::savePng(dir / ("atlas" + std::to_string(t) + ".png"), img);
  }
  {
    // This inner scope destroys the harness before its asset folder is deleted.
    Harness::Options options;
    options.assetRoot = dir;
    Harness h(options);
    h.renderer().recordQuadsEnabled = false;
    h.start<GameplayFrame>();
    // Two untimed frames keep first-frame work out of the measurement.
    h.step(2);
    for (auto _ : state) h.step();
    const auto& stats = h.renderer().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["cameras"] = stats.cameraPasses;
    state.counters["textureChanges"] = h.lastFrame().textureChanges;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
