/*
 * Tests the free play list from registering songs through browsing and previewing them to starting
 * one or going back. The songs, tempos, selection and difficulty are static members of
 * FreeplayState, so a test fills them first and then calls open(), which builds the screen from
 * them. Time passes only as the harness is stepped, and several checks sit just before and just
 * after a delay to pin down when something happens. References to the screen hold until the switch
 * to the next state is carried out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "play/PlayState.h"
#include "shell/Highscore.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "tween/FlxFlicker.h"

namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

// The charts of these songs run at 100, 120 and 150 beats per minute; the preview lasts 3 s for
// the first and 4 s for the third.
const Names kWeekOne = {"Hopscotch", "Fresh", "Ror Avorir"};

// Counts the beats on which the camera really zoomed in. Comparing the zoom around the base call
// leaves out beats that arrive but cause no bop, as during the exit.
struct BopCounter : FreeplayState {
  int bops = 0;
  void beatHit() override {
    const double before = FlxG::camera->getZoom();
    FreeplayState::beatHit();
    if (FlxG::camera->getZoom() > before) ++bops;
  }
};

class FreeplayStateTest : public menu_test::MenuTest {
 protected:
  void SetUp() override {
    openScene();
    // As a week of story mode leaves it: a free play song is no story.
    PlayState::isStoryMode = true;
  }
  void TearDown() override { scene.reset(); }
  // addWeek appends to the static lists, so a test that registers several weeks in turn must empty
  // them in between. Difficulty 1 is NORMAL.
  static void clearList() {
    FreeplayState::songs.clear();
    FreeplayState::bpms.clear();
    FreeplayState::curSelected = 0;
    FreeplayState::curDifficulty = 1;
  }
  // Starts the counting screen in place of the plain one and runs one frame, so values that move
  // per frame have already taken their first step.
  BopCounter& open() {
    h->start<BopCounter>();
    h->step();
    return screen();
  }
  BopCounter& screen() { return h->current<BopCounter>(); }
  std::vector<double> entryAlphas() {
    std::vector<double> alphas;
    for (const auto& e : screen().grpSongs->members) alphas.push_back(e->getAlpha());
    return alphas;
  }
  std::vector<double> iconAlphas() {
    std::vector<double> alphas;
    for (const auto& i : screen().iconArray) alphas.push_back(i->getAlpha());
    return alphas;
  }
  // The sound gives its length in milliseconds.
  double previewSeconds() const { return FlxG::sound.music->getLength() / 1000; }
};

Names songNames() {
  Names names;
  for (const auto& s : FreeplayState::songs) names.push_back(s.songName);
  return names;
}
Names songCharacters() {
  Names chars;
  for (const auto& s : FreeplayState::songs) chars.push_back(s.songCharacter);
  return chars;
}

TEST_F(FreeplayStateTest, WeeksRegisterTheirSongsWithTempoAndCharacters) {
  struct Case {
    Names characters;  // none: the default argument
    bool useDefault;
    Names expected;
  };
  // A single character serves all songs of the week, a full list is matched song by song, and
  // without a list each song gets "dad".
  const std::vector<Case> cases = {
      {{"mom"}, false, {"mom", "mom", "mom"}},
      {{"gf", "eerie", "blaze"}, false, {"gf", "eerie", "blaze"}},
      {{}, true, {"dad", "dad", "dad"}},
  };
  for (const auto& c : cases) {
    clearList();
    if (c.useDefault)
      FreeplayState::addWeek(kWeekOne, 2);
    else
      FreeplayState::addWeek(kWeekOne, 2, c.characters);
    EXPECT_EQ(songNames(), kWeekOne);
    EXPECT_EQ(songCharacters(), c.expected);
    EXPECT_EQ(FreeplayState::bpms, (std::vector<double>{100, 120, 150}));
    for (const auto& s : FreeplayState::songs) EXPECT_EQ(s.week, 2);
  }
  EXPECT_TRUE(h->traced("cached Ror Avorir"));
  // Registering a song already caches its instrumental, before any screen is open.
  EXPECT_TRUE(FlxG::sound.isCached(Paths::inst("Ror Avorir")));
}

TEST_F(FreeplayStateTest, SongWithoutChartIsLeftOutOrReported) {
  Names skipped;
  // The last argument is called for a song whose chart cannot be loaded. The songs after it are
  // still registered, and tempos stay in step with the songs.
  FreeplayState::addWeek(
      {"Hopscotch", "Nowhere", "Faceoff"}, 1, {"dad"},
      [&](const std::string& song, const std::exception&) { skipped.push_back(song); });
  EXPECT_EQ(songNames(), (Names{"Hopscotch", "Faceoff"}));
  EXPECT_EQ(FreeplayState::bpms, (std::vector<double>{100, 90}));
  EXPECT_EQ(skipped, Names{"Nowhere"});
  // Adding a single song has no such callback, so the error reaches the caller and the list keeps
  // its two entries.
  EXPECT_THROW(FreeplayState::addSong("Nowhere", 1, "dad"), ChartError);
  EXPECT_EQ(FreeplayState::songs.size(), 2u);
}

TEST_F(FreeplayStateTest, ListShowsAfterItsDelayWithSettledAlphas) {
  FreeplayState::addWeek(kWeekOne, 1);
  FreeplayState::addWeek({"Faceoff"}, 2, {"mom"});
  auto& s = open();
  ASSERT_EQ(s.grpSongs->length(), 4);
  // The group exists and is filled, but it is not yet a member of the screen.
  EXPECT_EQ(s.indexOf(s.grpSongs), -1);
  // Entries start in a column and only glide once shown.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(s.grpSongs->members[i]->isMenuItem);
    EXPECT_EQ(s.grpSongs->members[i]->targetY, i);
    EXPECT_DOUBLE_EQ(s.grpSongs->members[i]->y, 200 + 70 * i);
  }
  h->stepSeconds(0.06);
  // The selected entry is opaque, its neighbour is at 0.6 and the rest are hidden; of the icons
  // just the selected one shows.
  EXPECT_EQ(entryAlphas(), (std::vector<double>{1, 0.6, 0, 0}));
  EXPECT_EQ(iconAlphas(), (std::vector<double>{1, 0, 0, 0}));
  h->stepSeconds(0.8);
  // Still absent after some 0.87 s and present 0.06 s later, which puts the delay at about 0.9 s.
  EXPECT_EQ(s.indexOf(s.grpSongs), -1);
  h->stepSeconds(0.06);
  int list = s.indexOf(s.grpSongs);
  ASSERT_GE(list, 0);
  // Drawn above everything else, the icons last.
  EXPECT_EQ(s.indexOf(s.iconArray[0]), list + 1);
  EXPECT_EQ(s.indexOf(s.iconArray[3]), list + 4);
  EXPECT_EQ(s.indexOf(s.scoreText), list - 1);
  EXPECT_EQ(entryAlphas(), (std::vector<double>{1, 0.6, 0, 0}));
  // The icons follow their entries.
  h->step();
  auto& first = s.grpSongs->members[0];
  // An icon is placed 10 px right of its entry during a frame, hence the extra step after the list
  // was added.
  EXPECT_DOUBLE_EQ(s.iconArray[0]->x, first->x + first->width + 10);
}

TEST_F(FreeplayStateTest, SelectionAndDifficultyWrapAround) {
  FreeplayState::addWeek(kWeekOne, 1);
  auto& s = open();
  EXPECT_EQ(s.diffText->getText(), "NORMAL");
  struct Step {
    int key;
    int selected;
    int difficulty;
    std::string diffText;
  };
  // With three songs UP from 0 wraps to 2. Difficulties run EASY 0, NORMAL 1, HARD 2, and LEFT
  // from EASY wraps to HARD.
  const std::vector<Step> steps = {
      {FlxKey::UP, 2, 1, "NORMAL"}, {FlxKey::DOWN, 0, 1, "NORMAL"}, {FlxKey::DOWN, 1, 1, "NORMAL"},
      {FlxKey::LEFT, 1, 0, "EASY"}, {FlxKey::LEFT, 1, 2, "HARD"},   {FlxKey::RIGHT, 1, 0, "EASY"},
      {FlxKey::W, 0, 0, "EASY"},    {FlxKey::S, 1, 0, "EASY"},
  };
  for (const auto& step : steps) {
    h->tap(step.key);
    EXPECT_EQ(FreeplayState::curSelected, step.selected) << step.key;
    EXPECT_EQ(FreeplayState::curDifficulty, step.difficulty) << step.key;
    EXPECT_EQ(s.diffText->getText(), step.diffText) << step.key;
  }
  // Both in one frame: up, then down.
  h->press(FlxKey::UP);
  h->press(FlxKey::DOWN);
  h->step();
  // From 1 up to 0 and down again to 1.
  EXPECT_EQ(FreeplayState::curSelected, 1);
}

TEST_F(FreeplayStateTest, SelectionPlaysThePreviewAndFollowsItsTempo) {
  FreeplayState::addWeek(kWeekOne, 1);
  open();
  ASSERT_NE(FlxG::sound.music, nullptr);
  EXPECT_NEAR(previewSeconds(), 3.0, 0.01);
  EXPECT_EQ(Conductor::bpm, 100);
  EXPECT_TRUE(FlxG::sound.music->looped);
  EXPECT_EQ(FlxG::sound.music->getVolume(), 1);
  // Two moves lead to the third song, whose longer preview and faster tempo must both take over.
  h->tap(FlxKey::DOWN);
  h->tap(FlxKey::DOWN);
  EXPECT_NEAR(previewSeconds(), 4.0, 0.01);
  EXPECT_EQ(Conductor::bpm, 150);
  // The song clock follows the preview.
  h->stepSeconds(0.5);
  EXPECT_NEAR(Conductor::songPosition, FlxG::sound.music->getTime(), 1e-9);
  // Both are in milliseconds; half a second of play leaves ample room above 300.
  EXPECT_GT(Conductor::songPosition, 300);
  auto sounds = menu_test::liveSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "scrollMenu"), sounds.end());
}

TEST_F(FreeplayStateTest, ShownScoreCountsTowardsTheBestScore) {
  FreeplayState::addWeek(kWeekOne, 1);
  Highscore::setScore("hopscotch-hard", 0);
  Highscore::setScore("Hopscotch", 1000);
  auto& s = open();
  // The first value is already 400, because open() has run one frame.
  std::vector<int> shown = {s.lerpScore};
  for (int i = 0; i < 10; ++i) {
    h->step();
    shown.push_back(s.lerpScore);
  }
  // Each frame covers 0.4 of the distance, rounded down: 400, then 400 + 0.4 * 600 = 640, then 640
  // + 0.4 * 360 = 784. After 989 the next step would be 993, and a rest that small jumps straight
  // to 1000.
  EXPECT_EQ(shown, (std::vector<int>{400, 640, 784, 870, 922, 953, 971, 982, 989, 1000, 1000}));
  EXPECT_EQ(s.scoreText->getText(), "PERSONAL BEST: 1000");

  // Hard has nothing stored; the frame of the press still counted up.
  h->tap(FlxKey::RIGHT);
  shown = {s.lerpScore};
  for (int i = 0; i < 9; ++i) {
    h->step();
    shown.push_back(s.lerpScore);
  }
  // The same steps downwards: 216 leads to 129.6, shown as 129. From 16 the next step would be 9,
  // which jumps to 0.
  EXPECT_EQ(shown, (std::vector<int>{1000, 600, 360, 216, 129, 77, 46, 27, 16, 0}));
  // Asking stores a zero score.
  EXPECT_EQ(Highscore::songScores.at("Hopscotch-hard"), 0);
}

// However many digits the best score has, it ends inside the screen, on
// the panel; a short one stays where the corner starts.
TEST_F(FreeplayStateTest, TheBestScoreStaysOnScreenWhateverItsLength) {
  FreeplayState::addWeek(kWeekOne, 1);
  for (int best : {0, 35000, 999999, 123456789}) {
    SCOPED_TRACE(best);
    Highscore::setScore("Hopscotch", best);
    // Each score gets a new screen, which counts up from zero again.
    auto& s = open();
    h->step(60);  // counted all the way up
    ASSERT_EQ(s.scoreText->getText(), "PERSONAL BEST: " + std::to_string(best));
    const double right = s.scoreText->x + s.scoreText->width;
    EXPECT_LE(right, FlxG::width);
    // A score of one digit fits from 896 on. Longer ones may push the start to the left, so that
    // the right end stays inside the screen.
    if (best == 0)
      EXPECT_DOUBLE_EQ(s.scoreText->x, 896);
    else
      EXPECT_LE(s.scoreText->x, 896);
    // The panel must reach from the text's left edge, wherever that has moved, to the right edge
    // of the screen.
    EXPECT_LE(s.scoreBG->x, s.scoreText->x);
    EXPECT_GE(s.scoreBG->x + s.scoreBG->width, FlxG::width);
  }
}

TEST_F(FreeplayStateTest, MovingDownHidesTheEntryLeavingTheTopAtOnce) {
  FreeplayState::addWeek(kWeekOne, 1);
  FreeplayState::addWeek({"Faceoff"}, 2);
  FreeplayState::curSelected = 1;
  open();
  h->stepSeconds(0.1);
  // In the middle of the list both neighbours stand at 0.6.
  EXPECT_EQ(entryAlphas(), (std::vector<double>{0.6, 1, 0.6, 0}));
  h->tap(FlxKey::DOWN);
  // In the frame of the press just the upper neighbour changes, to 0; the new selection gets its
  // alphas within the next 0.06 s.
  EXPECT_EQ(entryAlphas(), (std::vector<double>{0, 1, 0.6, 0}));
  h->stepSeconds(0.06);
  EXPECT_EQ(entryAlphas(), (std::vector<double>{0, 0.6, 1, 0.6}));
  EXPECT_EQ(iconAlphas(), (std::vector<double>{0, 0, 1, 0}));
}

TEST_F(FreeplayStateTest, AcceptStartsASingleSongPlayOfTheChosenChart) {
  FreeplayState::addWeek({"Hopscotch"}, 1);
  FreeplayState::addWeek({"Ror Avorir"}, 3, {"blaze"});
  // The second entry belongs to week 3, so a week taken from the position in the list would be
  // wrong here.
  FreeplayState::curSelected = 1;
  FreeplayState::curDifficulty = 0;
  auto& s = open();
  // Long enough for the list to have joined the screen.
  h->stepSeconds(1);
  const int bopsBefore = s.bops;
  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(s.accepted);
  // The chart name is the song in lower case with hyphens for blanks, plus the suffix of the
  // difficulty.
  EXPECT_TRUE(h->traced("ror-avorir-easy"));
  EXPECT_TRUE(h->traced("CUR WEEK3"));
  EXPECT_EQ(PlayState::SONG.song(), "Ror Avorir");
  // SetUp left this true, so accepting must have cleared it.
  EXPECT_FALSE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::storyDifficulty, 0);
  EXPECT_EQ(PlayState::storyWeek, 3);
  EXPECT_TRUE(FlxFlicker::isFlickering(s.grpSongs->members[1].get()));
  EXPECT_TRUE(FlxFlicker::isFlickering(s.iconArray[1].get()));
  EXPECT_GT(FlxG::camera->fadeAlpha(), 0);

  h->stepSeconds(0.45);
  // The entry not chosen has faded out while the chosen one flickers.
  EXPECT_EQ(s.grpSongs->members[0]->getAlpha(), 0);
  EXPECT_EQ(s.iconArray[0]->getAlpha(), 0);
  EXPECT_LT(FlxG::sound.music->getVolume(), 0.5);
  // The bop has stopped.
  h->stepSeconds(0.2);
  // At 150 beats per minute a beat comes every 0.4 s, so at least one fell into the 0.65 s since
  // ENTER without a bop.
  EXPECT_EQ(s.bops, bopsBefore);

  // Stops at the request, before the switch is carried out, so s still refers to the live list
  // below.
  ASSERT_TRUE(h->stepUntil(
      [&] { return std::dynamic_pointer_cast<PlayState>(h->game().requestedState()) != nullptr; },
      60));
  // The flicker ends with the entry and its icon hidden.
  EXPECT_FALSE(s.grpSongs->members[1]->visible);
  EXPECT_FALSE(s.iconArray[1]->visible);
  EXPECT_EQ(Paths::currentLevel, "week3");
}

TEST_F(FreeplayStateTest, ChartMissingForTheDifficultyKeepsTheList) {
  FreeplayState::addWeek({"Faceoff"}, 1);
  // This song has a chart for the normal difficulty but none for EASY.
  FreeplayState::curDifficulty = 0;
  auto& s = open();
  h->tap(FlxKey::ENTER);
  // Left false after the failed load, so the list goes on taking keys.
  EXPECT_FALSE(s.accepted);
  EXPECT_TRUE(h->traced("could not start faceoff-easy"));
  h->stepSeconds(1);
  EXPECT_TRUE(h->is<FreeplayState>());
}

TEST_F(FreeplayStateTest, BackReturnsToTheMainMenu) {
  FreeplayState::addWeek(kWeekOne, 1);
  open();
  h->tap(FlxKey::ESCAPE);
  EXPECT_EQ(StateOrigin::stateFrom, "freeplay");
  h->step();
  EXPECT_TRUE(h->is<MainMenuState>());
  // The preview plays on.
  ASSERT_NE(FlxG::sound.music, nullptr);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
}

TEST_F(FreeplayStateTest, BackDuringTheExitLeavesForGood) {
  FreeplayState::addWeek(kWeekOne, 1);
  open();
  h->tap(FlxKey::ENTER);
  // Still inside the exit: the request for the play screen comes later than this.
  h->stepSeconds(0.3);
  // Accepting blocks neither BACK nor the switch it asks for.
  h->tap(FlxKey::ESCAPE);
  h->step();
  ASSERT_TRUE(h->is<MainMenuState>());
  // The exit's timer went with the list: no play screen follows.
  h->stepSeconds(1);
  EXPECT_TRUE(h->is<MainMenuState>());
  EXPECT_EQ(h->game().requestedState(), nullptr);
}

TEST_F(FreeplayStateTest, EmptyListIgnoresEverythingButBack) {
  // No week was registered, so there is no entry to select and no preview to play.
  auto& s = open();
  EXPECT_EQ(s.grpSongs->length(), 0);
  EXPECT_EQ(FlxG::sound.music, nullptr);
  for (int key : {FlxKey::UP, FlxKey::DOWN, FlxKey::ENTER, FlxKey::LEFT}) h->tap(key);
  h->stepSeconds(1);
  EXPECT_FALSE(s.accepted);
  // Moving up in an empty list must not leave the index at -1.
  EXPECT_EQ(FreeplayState::curSelected, 0);
  EXPECT_EQ(s.scoreText->getText(), "PERSONAL BEST: 0");
  // BACKSPACE leaves the screen just as ESCAPE does.
  h->tap(FlxKey::BACKSPACE);
  h->step();
  EXPECT_TRUE(h->is<MainMenuState>());
}

TEST_F(FreeplayStateTest, CameraBopsOnEveryBeatOfThePreview) {
  FreeplayState::addWeek(kWeekOne, 1);
  auto& s = open();
  ASSERT_TRUE(h->stepUntil([&] { return s.bops == 1; }, 200));
  EXPECT_NEAR(FlxG::camera->getZoom(), 1.015, 1e-9);
  h->stepSeconds(0.11);
  // The bop eases back to the plain zoom within 0.11 s, well before the next beat.
  EXPECT_NEAR(FlxG::camera->getZoom(), 1, 1e-9);
  // 100 beats per minute: a beat every 0.6 s.
  h->stepSeconds(1.2);
  // The check comes 1.31 s after the first bop, so the beats at 0.6 and 1.2 s have been added and
  // the one at 1.8 s has not.
  EXPECT_EQ(s.bops, 3);
}

TEST_F(FreeplayStateTest, ScreenLaysOutScoreAndPresence) {
  FreeplayState::addWeek(kWeekOne, 1);
  auto& s = open();
  EXPECT_DOUBLE_EQ(s.scoreText->x, 896);
  EXPECT_DOUBLE_EQ(s.scoreText->y, 5);
  EXPECT_EQ(s.scoreText->getSize(), 32);
  EXPECT_EQ(s.scoreText->getAlignment(), FlxTextAlign::RIGHT);
  EXPECT_DOUBLE_EQ(s.diffText->x, 896);
  EXPECT_DOUBLE_EQ(s.diffText->y, 41);
  EXPECT_EQ(s.diffText->getSize(), 24);
  EXPECT_EQ(s.diffText->getFont(), s.scoreText->getFont());
  // The backdrop slides from -1300 to -600, the reverse of the main menu's slide when it is
  // entered from free play.
  EXPECT_DOUBLE_EQ(s.bg->x, -1300);
  h->stepSeconds(1.05);
  EXPECT_DOUBLE_EQ(s.bg->x, -600);
  EXPECT_DOUBLE_EQ(s.bg->y, -90);
}

}  // namespace
