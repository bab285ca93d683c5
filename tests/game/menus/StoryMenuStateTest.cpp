/*
 * Drives the week menu with key taps and checks what it shows, which sounds it plays and which
 * state it asks for next. The fixture starts on a blank state; open() then switches to the menu
 * and steps a frame, which gives a menu created but not yet revealed. The chosen week, the unlock
 * list and the play's settings are static, so tests set them before open() and read them
 * afterwards. A switch stays pending in requestedState() until a later step, which lets tests
 * check a request without running the play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "shell/Highscore.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"

namespace {

using Names = std::vector<std::string>;

class StoryMenuStateTest : public menu_test::MenuTest {
 protected:
  void SetUp() override {
    // Comes first, since opening a scene puts the statics back at their start and would wipe a
    // score set earlier.
    openScene();
    // An earlier week's score; starting a week begins a new one.
    PlayState::campaignScore = 7;
    h->start<FlxState>();
    h->step();
  }
  void TearDown() override { scene.reset(); }
  // Requests the menu and steps one frame to carry the switch out. The reference belongs to the
  // running state, so it must not be used once another state has replaced it.
  StoryMenuState& open() {
    FlxG::switchState(std::make_shared<StoryMenuState>());
    h->step();
    return menu();
  }
  StoryMenuState& menu() { return h->current<StoryMenuState>(); }
  std::vector<double> titleAlphas() {
    std::vector<double> alphas;
    for (const auto& t : menu().grpWeekText->members) alphas.push_back(t->getAlpha());
    return alphas;
  }
  // A title's target is its row relative to the chosen week: week k has k - curWeek, so 0 marks
  // the chosen one.
  std::vector<double> titleTargets() {
    std::vector<double> targets;
    for (const auto& t : menu().grpWeekText->members) targets.push_back(t->targetY);
    return targets;
  }
  // Gives null both when nothing is requested and when the request is for some other state.
  std::shared_ptr<PlayState> requestedPlay() {
    return std::dynamic_pointer_cast<PlayState>(h->game().requestedState());
  }
};

TEST_F(StoryMenuStateTest, FirstVisitShowsTheTutorialWeekOnNormal) {
  auto& s = open();
  EXPECT_EQ(s.weekData.size(), 6u);
  EXPECT_EQ(s.curDifficulty, 1);
  EXPECT_EQ(s.txtWeekTitle->getText(), "HEATIN' UP");
  // Right-aligned with a margin of 10: a title 300 wide sits at 1280 - 310 = 970. The x depends on
  // the width, so it has to be set again when the text changes.
  EXPECT_DOUBLE_EQ(s.txtWeekTitle->x, 1280 - (s.txtWeekTitle->width + 10));
  EXPECT_DOUBLE_EQ(s.txtWeekTitle->getAlpha(), 0.7);
  EXPECT_EQ(s.sprDifficulty->animation.name(), "normal");
  EXPECT_DOUBLE_EQ(s.sprDifficulty->offset.x, 70);
  ASSERT_EQ(s.grpWeekCharacters->length(), 1);
  EXPECT_FALSE(s.grpWeekCharacters->members[0]->visible);
  EXPECT_EQ(s.txtTracklist->getText(), "TRACKS\n\nTUTORIAL\n");
  EXPECT_EQ(s.scoreText->getText(), "WEEK SCORE:0");
  EXPECT_EQ(titleAlphas(), (std::vector<double>(6, 1)));
  EXPECT_EQ(titleTargets(), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  // Asking for the week score stores a zero under its key.
  EXPECT_EQ(Highscore::songScores.at("week0"), 0);
  EXPECT_TRUE(s.persistentUpdate);
  EXPECT_TRUE(s.persistentDraw);
  // Without a music object no music is started.
  EXPECT_EQ(FlxG::sound.music, nullptr);
}

TEST_F(StoryMenuStateTest, WeekTitleImagesAreSmoothed) {
  auto& s = open();
  h->stepSeconds(1.4);
  for (const auto& title : s.grpWeekText->members) EXPECT_TRUE(title->week->antialiasing);
}

TEST_F(StoryMenuStateTest, StoppedMusicIsStartedAgain) {
  // Started at 0.3 so that the volume of 1 expected below cannot be left over from this call.
  FlxG::sound.playMusic(Paths::music("menuLoop"), 0.3);
  FlxG::sound.music->stop();
  open();
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  EXPECT_EQ(FlxG::sound.music->getVolume(), 1);
  EXPECT_TRUE(FlxG::sound.music->looped);
}

TEST_F(StoryMenuStateTest, OnlyTheBackdropShowsUntilTheReveal) {
  auto& s = open();
  EXPECT_EQ(s.members.size(), 1u);
  EXPECT_EQ(s.members[0], s.bg);
  EXPECT_DOUBLE_EQ(s.bg->x, -1300);
  EXPECT_DOUBLE_EQ(s.bg->y, -90);
  // Keys work before the reveal.
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(StoryMenuState::curWeek, 1);

  h->stepSeconds(1.0);
  EXPECT_DOUBLE_EQ(s.bg->x, -600);
  EXPECT_EQ(s.members.size(), 1u);
  h->stepSeconds(0.3);
  // Members are drawn in list order, so this is also the layering, with top and nottop over
  // everything before them.
  const std::vector<std::shared_ptr<FlxBasic>> order = {
      s.bg,           s.txtTracklist,      s.scoreText,
      s.txtWeekTitle, s.grpWeekCharacters, s.difficultySelectors,
      s.grpLocks,     s.grpWeekText,       s.top,
      s.nottop};
  ASSERT_EQ(s.members.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(s.members[i], order[i]) << i;
  EXPECT_DOUBLE_EQ(s.top->y, -15);
  EXPECT_DOUBLE_EQ(s.nottop->x, -100);
  EXPECT_DOUBLE_EQ(s.nottop->y, 576);
}

TEST_F(StoryMenuStateTest, WeekSelectionWrapsAndRefreshesTheTexts) {
  struct Step {
    int key;
    int week;
    std::string name;
    std::string character;  // empty: none shown
    std::string tracks;
  };
  // From week 0 of six, UP wraps to 5 and DOWN wraps back to 0. S and W must act like DOWN and UP.
  const std::vector<Step> steps = {
      {FlxKey::UP, 5, "THIN ICE", "parents-christmas", "TRACKS\n\nCIDER\nWASSAIL\nHALLUCINATION\n"},
      {FlxKey::DOWN, 0, "HEATIN' UP", "", "TRACKS\n\nTUTORIAL\n"},
      {FlxKey::DOWN, 1, "ROCKSTAR", "dad", "TRACKS\n\nHOPSCOTCH\nFRESH\nFACEOFF\n"},
      {FlxKey::S, 2, "GRAVEYARD SHIFT", "eerie", "TRACKS\n\nCREAKERS\nSOUTH\nILLUSION\n"},
      {FlxKey::DOWN, 3, "DROP OUT", "blaze", "TRACKS\n\nBLAZE\nMETRO\nBLASTED\n"},
      {FlxKey::DOWN, 4, "POPSTAR", "mom", "TRACKS\n\nVELVET GLOVES\nHIGH\nDIVA\n"},
      {FlxKey::W, 3, "DROP OUT", "blaze", "TRACKS\n\nBLAZE\nMETRO\nBLASTED\n"},
  };
  auto& s = open();
  int scrolls = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    h->tap(step.key);
    ++scrolls;
    // The name and the selector follow in the next frame.
    h->step();
    EXPECT_EQ(StoryMenuState::curWeek, step.week);
    EXPECT_EQ(s.txtWeekTitle->getText(), step.name);
    EXPECT_DOUBLE_EQ(s.txtWeekTitle->x, 1280 - (s.txtWeekTitle->width + 10));
    const auto& character = s.grpWeekCharacters->members[0];
    EXPECT_EQ(character->visible, !step.character.empty());
    if (!step.character.empty()) {
      EXPECT_EQ(character->animation.name(), step.character);
    }
    EXPECT_EQ(s.txtTracklist->getText(), step.tracks);
    // Centred without its last line break, then moved into the right column.
    EXPECT_NEAR(s.txtTracklist->x - 1280 * 0.35 + s.txtTracklist->width / 2, 640, 20);
    // With week 4 chosen the targets are -4, -3, -2, -1, 0 and 1, and just the title at target 0
    // is fully opaque.
    std::vector<double> targets, alphas;
    for (int k = 0; k < 6; ++k) {
      targets.push_back(k - step.week);
      alphas.push_back(k == step.week ? 1 : 0.6);
    }
    EXPECT_EQ(titleTargets(), targets);
    EXPECT_EQ(titleAlphas(), alphas);
  }
  EXPECT_EQ(menu_test::liveSoundCount("scrollMenu"), scrolls);
  // The titles glide to their rows; x stays.
  h->stepSeconds(3);
  // The table ends on week 3, whose row is at y 480. Rows are 120 apart, so week 0 rests at 120
  // and week 5 at 720.
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(s.grpWeekText->members[k]->y, (k - 3) * 120 + 480, 0.5);
    EXPECT_DOUBLE_EQ(s.grpWeekText->members[k]->x, 10);
  }
}

TEST_F(StoryMenuStateTest, DifficultyWrapsAndDropsTheWordIn) {
  struct Step {
    int key;
    int difficulty;
    std::string animation;
    double offsetX;
  };
  const std::vector<Step> steps = {{FlxKey::LEFT, 0, "easy", 20},
                                   {FlxKey::LEFT, 2, "hard", 20},
                                   {FlxKey::RIGHT, 0, "easy", 20},
                                   {FlxKey::D, 1, "normal", 70},
                                   {FlxKey::RIGHT, 2, "hard", 20}};
  auto& s = open();
  // The row is laid out from left to right, each x taken from its neighbour: the left arrow stands
  // 10 past the end of the first title, the word 130 past the arrow's x, and the right arrow 50
  // past the end of the word shown at opening.
  const double arrowY = s.leftArrow->y;
  EXPECT_DOUBLE_EQ(s.leftArrow->x, 10 + s.grpWeekText->members[0]->width + 10);
  EXPECT_DOUBLE_EQ(arrowY, 110);
  EXPECT_DOUBLE_EQ(s.sprDifficulty->x, s.leftArrow->x + 130);
  EXPECT_DOUBLE_EQ(s.rightArrow->x, s.sprDifficulty->x + s.sprDifficulty->width + 50);
  EXPECT_DOUBLE_EQ(s.rightArrow->y, arrowY);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.animation);
    // With arrowY at 110 the word jumps to 95 at alpha 0 and nine frames later stands at 125,
    // fully opaque. The tween has to end within those frames, before the next tap.
    h->tap(step.key);
    EXPECT_EQ(s.curDifficulty, step.difficulty);
    EXPECT_EQ(s.sprDifficulty->animation.name(), step.animation);
    EXPECT_DOUBLE_EQ(s.sprDifficulty->offset.x, step.offsetX);
    // Dropped from above; the tween moves it from the next frame on.
    EXPECT_DOUBLE_EQ(s.sprDifficulty->y, arrowY - 15);
    EXPECT_EQ(s.sprDifficulty->getAlpha(), 0);
    h->step(9);
    EXPECT_DOUBLE_EQ(s.sprDifficulty->y, arrowY + 15);
    EXPECT_DOUBLE_EQ(s.sprDifficulty->getAlpha(), 1);
  }
}

TEST_F(StoryMenuStateTest, HeldArrowKeysPressTheArrows) {
  auto& s = open();
  h->press(FlxKey::RIGHT);
  // Held for three frames, the key changes the difficulty once, from 1 to 2. A change in each
  // frame would go 2, 0, 1 and end back on normal. The arrow's animation follows the held key
  // instead and stays pressed until the release.
  h->step(3);
  EXPECT_EQ(s.rightArrow->animation.name(), "press");
  EXPECT_EQ(s.leftArrow->animation.name(), "idle");
  EXPECT_EQ(s.curDifficulty, 2);
  h->release(FlxKey::RIGHT);
  h->step();
  EXPECT_EQ(s.rightArrow->animation.name(), "idle");
  h->press(FlxKey::LEFT);
  h->step();
  EXPECT_EQ(s.leftArrow->animation.name(), "press");
  h->release(FlxKey::LEFT);
  h->step();
  EXPECT_EQ(s.leftArrow->animation.name(), "idle");
}

TEST_F(StoryMenuStateTest, ScoreCountsHalfWayEachFrame) {
  // The key joins the week and the difficulty's suffix, so this score belongs to week 2 on hard.
  // The menu opens on normal, whose score is 0, and RIGHT brings in the 1000.
  Highscore::setScore("week2-hard", 1000);
  StoryMenuState::curWeek = 2;
  auto& s = open();
  EXPECT_EQ(s.intendedScore, 0);
  h->tap(FlxKey::RIGHT);
  EXPECT_EQ(s.intendedScore, 1000);
  // A frame goes half the remaining way and drops the fraction: 875 and 1000 give 937.5, shown as
  // 937. From 999 that rule alone would stay at 999, so the last point needs a step of its own.
  std::vector<int> shown = {s.lerpScore};
  for (int i = 0; i < 12; ++i) {
    h->step();
    shown.push_back(s.lerpScore);
  }
  // The frame of the press still showed the old score; the last point is
  // not left out.
  EXPECT_EQ(shown,
            (std::vector<int>{0, 500, 750, 875, 937, 968, 984, 992, 996, 998, 999, 1000, 1000}));
  EXPECT_EQ(s.scoreText->getText(), "WEEK SCORE:1000");
  // Down to a lower score.
  h->tap(FlxKey::LEFT);
  h->step(12);
  EXPECT_EQ(s.lerpScore, 0);
}

TEST_F(StoryMenuStateTest, LockedWeeksKeepTheirLocksHiddenAndCannotStart) {
  // Shorter than the week list: weeks past its end are locked too.
  StoryMenuState::weekUnlocked = {true, false, true};
  auto& s = open();
  // The list opens weeks 0 and 2, locks week 1 and has no entry for weeks 3 to 5. A lock's ID is
  // its week number, which is why it can index the titles.
  std::vector<int> lockedWeeks;
  for (const auto& lock : s.grpLocks->members) {
    lockedWeeks.push_back(lock->ID);
    EXPECT_FALSE(lock->visible);
    EXPECT_EQ(lock->animation.name(), "lock");
    const auto& title = s.grpWeekText->members[lock->ID];
    EXPECT_DOUBLE_EQ(lock->x, title->x + title->width + 10);
  }
  EXPECT_EQ(lockedWeeks, (std::vector<int>{1, 3, 4, 5}));
  EXPECT_TRUE(s.difficultySelectors->visible);

  // Week 1 is locked. The selectors hide by the frame after the tap, and the title stays at 0.6
  // although it is the chosen one.
  h->tap(FlxKey::DOWN);
  h->step();
  EXPECT_FALSE(s.difficultySelectors->visible);
  EXPECT_EQ(titleAlphas(), (std::vector<double>(6, 0.6)));
  h->tap(FlxKey::ENTER);
  EXPECT_FALSE(s.selectedWeek);
  EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 0);
  EXPECT_TRUE(PlayState::storyPlaylist.empty());

  // The locks follow their gliding titles, a frame behind.
  h->stepSeconds(1.5);
  // Taken before the step, since a lock gets the y its title had at the end of the frame before.
  // The titles' new y could differ while they still glide.
  std::vector<double> titleYs;
  for (const auto& title : s.grpWeekText->members) titleYs.push_back(title->y);
  h->step();
  for (const auto& lock : s.grpLocks->members) EXPECT_DOUBLE_EQ(lock->y, titleYs[lock->ID]);
  EXPECT_FALSE(requestedPlay());
}

TEST_F(StoryMenuStateTest, SelectingAWeekSetsThePlayAndLoadsItsFirstChart) {
  struct Case {
    int week;
    Names playlist;
    std::string folder;
  };
  const std::vector<Case> weeks = {
      {0, {"Tutorial"}, "tutorial"},
      {1, {"Hopscotch", "Fresh", "Faceoff"}, "hopscotch"},
      {2, {"Creakers", "South", "Illusion"}, "creakers"},
      {3, {"Blaze", "Metro", "Blasted"}, "blaze"},
      {4, {"Velvet Gloves", "High", "Diva"}, "velvet-gloves"},
      {5, {"Cider", "Wassail", "Hallucination"}, "cider"},
  };
  const std::vector<std::pair<int, std::string>> difficulties = {
      {0, "-easy"}, {1, ""}, {2, "-hard"}};
  for (const auto& week : weeks) {
    for (const auto& [difficulty, suffix] : difficulties) {
      // Velvet Gloves on hard gives velvet-gloves-hard; normal adds nothing to the folder.
      const std::string chartName = week.folder + suffix;
      SCOPED_TRACE(chartName);
      StoryMenuState::curWeek = week.week;
      auto& s = open();
      if (difficulty == 0) h->tap(FlxKey::LEFT);
      if (difficulty == 2) h->tap(FlxKey::RIGHT);
      // A marker other than 0: a started week resets it, while a refused one must leave the 7.
      PlayState::campaignScore = 7;
      // Week 3 fails on easy and on hard with the same message, so an old trace could pass for a
      // new one.
      h->clearTraces();
      h->tap(FlxKey::ENTER);

      if (week.week == 3 && difficulty != 1) {
        // Only the normal chart of this week exists: the menu logs it and
        // stays as it was.
        EXPECT_TRUE(h->traced("could not start week 3"));
        EXPECT_FALSE(s.selectedWeek);
        EXPECT_FALSE(s.stopspamming);
        EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 0);
        EXPECT_FALSE(s.grpWeekText->members[3]->isFlashing);
        EXPECT_EQ(PlayState::campaignScore, 7);
        // Longer than the second between a confirm and its switch, so a timer started in spite of
        // the failure would show here. The tap that follows proves that the menu still takes keys.
        h->stepSeconds(1.2);
        EXPECT_FALSE(requestedPlay());
        h->tap(FlxKey::DOWN);
        EXPECT_EQ(StoryMenuState::curWeek, 4);
        continue;
      }
      EXPECT_TRUE(s.selectedWeek);
      EXPECT_EQ(PlayState::storyPlaylist, week.playlist);
      EXPECT_TRUE(PlayState::isStoryMode);
      EXPECT_EQ(PlayState::storyDifficulty, difficulty);
      EXPECT_EQ(PlayState::storyWeek, week.week);
      EXPECT_EQ(PlayState::campaignScore, 0);
      EXPECT_EQ(PlayState::SONG.song(), week.playlist[0]);
      EXPECT_EQ(PlayState::SONG.data.value("chartFile", ""), chartName);
      EXPECT_TRUE(s.grpWeekText->members[week.week]->isFlashing);
      EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 1);
    }
  }
}

TEST_F(StoryMenuStateTest, RepeatedAcceptReloadsButSwitchesOnce) {
  int switches = 0;
  // Counts through a reference to a local, so the callback has to be removed before the test ends.
  // The count is set back after open(), which is a switch itself.
  FlxG::preStateSwitch.push_back([&] { ++switches; });
  StoryMenuState::curWeek = 1;
  FlxG::sound.playMusic(Paths::music("menuLoop"));
  auto& s = open();
  switches = 0;
  h->tap(FlxKey::ENTER);
  ASSERT_TRUE(s.selectedWeek);
  // Only ACCEPT is read now.
  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::LEFT);
  h->tap(FlxKey::ESCAPE);
  EXPECT_EQ(StoryMenuState::curWeek, 1);
  EXPECT_EQ(s.curDifficulty, 1);
  EXPECT_FALSE(s.movedBack);

  // Blanked so that the checks below can be met only by a second load of the song and a second
  // reset of the score.
  PlayState::SONG = Song();
  PlayState::campaignScore = 5;
  h->tap(FlxKey::ENTER);
  h->tap(FlxKey::ENTER);
  // Loaded again, without another sound or flash.
  EXPECT_EQ(PlayState::SONG.song(), "Hopscotch");
  EXPECT_EQ(PlayState::campaignScore, 0);
  EXPECT_EQ(menu_test::liveSoundCount("confirmMenu"), 1);

  // One second after the first ACCEPT the play is asked for, with the
  // music stopped and the week's library named.
  int frames = 0;
  // The six taps since the menu opened count as a frame each, so with the loop about 121 frames
  // pass, one second at 120 a second. The bound of 200 ends the loop if no request comes.
  while (!requestedPlay() && frames < 200) {
    h->step();
    ++frames;
  }
  ASSERT_TRUE(requestedPlay());
  EXPECT_NEAR(frames + 6, 121, 2);
  EXPECT_EQ(Paths::currentLevel, "week1");
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
  // Stand in for the play screen; the later timers die with the menu.
  FlxG::switchState(std::make_shared<FlxState>());
  h->step();
  EXPECT_EQ(switches, 1);
  // Two seconds, well past the time when the timers of the repeated ACCEPTs would be due. Checked
  // in each frame, because a request is gone once its switch is done.
  for (int i = 0; i < 240; ++i) {
    h->step();
    ASSERT_EQ(h->game().requestedState(), nullptr) << i;
  }
  EXPECT_EQ(switches, 1);
  FlxG::preStateSwitch.pop_back();
}

TEST_F(StoryMenuStateTest, BackReturnsToTheMainMenuAsFromFreePlay) {
  auto& s = open();
  h->tap(FlxKey::ESCAPE);
  EXPECT_TRUE(s.movedBack);
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 1);
  EXPECT_EQ(StateOrigin::stateFrom, "freeplay");
  EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(h->game().requestedState()));
}

TEST_F(StoryMenuStateTest, NoInputAfterBack) {
  auto& s = open();
  // BACK taken, the switch not yet done.
  s.movedBack = true;
  // The flag was set by hand, so no switch is pending, and a state requested at the end could come
  // only from one of these taps.
  h->tap(FlxKey::ENTER);
  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::ESCAPE);
  EXPECT_FALSE(s.selectedWeek);
  EXPECT_EQ(StoryMenuState::curWeek, 0);
  EXPECT_EQ(menu_test::liveSoundCount("cancelMenu"), 0);
  EXPECT_EQ(h->game().requestedState(), nullptr);
}

TEST_F(StoryMenuStateTest, ReopensOnTheLastWeekAtNormal) {
  StoryMenuState::curWeek = 3;
  auto& s = open();
  EXPECT_EQ(s.curDifficulty, 1);
  EXPECT_EQ(s.txtWeekTitle->getText(), "DROP OUT");
  // Targets are k - 3, so three titles lie above the chosen one and two below.
  EXPECT_EQ(titleTargets(), (std::vector<double>{-3, -2, -1, 0, 1, 2}));
  // Until the first change every title is fully opaque.
  EXPECT_EQ(titleAlphas(), (std::vector<double>(6, 1)));
}

}  // namespace
