// The title screen and the free-play list drawn from the built asset tree
// through the real GL renderer. The frames are also written as PNG files
// under <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include "MenuDrawSupport.h"
#include "core/FlxG.h"
#include "menus/FreeplayState.h"
#include "menus/TitleState.h"

namespace {

using menu_draw::litShare;
using menu_draw::OnBuiltAssets;
using menu_draw::Pixels;
using menu_draw::run;
using menu_draw::save;
using testing_support::GLScene;
using testing_support::rgb;

TEST(MenuScreensDraw, TitleScreenShowsTheIntroThenTheCity) {
  OnBuiltAssets assets;
  TitleState::initialized = false;
  GLScene scene(1280, 720, [](FlxState&) { FlxG::switchState(std::make_shared<TitleState>()); });
  auto title = [] { return std::dynamic_pointer_cast<TitleState>(FlxG::state); };
  run(
      scene, [&] { return title() && title()->credGroup; }, 200);
  ASSERT_TRUE(title() && title()->credGroup);

  // The seven names come on the second beat of the music.
  run(
      scene, [&] { return title()->textGroup->length() >= 7; }, 400);
  ASSERT_EQ(title()->textGroup->length(), 7);
  int w = 0, h = 0;
  Pixels intro = scene.frame(w, h);
  save(intro, w, h, "title-intro.png");
  // Text rows on black, nothing of the city showing through.
  EXPECT_GT(litShare(intro, w, 400, 200, 880, 260), 0.05);
  EXPECT_EQ(litShare(intro, w, 0, 650, 1280, 720), 0);

  title()->skipIntro();
  run(
      scene, [] { return false; }, 45);  // past the white flash
  Pixels city = scene.frame(w, h);
  save(city, w, h, "title.png");
  EXPECT_GT(litShare(city, w, 0, 0, 1280, 720), 0.9);
  // The logo stands where it was put, not on white.
  EXPECT_NE(rgb(city, w, 850, 250), 0xFFFFFF);
}

TEST(MenuScreensDraw, FreeplayListShowsTheSongsWithScoreAndIcons) {
  OnBuiltAssets assets;
  FreeplayState::songs.clear();
  FreeplayState::bpms.clear();
  FreeplayState::curSelected = 1;
  FreeplayState::curDifficulty = 1;
  FreeplayState::addWeek({"Tutorial"}, 1, {"gf"});
  FreeplayState::addWeek({"Hopscotch", "Fresh", "Faceoff"}, 1, {"dad"});
  FreeplayState::addWeek({"Creakers", "South", "Illusion"}, 2, {"eerie", "eerie", "monster"});
  ASSERT_EQ(FreeplayState::songs.size(), 7u);

  GLScene scene(1280, 720, [](FlxState&) { FlxG::switchState(std::make_shared<FreeplayState>()); });
  run(
      scene, [] { return false; }, 100);
  int w = 0, h = 0;
  Pixels list = scene.frame(w, h);
  save(list, w, h, "freeplay.png");
  FreeplayState::songs.clear();
  FreeplayState::bpms.clear();
  FreeplayState::curSelected = 0;

  // The score panel darkens the top right corner; the selected entry and
  // its neighbours are drawn on the left half.
  EXPECT_GT(litShare(list, w, 60, 320, 640, 400), 0.1);
  EXPECT_GT(litShare(list, w, 60, 160, 640, 230), 0.02);
}

}  // namespace
