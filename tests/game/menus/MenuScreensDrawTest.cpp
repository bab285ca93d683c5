// The title screen, the free-play list and the week menu drawn from the
// built asset tree through the real GL renderer. The frames are also written as PNG files
// under <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include "MenuDrawSupport.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "menus/FreeplayState.h"
#include "menus/MenuItem.h"
#include "menus/StoryMenuState.h"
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

// Every week's track list lies on screen and clear of the week titles in
// view once they have glided into their rows (over the six weeks they pass
// through the whole left column), and nothing drawn after it (score, week
// name, menu character, difficulty selector, titles, overlays) covers any of
// its pixels. The frames go to week-menu-<week>.png.
TEST(MenuScreensDraw, WeekMenuListsTheTracksClearOfEverythingElse) {
  OnBuiltAssets assets;
  const int weekBefore = StoryMenuState::curWeek;
  StoryMenuState::curWeek = 0;
  GLScene scene(1280, 720,
                [](FlxState&) { FlxG::switchState(std::make_shared<StoryMenuState>()); });
  auto menu = [] { return std::dynamic_pointer_cast<StoryMenuState>(FlxG::state); };
  run(
      scene, [&] { return menu() != nullptr; }, 20);
  ASSERT_TRUE(menu());
  struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  };
  auto boxOf = [](const auto& object) {
    return Box{object.x, object.y, object.x + object.width, object.y + object.height};
  };
  // The pixels of the list's box that change when the list is hidden, drawn
  // with everything else of the screen or over the backdrop alone.
  auto listPixels = [&](StoryMenuState& m, const Box& list, bool withTheRest) {
    std::vector<std::pair<FlxBasic*, bool>> left;
    if (!withTheRest) {
      for (const auto& member : m.members) {
        if (!member || member == m.bg || member == m.txtTracklist) continue;
        left.emplace_back(member.get(), member->exists);
        member->exists = false;
      }
    }
    int w = 0, h = 0;
    const Pixels shown = scene.frame(w, h);
    m.txtTracklist->visible = false;
    const Pixels hidden = scene.frame(w, h);
    m.txtTracklist->visible = true;
    for (auto& [member, existed] : left) member->exists = existed;
    int changed = 0;
    for (int y = static_cast<int>(list.y0); y < static_cast<int>(list.y1); ++y)
      for (int x = static_cast<int>(list.x0); x < static_cast<int>(list.x1); ++x)
        if (rgb(shown, w, x, y) != rgb(hidden, w, x, y)) ++changed;
    return changed;
  };
  const Box screen{0, 0, 1280, 720};
  const int weeks = static_cast<int>(menu()->grpWeekText->members.size());
  for (int week = 0; week < weeks; ++week) {
    SCOPED_TRACE(week);
    if (week > 0) menu()->changeWeek(1);
    run(
        scene, [] { return false; }, 240);  // revealed, and the titles in their rows
    int w = 0, h = 0;
    const Pixels shot = scene.frame(w, h);
    save(shot, w, h, "week-menu-" + std::to_string(week) + ".png");
    StoryMenuState& m = *menu();
    const Box list = boxOf(*m.txtTracklist);
    EXPECT_TRUE(list.inside(screen));
    for (const auto& title : m.grpWeekText->members) {
      if (boxOf(*title).meets(screen)) {
        EXPECT_FALSE(boxOf(*title).meets(list));
      }
    }
    const int alone = listPixels(m, list, false);
    EXPECT_GT(alone, 1000);
    EXPECT_EQ(listPixels(m, list, true), alone);
  }
  StoryMenuState::curWeek = weekBefore;
}

}  // namespace
