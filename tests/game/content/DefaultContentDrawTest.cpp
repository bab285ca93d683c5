// The default content drawn by the real renderer: the title scene and the
// first stage with its three singers and the HUD pieces all put pixels of
// their art on the screen (not empty rectangles), read back from GL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GLScene.h"
#include "assets/Assets.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "shell/Paths.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;

std::shared_ptr<FlxSprite> layer(FlxState& s, double x, double y, const std::string& key,
                                 double sf = 1, double size = 1) {
  auto sp = std::make_shared<FlxSprite>(x, y);
  sp->loadGraphic(Paths::image(key));
  sp->scrollFactor.set(sf, sf);
  if (size != 1) {
    sp->setGraphicSize(static_cast<int>(sp->width * size));
    sp->updateHitbox();
  }
  sp->antialiasing = true;
  s.add(sp);
  return sp;
}

// Distinct colours in a band of the frame: art shows many, a blank or a
// flat rectangle one or two.
size_t coloursIn(const std::vector<std::uint32_t>& px, int w, int x0, int y0, int x1, int y1) {
  std::vector<std::uint32_t> seen;
  for (int y = y0; y < y1; y += 3)
    for (int x = x0; x < x1; x += 3) {
      std::uint32_t c = rgb(px, w, x, y) & 0xF0F0F0;
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  return seen.size();
}

// Set VEXA_DUMP_SCENES to a folder to look at what the test drew.
void dump(const std::vector<std::uint32_t>& px, int w, int h, const std::string& name) {
  const char* dir = std::getenv("VEXA_DUMP_SCENES");
  if (!dir) return;
  std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
  out << "P6\n" << w << " " << h << "\n255\n";
  for (std::uint32_t c : px) {
    char rgbBytes[3] = {static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                        static_cast<char>(c & 0xFF)};
    out.write(rgbBytes, 3);
  }
}

struct DefaultTree {
  DefaultTree() {
    Assets::setRoot(std::nullopt);
    for (const char* lib : {"shared", "week6"})
      Assets::setLibraryPath(lib, std::string("manifest/") + lib + ".json");
    Assets::loadLibraryNow("shared");
    Assets::loadLibraryNow("week6");
  }
};

TEST(DefaultContentDraw, TitleSceneShowsCityLogoAndPrompt) {
  DefaultTree tree;
  GLScene scene(1280, 720, [](FlxState& s) {
    for (auto [key, k] : {std::pair{"menuAssets/SkyBG", 0.8},
                          {"menuAssets/buildings", 0.9},
                          {"menuAssets/lights0", 0.9},
                          {"menuAssets/lights1", 0.9},
                          {"menuAssets/Walls", 1.0}}) {
      auto sp = std::make_shared<FlxSprite>(-130, -90);
      sp->loadGraphic(Paths::image(key));
      sp->scale.set(k, k);
      sp->antialiasing = true;
      s.add(sp);
    }
    auto logo = std::make_shared<FlxSprite>(500, 100);
    logo->loadGraphic(Paths::image("VEXAlogo"));
    logo->setGraphicSize(700);
    logo->updateHitbox();
    logo->antialiasing = true;
    s.add(logo);
    auto prompt = std::make_shared<FlxSprite>(300, 540);
    prompt->setFrames(Paths::getSparrowAtlas("titleEnter"));
    prompt->animation.addByPrefix("idle", "Press Enter to Begin", 24);
    prompt->animation.play("idle");
    prompt->updateHitbox();
    prompt->setGraphicSize(1100);
    prompt->antialiasing = true;
    s.add(prompt);
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  dump(px, w, h, "title");
  EXPECT_GT(coloursIn(px, w, 0, 0, 1280, 300), 20u);      // sky and skyline
  EXPECT_GT(coloursIn(px, w, 600, 150, 1150, 450), 12u);  // the logo
  EXPECT_GT(coloursIn(px, w, 200, 560, 1080, 660), 8u);   // the prompt
}

TEST(DefaultContentDraw, StageShowsSingersAndHud) {
  DefaultTree tree;
  // A play always has a week level set, through which "shared" is searched.
  Paths::setCurrentLevel("week1");
  PlayState::curStage = "stage";
  GLScene scene(1280, 720, [](FlxState& s) {
    FlxG::camera->setZoom(0.9);
    layer(s, -500, -200, "backwall", 0.9);
    layer(s, -650, 600, "stage", 0.9, 1.1);
    auto gf = std::make_shared<Character>(400, 130, "gf");
    gf->scrollFactor.set(0.95, 0.95);
    s.add(gf);
    s.add(std::make_shared<Character>(200, 80, "dad"));
    s.add(std::make_shared<Character>(1000, 450, "bf", true));
    layer(s, -550, 450, "front_lights");
    layer(s, -500, -300, "lights", 1.3, 0.9);
    FlxG::camera->focusOn({640 + 150, 360 + 100});
    auto bar = std::make_shared<FlxSprite>(0, 648);
    bar->loadGraphic(Paths::image("healthBar"));
    bar->scrollFactor.set(0, 0);
    bar->x = (1280 - bar->width) / 2;
    s.add(bar);
    for (int lane = 0; lane < 4; ++lane) {
      auto note = std::make_shared<Note>(0, lane);
      note->x += 690;
      note->y = 200 + lane * 20;
      note->scrollFactor.set(0, 0);
      s.add(note);
    }
    auto icon = std::make_shared<HealthIcon>("dad");
    icon->setPosition(500, 580);
    s.add(icon);
  });
  int w = 0, h = 0;
  auto px = scene.frame(w, h);
  dump(px, w, h, "stage");
  EXPECT_GT(coloursIn(px, w, 0, 0, 1280, 720), 60u);
  EXPECT_GT(coloursIn(px, w, 680, 190, 1160, 330), 8u);  // the four notes
  EXPECT_GT(coloursIn(px, w, 500, 580, 650, 720), 8u);   // the icon
  Paths::currentLevel.reset();
}

}  // namespace
