// Feeds arbitrary atlas text to the atlas readers, sets the frames on a
// sprite and draws them headless. The first byte picks the format: odd for
// Sparrow XML, even for the sprite-sheet-packer text (the seeds start with
// "S" and "P"). Every quad drawn must have finite corners and texture
// coordinates.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/FlxG.h"
#include "core/FlxState.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "harness/Harness.h"

namespace fs = std::filesystem;

namespace {

// Drawing every frame of a long atlas adds nothing once a few are drawn.
constexpr int kMostFramesDrawn = 32;

// A folder of its own for the atlas file and the save slots, removed at
// exit (a plain array: nothing to destroy before the removal runs).
fs::path folder() {
  static char name[] = "/tmp/vexa-atlas-fuzz-XXXXXX";
  static const bool made = [] {
    if (!mkdtemp(name)) __builtin_trap();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(name, ec);
    });
    return true;
  }();
  (void)made;
  return name;
}

// One headless game for the whole run. It is never destroyed: the run ends
// in exit(), and a game torn down there would outlive statics it uses.
Harness& harness() {
  static Harness* game = [] {
    Harness::Options options;
    options.width = 320;
    options.height = 240;
    options.assetRoot = folder();
    options.saveRoot = folder();
    auto* made = new Harness(options);
    made->start<FlxState>();
    made->step();
    return made;
  }();
  return *game;
}

bool finite(const vexa::render::RecordedQuad& q) {
  bool ok = std::isfinite(q.srcX) && std::isfinite(q.srcY) && std::isfinite(q.srcWidth) &&
            std::isfinite(q.srcHeight);
  for (int k = 0; k < 4; ++k)
    ok = ok && std::isfinite(q.cornerX[k]) && std::isfinite(q.cornerY[k]) &&
         std::isfinite(q.cornerU[k]) && std::isfinite(q.cornerV[k]);
  return ok;
}

void drawAndCheck(Harness& game, const std::string& key) {
  game.step();
  for (const auto& q : game.lastFrame().quadsOf(key))
    if (!finite(q)) __builtin_trap();
}

// The frame name with its trailing digits taken off ("idle0003" -> "idle").
std::string prefixOf(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  return name.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Harness& game = harness();
  const bool sparrow = (data[0] & 1) != 0;
  const std::string id = sparrow ? "atlas.xml" : "atlas.txt";
  std::ofstream(folder() / id, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

  // A fresh image each time: the parsed atlas is kept on its image.
  FlxG::bitmap.reset();
  FlxGraphicPtr image = FlxG::bitmap.create(64, 48, 0xFFFFFFFF);
  auto atlas = sparrow ? FlxAtlasFrames::fromSparrow(image, id)
                       : FlxAtlasFrames::fromSpriteSheetPacker(image, id);
  if (atlas) {
    auto sprite = std::make_shared<FlxSprite>(10, 10);
    sprite->setFrames(atlas);
    sprite->updateHitbox();
    FlxG::state->add(sprite);
    const int shown = std::min(atlas->numFrames(), kMostFramesDrawn);
    for (int i = 0; i < shown; ++i) {
      sprite->animation.setFrameIndex(i);
      // Every other frame mirrored and cut to the top-left quarter of its box.
      sprite->flipX = i % 2 == 1;
      if (i % 2 == 1)
        sprite->clipRect = FlxRect(0, 0, sprite->frameWidth / 2.0, sprite->frameHeight / 2.0);
      else
        sprite->clipRect.reset();
      drawAndCheck(game, image->texture()->key());
    }
    if (shown > 0) {
      sprite->animation.addByPrefix("fuzz", prefixOf(atlas->frames.front().name), 24);
      sprite->animation.play("fuzz");
      for (int i = 0; i < 3; ++i) drawAndCheck(game, image->texture()->key());
    }
    FlxG::state->remove(sprite, true);
  }
  game.clearTraces();
  return 0;
}
