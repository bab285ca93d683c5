// Every stage of the game's content drawn by the real renderer, the HUD
// hidden and time stopped. At chosen points a layer must be what is seen
// in front of another: hiding the front layer changes the point, and with
// the front layer shown, hiding the one behind does not.
// Set VEXA_DUMP_SCENES to a folder to look at the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GLScene.h"
#include "GameFolderCopy.h"
#include "PngFile.h"
#include "StageFixture.h"
#include "assets/Assets.h"
#include "characters/Boyfriend.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;

struct InFront {
  const char* front;
  const char* back;
  int x, y;
};

struct Shot {
  const char* song;
  int week;
  std::vector<InFront> order;
};

void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.song;
}

void dump(const std::vector<std::uint32_t>& px, int w, int h, const std::string& name) {
  const char* dir = std::getenv("VEXA_DUMP_SCENES");
  if (!dir) return;
  testing_support::writePng(std::string(dir) + "/" + name + ".png", w, h, [&](int x, int y) {
    return px[static_cast<size_t>(y) * w + x] | 0xFF000000u;
  });
}

struct Frozen {
  Frozen() { FlxG::timeScale = 0; }
  ~Frozen() { FlxG::timeScale = 1; }
};

class StageScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(StageScreenshot, DrawsItsLayersInOrder) {
  const Shot& shot = GetParam();
  // The song's own chart, for its singers and where the camera looks first.
  const std::string folder = vexa::toLowerCase(shot.song);
  // The play writes the song's offset file into a copy, not the build.
  testing_support::GameFolderCopy game;
  Assets::setRoot(game.path());
  stage_test::loadWeekLibraries(shot.week);
  stage_test::preparePlay(Song::loadFromJson(folder, folder), shot.week);
  GLScene scene(1280, 720, [] { return std::make_shared<PlayState>(); });
  int w = 0, h = 0;
  scene.frame(w, h);
  auto& play = dynamic_cast<PlayState&>(*FlxG::state);
  // Without its half-second fade in.
  FlxTween::cancelTweensOf(FlxG::camera);
  FlxG::camera->alpha = 1;
  play.camHUD->visible = false;
  FlxG::camera->target.reset();
  Frozen frozen;
  const auto seen = scene.frame(w, h);
  ASSERT_EQ(w, 1280);
  dump(seen, w, h, std::string("stage-") + PlayState::curStage + "-" + shot.song);

  auto layer = [&](const std::string& label) -> std::shared_ptr<FlxBasic> {
    for (const auto& [name, member] : stage_test::scenery(play))
      if (name == label) return member;
    ADD_FAILURE() << "no layer " << label;
    return nullptr;
  };
  for (const InFront& check : shot.order) {
    SCOPED_TRACE(std::string(check.front) + " over " + check.back);
    auto front = layer(check.front);
    auto back = layer(check.back);
    if (!front || !back) continue;
    const auto all = rgb(seen, w, check.x, check.y);
    front->visible = false;
    const auto withoutFront = rgb(scene.frame(w, h), w, check.x, check.y);
    back->visible = false;
    const auto withoutBoth = rgb(scene.frame(w, h), w, check.x, check.y);
    front->visible = true;
    const auto withoutBack = rgb(scene.frame(w, h), w, check.x, check.y);
    back->visible = true;
    EXPECT_NE(withoutFront, all) << "the front layer shows there";
    EXPECT_NE(withoutBoth, withoutFront) << "the back layer shows there when uncovered";
    EXPECT_EQ(withoutBack, all) << "the front layer covers the back one";
  }

  // Where the camera goes on the player's turns, to look at.
  const auto player = PlayState::boyfriend->getMidpoint();
  FlxPoint look{player.x - 200, player.y - 100};
  if (PlayState::curStage == "limo") look.x = player.x - 300;
  if (PlayState::curStage == "mall" || PlayState::curStage == "illusion-two")
    look.y = player.y - 200;
  if (PlayState::curStage.starts_with("school")) look = {player.x - 200, player.y - 200};
  FlxG::camera->focusOn(look);
  dump(scene.frame(w, h), w, h,
       std::string("stage-") + PlayState::curStage + "-" + shot.song + "-player");
}

// The points avoid the singers, whose art moves more often than the scenery.
INSTANTIATE_TEST_SUITE_P(
    AllStages, StageScreenshot,
    ::testing::Values(Shot{"Faceoff",
                           1,
                           {{"stage", "backwall", 20, 580},
                            {"stuff_1", "stage", 110, 580},
                            {"stuff_1", "front_lights", 110, 580}}},
                      Shot{"South",
                           2,
                           {{"neonsigns", "buildings", 920, 230},
                            {"scaffolding", "neonsigns", 470, 300},
                            {"EerieSpeakersB", "buildings", 20, 20}}},
                      Shot{"Illusion",
                           2,
                           {{"floorevil", "buildingsevil", 20, 510},
                            {"XO_TV_R", "buildingsevil", 1100, 160},
                            {"MOUTH", "floorevil", 740, 650}}},
                      Shot{"Metro",
                           3,
                           {{"metro/metrobuildings", "metro/sky", 20, 20},
                            {"metro/roads", "metro/metrobuildings", 20, 300},
                            {"metro/alleyway", "metro/roads", 920, 370}}},
                      Shot{"High", 4, {{"planeshit/limoDrive", "planeshit/limoSunset", 560, 440}}},
                      Shot{"Cider",
                           5,
                           {{"newyears/buildings", "newyears/sky", 20, 20},
                            {"newyears/mainstage", "newyears/buildings", 740, 20},
                            {"newyears/CrowdRight", "newyears/mainstage", 830, 300},
                            {"newyears/CrowdLeft", "newyears/CrowdRight", 560, 300}}},
                      Shot{"Hallucination",
                           5,
                           {{"newyears/Scary-buildings", "newyears/skycorrupted", 110, 20},
                            {"newyears/mainstagecorruption", "newyears/Scary-buildings", 920, 20},
                            {"newyears/maintablescorruption", "newyears/mainstagecorruption", 200,
                             370}}},
                      Shot{"Idol",
                           6,
                           {{"retro/retroSchool", "retro/retroSky", 830, 160},
                            {"retro/retroTreesBack", "retro/retroSchool", 110, 370},
                            {"retro/retroTrees", "retro/retroSchool", 560, 20},
                            {"retro/bgFreaks", "retro/retroTreesBack", 20, 370}}},
                      // Its scenery is one layer: the opponent stands in front of it.
                      Shot{"Brambles", 6, {{"dad", "retro/animatedEvilSchool", 290, 370}}}),
    [](const auto& info) { return std::string(info.param.song); });

}  // namespace
