/*
 * Runs the title screen through its timed intro, the skip and the confirm, and checks what the
 * beats leave on screen. A subclass of the title records a snapshot per beat into one global map,
 * which tests read after stepping the scene to the beat they need. open() builds a new scene,
 * seeds the random picker and enters the title; a second later the intro is built and the music's
 * beats begin to drive it. The map outlives a screen, so a test that plays the intro several times
 * has to clear it in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "display/FlxGraphic.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "menus/TitleState.h"
#include "render/Texture.h"
#include "shell/StateOrigin.h"

namespace {

using Json = nlohmann::ordered_json;

// What one beat left on the screen.
struct BeatView {
  std::vector<std::string> texts;
  std::vector<double> rowsY;
  bool skipped = false;
  bool light0 = false;
  bool light1 = false;
};

// Global because state switches create and destroy the screen while tests read the snapshots from
// outside. The key is the beat number, so a second run overwrites the entries of the first.
std::map<int, BeatView> beats;

// Lets the real beat handler run first, so a snapshot shows what the beat did. A text group or
// light that does not exist is recorded as no texts or not visible.
struct RecordingTitle : TitleState {
  void beatHit() override {
    TitleState::beatHit();
    BeatView view;
    if (textGroup)
      for (const auto& t : textGroup->members) {
        view.texts.push_back(t->text);
        view.rowsY.push_back(t->y);
      }
    view.skipped = skippedIntro;
    view.light0 = light0 && light0->visible;
    view.light1 = light1 && light1->visible;
    beats[curBeat] = view;
  }
};

class TitleStateTest : public menu_test::MenuTest {
 protected:
  // Writes the intro text but opens no scene. The title reads the file as it opens, so a test can
  // still replace the text before it calls open().
  void SetUp() override {
    beats.clear();
    menu_test::setIntroText("first--second");
  }
  void TearDown() override { scene.reset(); }
  // The title screen in a new scene; `prepare` runs once the scene's host
  // has put the statics back at their start.
  RecordingTitle& open(Json save = Json::object(), int seed = 7,
                       const std::function<void()>& prepare = {}) {
    scene.reset();
    openScene(std::move(save));
    // Confirming sets it again.
    MainMenuState::firstStart = false;
    if (prepare) prepare();
    // Seeded before the title screen picks its intro pair.
    h->start<FlxState>();
    h->step();
    FlxG::random.setInitialSeed(seed);
    FlxG::switchState(std::make_shared<RecordingTitle>());
    h->step();
    return title();
  }
  RecordingTitle& title() { return h->current<RecordingTitle>(); }
  // Steps until the intro is built (one second after the screen opened).
  void waitForIntro() {
    ASSERT_TRUE(h->stepUntil([&] { return title().credGroup != nullptr; }, 200));
  }
  // Returns at once if the beat is already in the map, so entries of an earlier run must be
  // cleared first. The limit of 3000 frames is 25 seconds at 120 a second, while beat 18 falls
  // within 12 seconds of opening.
  void stepToBeat(int beat) {
    ASSERT_TRUE(h->stepUntil([&] { return beats.contains(beat); }, 3000)) << "beat " << beat;
  }
};

const std::vector<std::string> kNames = {"Driftlace", "Pallow",  "Thimbrel", "Quillon",
                                         "Mordo",     "Ashvane", "Sunwick"};

TEST_F(TitleStateTest, BeatScriptShowsTheIntroLinesAndEndsInTheTitle) {
  open();
  waitForIntro();
  EXPECT_TRUE(title().light0->visible);
  EXPECT_TRUE(title().light1->visible);
  EXPECT_EQ(Conductor::bpm, 102);
  EXPECT_EQ(title().curWacky, (std::vector<std::string>{"first", "second"}));
  stepToBeat(18);

  using Texts = std::vector<std::string>;
  const std::map<int, Texts> expected = {
      {1, {}},
      {2, kNames},
      {3, kNames},
      {4, {}},
      {5, {"A cool mod ", "for"}},
      {6, {"A cool mod ", "for"}},
      {7, {"A cool mod ", "for", "Zolmer Brume Zimbop"}},
      {8, {}},
      {9, {"first"}},
      {10, {"first"}},
      {11, {"first", "second"}},
      {12, {}},
      {13, {"Zolmer"}},
      {14, {"Zolmer", "Brume"}},
      {15, {"Zolmer", "Brume", "Zimbop"}},
      {16, {"Zolmer", "Brume", "Zimbop", "Vexa"}},
  };
  // Beats 17 and 18 have no entry in the table, so just the flag and the lights are checked there.
  // Rows lie 60 apart from y 200, which puts Vexa, the fourth line of beat 16, at 380. The lights
  // take turns, light0 on odd beats and light1 on even ones.
  for (int beat = 1; beat <= 18; ++beat) {
    SCOPED_TRACE("beat " + std::to_string(beat));
    ASSERT_TRUE(beats.contains(beat));
    const BeatView& view = beats[beat];
    if (expected.contains(beat)) {
      EXPECT_EQ(view.texts, expected.at(beat));
      for (size_t row = 0; row < view.rowsY.size(); ++row)
        EXPECT_DOUBLE_EQ(view.rowsY[row], 200 + 60.0 * row);
    }
    EXPECT_EQ(view.skipped, beat >= 17);
    EXPECT_EQ(view.light0, beat % 2 == 1);
    EXPECT_EQ(view.light1, beat % 2 == 0);
  }
  // Beat 1 comes one beat (588 ms) into the music, beat 17 ten seconds in.
  EXPECT_EQ(title().indexOf(title().credGroup), -1);
  EXPECT_NEAR(FlxG::sound.music->getTime(), 60000.0 / 102 * 18, 60);
}

TEST_F(TitleStateTest, IntroLinesAreCentredRows) {
  open();
  waitForIntro();
  stepToBeat(5);
  h->step();
  auto& rows = title().textGroup->members;
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_NEAR(row->x, (1280 - row->width) / 2, 1e-9);
  // Texts are drawn through credGroup, over the black screen.
  auto& cred = title().credGroup->members;
  // The black screen comes first in the group so that the lines are drawn after it and stay
  // visible; two lines make three members.
  ASSERT_EQ(cred.size(), 3u);
  EXPECT_EQ(cred[0], title().blackScreen);
  EXPECT_EQ(cred[1], rows[0]);
}

TEST_F(TitleStateTest, SceneIsLayeredBackToFrontUnderTheIntro) {
  open();
  waitForIntro();
  auto& t = title();
  std::vector<std::shared_ptr<FlxBasic>> order;
  // Removing a member can leave an empty slot in the list, so nulls are dropped before the order
  // is compared.
  for (const auto& m : t.members)
    if (m) order.push_back(m);
  const std::vector<std::shared_ptr<FlxBasic>> expected = {
      t.bg, t.city, t.light0, t.light1, t.wall, t.logoBl, t.titleText, t.credGroup};
  EXPECT_EQ(order, expected);

  struct Layer {
    std::shared_ptr<FlxSprite> sprite;
    double scale;
  };
  for (const auto& [sprite, scale] : std::vector<Layer>{
           {t.bg, 0.8}, {t.city, 0.9}, {t.light0, 0.9}, {t.light1, 0.9}, {t.wall, 1}}) {
    EXPECT_DOUBLE_EQ(sprite->x, -130);
    EXPECT_DOUBLE_EQ(sprite->y, -90);
    EXPECT_DOUBLE_EQ(sprite->scale.x, scale);
    EXPECT_DOUBLE_EQ(sprite->scale.y, scale);
    // Scaled about the centre: the hitbox keeps the image's size.
    EXPECT_DOUBLE_EQ(sprite->width, menu_test::kLayerWidth);
    EXPECT_TRUE(sprite->antialiasing);
  }
  EXPECT_DOUBLE_EQ(t.logoBl->x, 500);
  // The logo's hitbox follows its scaling, 700 wide with the height in the image's proportion. The
  // prompt below is drawn 1100 wide but keeps the image's width as its hitbox, so its width does
  // not tell how wide it looks.
  EXPECT_DOUBLE_EQ(t.logoBl->width, 700);
  EXPECT_DOUBLE_EQ(t.logoBl->height, 700.0 / menu_test::kLogoWidth * menu_test::kLogoHeight);
  EXPECT_DOUBLE_EQ(t.titleText->x, 300);
  EXPECT_DOUBLE_EQ(t.titleText->y, 540);
  EXPECT_DOUBLE_EQ(t.titleText->scale.x, 1100.0 / menu_test::kPromptWidth);
  EXPECT_DOUBLE_EQ(t.titleText->width, menu_test::kPromptWidth);
  EXPECT_EQ(t.titleText->animation.name(), "idle");
  EXPECT_DOUBLE_EQ(t.blackScreen->width, 1280);
  EXPECT_DOUBLE_EQ(t.blackScreen->height, 720);
  EXPECT_FALSE(FlxG::mouse.getVisible());
}

TEST_F(TitleStateTest, IntroFileLinesAreCutIntoPartsWithoutTrimming) {
  struct Case {
    std::string file;
    std::vector<std::vector<std::string>> pairs;
  };
  // A line break at the end gives one more line holding a single empty part, a carriage return
  // stays on the last part, and an empty file still gives one line to pick.
  const std::vector<Case> cases = {
      {"a--b\nc--d", {{"a", "b"}, {"c", "d"}}},
      {"a--b\n", {{"a", "b"}, {""}}},
      {"one--two--three\r\n", {{"one", "two", "three\r"}, {""}}},
      {"lonely", {{"lonely"}}},
      {"", {{""}}},
  };
  open();
  for (const auto& c : cases) {
    menu_test::setIntroText(c.file);
    EXPECT_EQ(title().getIntroTextShit(), c.pairs) << c.file;
  }
}

TEST_F(TitleStateTest, ChosenLineFeedsBeatsNineAndEleven) {
  struct Case {
    std::string file;
    std::vector<std::string> beat9;
    std::vector<std::string> beat11;
  };
  // Beat 9 shows the first part and beat 11 adds the second; a third part is not shown by then. A
  // line without a second part gives an empty text at beat 11, not a missing row.
  const std::vector<Case> cases = {
      {"one--two--three", {"one"}, {"one", "two"}},
      {"whole line", {"whole line"}, {"whole line", ""}},
      {"", {""}, {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    beats.clear();
    // While this flag is set, a new title screen skips its intro, and beats 9 and 11 would show no
    // lines.
    TitleState::initialized = false;
    menu_test::setIntroText(c.file);
    open();
    stepToBeat(11);
    EXPECT_EQ(beats[9].texts, c.beat9);
    EXPECT_EQ(beats[11].texts, c.beat11);
  }
  // An empty line shows no letter.
  EXPECT_EQ(title().textGroup->members[0]->length(), 0);
}

TEST_F(TitleStateTest, PickIsSeededAndMissingFileLeavesEmptyLines) {
  menu_test::setIntroText("l0--a\nl1--b\nl2--c\nl3--d");
  // A second generator with the same seed and a list of the same length makes the same pick. This
  // holds while the title's pick is the first draw after seeding; a new draw before it would shift
  // the result.
  FlxRandom model(99);
  std::vector<std::string> lines = {"l0", "l1", "l2", "l3"};
  std::string expected = *model.getObject(lines);
  open(Json::object(), 99);
  ASSERT_EQ(title().curWacky.size(), 2u);
  EXPECT_EQ(title().curWacky[0], expected);

  std::filesystem::remove(menu_test::tree().root() / "assets/data/introText.txt");
  beats.clear();
  TitleState::initialized = false;
  open();
  EXPECT_TRUE(title().curWacky.empty());
  EXPECT_TRUE(h->traced("could not read the intro texts"));
  stepToBeat(11);
  EXPECT_EQ(beats[11].texts, (std::vector<std::string>{"", ""}));
  menu_test::setIntroText("first--second");
}

TEST_F(TitleStateTest, PressesDuringTheFirstSecondDoNothing) {
  open();
  // The tap and 20 frames stay far below the 120 frames of the first second, so the press meets a
  // screen without an intro.
  h->tap(FlxKey::ENTER);
  h->step(20);
  EXPECT_FALSE(title().skippedIntro);
  EXPECT_FALSE(title().transitioning);
  EXPECT_EQ(FlxG::sound.music, nullptr);
  waitForIntro();
  EXPECT_FALSE(title().skippedIntro);
  EXPECT_TRUE(TitleState::initialized);
}

TEST_F(TitleStateTest, FirstPressSkipsTheIntroAndTheNextConfirms) {
  open();
  waitForIntro();
  stepToBeat(3);
  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(title().skippedIntro);
  EXPECT_FALSE(title().transitioning);
  EXPECT_GT(FlxG::camera->flashAlpha(), 0);
  EXPECT_EQ(title().indexOf(title().credGroup), -1);
  EXPECT_EQ(title().titleText->animation.name(), "idle");

  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(title().transitioning);
  EXPECT_TRUE(MainMenuState::firstStart);
  EXPECT_EQ(StateOrigin::stateFrom, "title");
  EXPECT_EQ(title().titleText->animation.name(), "press");
  auto sounds = menu_test::liveSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "confirmMenu"), sounds.end());

  // Fading for a second, then the main menu; presses in between change
  // nothing, the F key still toggles full screen.
  h->step(50);
  // Fifty steps and the tap's own frame make 51 of the fade's 120, so the alpha is near 1 - 0.425
  // = 0.575.
  EXPECT_NEAR(title().logoBl->getAlpha(), 1 - 51 / 120.0, 0.02);
  EXPECT_NEAR(title().titleText->getAlpha(), title().logoBl->getAlpha(), 1e-9);
  const bool fullscreen = FlxG::getFullscreen();
  h->tap(FlxKey::F);
  EXPECT_NE(FlxG::getFullscreen(), fullscreen);
  h->tap(FlxKey::ENTER);
  ASSERT_TRUE(h->is<TitleState>());
  ASSERT_TRUE(h->stepUntil([&] { return h->is<MainMenuState>(); }, 120));
  // The menu music plays on.
  ASSERT_NE(FlxG::sound.music, nullptr);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
}

TEST_F(TitleStateTest, ConfirmWithoutFlashingKeepsThePromptStillButTheSkipFlashes) {
  open({{"flashing", false}});
  waitForIntro();
  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(title().skippedIntro);
  EXPECT_GT(FlxG::camera->flashAlpha(), 0);
  // The saved setting governs the prompt's press animation, not the camera flash of the skip, so
  // this press leaves the prompt idle.
  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(title().transitioning);
  EXPECT_EQ(title().titleText->animation.name(), "idle");
}

TEST_F(TitleStateTest, BeatSeventeenSkipsAndALaterPressConfirms) {
  open();
  stepToBeat(17);
  EXPECT_TRUE(title().skippedIntro);
  EXPECT_FALSE(title().transitioning);
  h->tap(FlxKey::ENTER);
  EXPECT_TRUE(title().transitioning);
}

TEST_F(TitleStateTest, GamepadStartConfirmsToo) {
  open();
  auto* pad = h->connectGamepad();
  // By beat 17 the intro is over, so START confirms instead of skipping.
  stepToBeat(17);
  pad->setButton(FlxGamepadInputID::START, true);
  h->step();
  pad->setButton(FlxGamepadInputID::START, false);
  EXPECT_TRUE(title().transitioning);
}

TEST_F(TitleStateTest, LaterEntrySkipsTheIntroAndKeepsTheMusic) {
  open();
  stepToBeat(17);
  // Held so that the check at the end can show that the second visit plays on with the same music
  // object.
  auto music = FlxG::sound.music;
  const double musicAt = music->getTime();
  FlxG::switchState(std::make_shared<RecordingTitle>());
  h->step();
  ASSERT_TRUE(h->is<RecordingTitle>());
  EXPECT_FALSE(title().skippedIntro);
  // A press before the scene is built finds nothing to reveal.
  h->tap(FlxKey::ENTER);
  EXPECT_FALSE(title().skippedIntro);
  waitForIntro();
  EXPECT_TRUE(title().skippedIntro);
  EXPECT_EQ(FlxG::sound.music, music);
  EXPECT_GE(music->getTime(), musicAt);
}

TEST_F(TitleStateTest, ALaterEntryReadsBackGivenBackArtAsItIsMadeNotMidIntro) {
  // As in the game, the art stays cached across screens.
  open(Json::object(), 7, [] { FlxGraphic::defaultPersist = true; });
  waitForIntro();
  // Left for another screen, the title's art is given back, as a screen
  // switch gives back drawn art that nothing holds.
  FlxG::switchState(std::make_shared<FlxState>());
  h->step();
  std::vector<vexa::render::TexturePtr> art;
  for (const auto& graphic : TitleState::preload()) art.push_back(graphic->texture());
  ASSERT_FALSE(art.empty());
  // Done by hand to put the textures in the state of given-back art. The held pointers let the
  // test look at the same textures after the title returns.
  for (const auto& texture : art) texture->setPixelsAside();

  FlxG::switchState(std::make_shared<RecordingTitle>());
  h->step();
  ASSERT_EQ(title().credGroup, nullptr) << "the intro is not built yet";
  for (const auto& texture : art) EXPECT_FALSE(texture->pixelsSetAside());
}

TEST_F(TitleStateTest, SavedUnlocksPatchTheWeekList) {
  struct Case {
    Json save;
    std::vector<bool> before;
    std::vector<bool> after;
  };
  // In these cases a saved value other than null triggers the patch, whatever it holds. A list of
  // three gets true put in front, so false, true, false becomes true, false, true, false. A list
  // of five keeps its length and has its first entry set to true.
  const std::vector<Case> cases = {
      {Json::object(), {false, true, false}, {false, true, false}},
      {{{"weekUnlocked", Json::array({true})}}, {false, true, false}, {true, false, true, false}},
      {{{"weekUnlocked", false}}, {false, true, true, true, true}, {true, true, true, true, true}},
      {{{"weekUnlocked", nullptr}}, {false, true, false}, {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save.dump());
    // Set through prepare because opening the scene resets the statics, and the title patches the
    // list as it opens.
    open(c.save, 7, [&] { StoryMenuState::weekUnlocked = c.before; });
    EXPECT_EQ(StoryMenuState::weekUnlocked, c.after);
  }
}

TEST_F(TitleStateTest, LeavingBeforeTheIntroStartsNothing) {
  open();
  FlxG::switchState(std::make_shared<FlxState>());
  // Two seconds, twice the delay before the intro, so a timer that outlived the screen would have
  // started the music. The flag stays false, so a next visit would still play the intro.
  h->step(240);
  EXPECT_EQ(FlxG::sound.music, nullptr);
  EXPECT_FALSE(TitleState::initialized);
}

}  // namespace
