// The animation offset viewer under the harness, on the play tests' folder
// (every character frame there is a 20 x 30 picture): what it builds for
// each kind of id, the offset list, and scripted keys against offsets,
// selection, zoom, panning and the overlays.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "core/FlxObject.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "editor/AnimationDebug.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "util/FloatText.h"

namespace {

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

// "eerie" as the character table has it, in the offset table's order.
const std::vector<std::pair<std::string, std::array<double, 2>>> kEerie = {
    {"danceLeft", {0, 0}},    {"danceRight", {0, 0}},     {"singDOWN", {-50, -130}},
    {"singLEFT", {130, -10}}, {"singRIGHT", {-130, -14}}, {"singUP", {-20, 26}},
};

// The expected text has no blank after the comma. Both numbers go through floatToText, so whole
// offsets and fractions are spelled by one helper instead of by hand.
std::string lineOf(const std::string& name, std::array<double, 2> pair) {
  return name + ": [" + vexa::floatToText(pair[0]) + "," + vexa::floatToText(pair[1]) + "]";
}

// Each test gets a fresh host. The accessors look the viewer up again on every call, so they stay
// right when a test opens a second one.
class AnimationDebugTest : public ::testing::Test {
 protected:
  // The first screen of the game, or the next one.
  AnimationDebug& open(const std::string& id) {
    // With no frame run there is no screen to switch away from, so the first call starts the game.
    // Later calls replace the running state, and a reference from an earlier open() must not be
    // used after that.
    if (host.h.framesRun() == 0)
      host.h.start<AnimationDebug>(id);
    else
      FlxG::switchState(std::make_shared<AnimationDebug>(id));
    // The requested state has to become the current one before viewer() asks for it.
    host.h.step();
    return viewer();
  }
  AnimationDebug& viewer() { return host.h.current<AnimationDebug>(); }
  // Presses the keys together for one frame.
  void keys(const std::vector<int>& codes) {
    // All codes go down before the step, so the viewer sees them as one combination. The release
    // comes after the step without a frame of its own, and the same key in the next call still
    // counts as a new press.
    for (int code : codes) host.h.press(code);
    host.h.step();
    for (int code : codes) host.h.release(code);
  }
  std::vector<std::string> lines() {
    std::vector<std::string> texts;
    for (const auto& line : viewer().dumbTexts->members) texts.push_back(line->getText());
    return texts;
  }
  // The expected list is the table with at most one pair replaced. A name that matches no row
  // leaves the table as it stands.
  static std::vector<std::string> eerieLines(const std::string& changed = "",
                                             std::array<double, 2> pair = {}) {
    std::vector<std::string> texts;
    for (const auto& [name, offset] : kEerie)
      texts.push_back(lineOf(name, name == changed ? pair : offset));
    return texts;
  }
  // at() throws on a bad index, so this can't be used for a character without animations; such a
  // test reads curAnim itself.
  std::string selected() { return viewer().animList.at(viewer().curAnim); }

  // The chart is a single section without notes. It is also what PlayState has to play when a test
  // leaves the viewer.
  PlayHost host{chart(150, {section(true, {})})};
};

struct Built {
  const char* id;  // empty: the default
  bool player;     // shown as the player character
  // The expected flipX of the character; the next field is that of its overlay. They are separate
  // because the two can differ, as they do for bf-pixel.
  bool mirrored;
  bool overlayMirrored;
};

// googletest finds this by argument lookup and uses it to print the parameter, so a failing case
// is named by its id.
void PrintTo(const Built& b, std::ostream* os) {
  *os << (*b.id ? b.id : "(default)");
}

class AnimationDebugBuild : public AnimationDebugTest,
                            public ::testing::WithParamInterface<Built> {};

TEST_P(AnimationDebugBuild, ShowsTheIdAsPlayerOrOpponentWithAHiddenOverlayOnTop) {
  const Built& b = GetParam();
  if (*b.id)
    open(b.id);
  else {
    // open() passes an id every time, so the constructor's default argument needs this direct
    // start.
    host.h.start<AnimationDebug>();
    host.h.step();
  }
  AnimationDebug& v = viewer();
  const std::string id = *b.id ? b.id : "eerie";
  EXPECT_EQ(v.daAnim, id);
  EXPECT_EQ(v.isBF, b.player);
  EXPECT_EQ(v.isDad, !b.player);
  EXPECT_EQ(host.h.traced("DAD"), !b.player);

  // The conversion gives both arms of the conditional the type shared_ptr<Character>, whichever
  // member is picked.
  std::shared_ptr<Character> overlay =
      b.player ? std::shared_ptr<Character>(v.bfOverlay) : v.dadOverlay;
  ASSERT_TRUE(v.char_);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(v.char_, b.player ? std::shared_ptr<Character>(v.bf) : v.dad);
  // Just one pair is built, and the other side's pointers stay null. Code that handles both kinds
  // must therefore branch on isBF or isDad first.
  if (b.player) {
    EXPECT_FALSE(v.dad);
    EXPECT_FALSE(v.dadOverlay);
  } else {
    EXPECT_FALSE(v.bf);
    EXPECT_FALSE(v.bfOverlay);
  }
  // The player is a different class, not merely a flag. An id that starts with "bf", such as
  // bf-pixel, is still built as an opponent.
  EXPECT_EQ(dynamic_cast<Boyfriend*>(v.char_.get()) != nullptr, b.player);
  for (const auto& c : {v.char_, overlay}) {
    EXPECT_EQ(c->curCharacter, id);
    EXPECT_EQ(c->isPlayer, b.player) << "only bf stands on the player's side";
    EXPECT_TRUE(c->debugMode);
    EXPECT_DOUBLE_EQ(c->x, (FlxG::width - c->width) / 2);
    EXPECT_DOUBLE_EQ(c->y, (FlxG::height - c->height) / 2);
  }
  EXPECT_EQ(v.char_->flipX, b.mirrored);
  EXPECT_EQ(overlay->flipX, b.overlayMirrored);
  EXPECT_DOUBLE_EQ(v.char_->getAlpha(), 1);
  // The overlay exists from the start and is hidden by alpha alone.
  EXPECT_DOUBLE_EQ(overlay->getAlpha(), 0);
  // The overlay draws right on top of its character.
  EXPECT_EQ(v.indexOf(overlay), v.indexOf(v.char_) + 1);

  // The list gives every offset the table has, in its order.
  ASSERT_EQ(v.animList.size(), v.char_->animOffsets.size());
  // The sizes were asserted equal above, so i stays in range while the map is walked.
  size_t i = 0;
  for (const auto& [name, pair] : v.char_->animOffsets) EXPECT_EQ(v.animList[i++], name);
  EXPECT_EQ(v.curAnim, 0);
}

// bf is the one player among the five. bf-pixel has a mirrored overlay over an unmirrored
// character, while blaze has both mirrored.
INSTANTIATE_TEST_SUITE_P(Ids, AnimationDebugBuild,
                         ::testing::Values(Built{"", false, false, false},
                                           Built{"bf", true, false, false},
                                           Built{"bf-pixel", false, false, true},
                                           Built{"gf", false, false, false},
                                           Built{"blaze", false, true, true}));

TEST_F(AnimationDebugTest, BuildsTheGridTextsAndCameraAndStopsTheMusic) {
  // The first viewer is there to get the engine running, so that music can be started. The second
  // one is the one expected to stop it.
  open("eerie");
  FlxG::sound.playMusic(Paths::inst("Test Song"));
  ASSERT_TRUE(FlxG::sound.music->getPlaying());
  AnimationDebug& v = open("eerie");
  EXPECT_FALSE(FlxG::sound.music->getPlaying());

  auto grid = std::dynamic_pointer_cast<FlxSprite>(v.members.at(0));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->width, FlxG::width);
  EXPECT_EQ(grid->height, FlxG::height);
  // A factor of 0.5 makes the grid move half as far as the camera does; the texts use 0 and stay
  // put on the screen.
  EXPECT_DOUBLE_EQ(grid->scrollFactor.x, 0.5);
  EXPECT_DOUBLE_EQ(grid->scrollFactor.y, 0.5);

  EXPECT_DOUBLE_EQ(v.textAnim->x, 300);
  EXPECT_DOUBLE_EQ(v.textAnim->y, 16);
  EXPECT_EQ(v.textAnim->getSize(), 26);
  EXPECT_DOUBLE_EQ(v.textAnim->scrollFactor.x, 0);
  EXPECT_DOUBLE_EQ(v.textAnim->scrollFactor.y, 0);
  // The label and the selection disagree at first: the text names danceRight, while index 0 of the
  // list is danceLeft.
  EXPECT_EQ(v.textAnim->getText(), "danceRight") << "the first animation the table names";

  EXPECT_EQ(lines(), eerieLines());
  for (int i = 0; i < v.dumbTexts->length(); ++i) {
    const FlxText& line = *v.dumbTexts->members[i];
    EXPECT_DOUBLE_EQ(line.x, 10);
    EXPECT_DOUBLE_EQ(line.y, 20 + 18 * i);
    EXPECT_TRUE(line.getAutoSize());
    EXPECT_EQ(line.getSize(), 15);
    EXPECT_EQ(line.getColor(), 0xFF0000FFu);
    EXPECT_DOUBLE_EQ(line.scrollFactor.x, 0);
  }

  EXPECT_DOUBLE_EQ(v.camFollow->width, 2);
  EXPECT_DOUBLE_EQ(v.camFollow->height, 2);
  // Half the screen less 1 puts the centre of the 2 pixel wide target on the screen's centre.
  EXPECT_DOUBLE_EQ(v.camFollow->x, FlxG::width / 2.0 - 1);
  EXPECT_DOUBLE_EQ(v.camFollow->y, FlxG::height / 2.0 - 1);
  EXPECT_EQ(FlxG::camera->target.lock(), v.camFollow);
}

TEST_F(AnimationDebugTest, OpensWithoutAnyMusic) {
  FlxG::sound.music = nullptr;
  open("eerie");
  EXPECT_EQ(lines(), eerieLines());
}

// One script of key presses. Each inner list is one frame's combination, and the offset is the
// final pair, not the change.
struct KeyScript {
  const char* what;
  std::vector<std::vector<int>> frames;
  const char* anim;  // the selection afterwards
  std::array<double, 2> offset;
};

void PrintTo(const KeyScript& k, std::ostream* os) {
  *os << k.what;
}

class AnimationDebugKeys : public AnimationDebugTest,
                           public ::testing::WithParamInterface<KeyScript> {};

// A sprite's offset is subtracted from its position when drawn. That is why up and left add to the
// pair and down and right take from it.
TEST_P(AnimationDebugKeys, NudgeTheSelectedOffsetTheArrowsWay) {
  const KeyScript& k = GetParam();
  AnimationDebug& v = open("eerie");
  for (const auto& frame : k.frames) keys(frame);
  EXPECT_EQ(selected(), k.anim);
  EXPECT_EQ(v.char_->animOffsets.at(k.anim), k.offset);
  EXPECT_EQ(lines(), eerieLines(k.anim, k.offset));
  // The changed pair is applied at once: the selection plays with it.
  EXPECT_EQ(v.char_->animation.name(), k.anim);
  EXPECT_DOUBLE_EQ(v.char_->offset.x, k.offset[0]);
  EXPECT_DOUBLE_EQ(v.char_->offset.y, k.offset[1]);
}

// Two traces. S twice selects singDOWN at {-50, -130}; UP twice gives y -128 and LEFT gives x -49.
// W from index 0 wraps to singUP at {-20, 26}; SHIFT with DOWN gives y 16 and RIGHT gives x -21.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AnimationDebugKeys,
    ::testing::Values(
        KeyScript{"up adds to y", {{FlxKey::UP}}, "danceLeft", {0, 1}},
        KeyScript{"down takes from y", {{FlxKey::DOWN}}, "danceLeft", {0, -1}},
        KeyScript{"left adds to x", {{FlxKey::LEFT}}, "danceLeft", {1, 0}},
        KeyScript{"right takes from x", {{FlxKey::RIGHT}}, "danceLeft", {-1, 0}},
        KeyScript{"shift makes it ten", {{FlxKey::SHIFT, FlxKey::UP}}, "danceLeft", {0, 10}},
        KeyScript{"shift held over two presses",
                  {{FlxKey::SHIFT, FlxKey::RIGHT}, {FlxKey::SHIFT, FlxKey::RIGHT}},
                  "danceLeft",
                  {-20, 0}},
        KeyScript{"up and down cancel", {{FlxKey::UP, FlxKey::DOWN}}, "danceLeft", {0, 0}},
        KeyScript{"left and right cancel", {{FlxKey::LEFT, FlxKey::RIGHT}}, "danceLeft", {0, 0}},
        KeyScript{"up and left both apply", {{FlxKey::UP, FlxKey::LEFT}}, "danceLeft", {1, 1}},
        KeyScript{"on the selected animation only",
                  {{FlxKey::S}, {FlxKey::S}, {FlxKey::UP}, {FlxKey::UP}, {FlxKey::LEFT}},
                  "singDOWN",
                  {-49, -128}},
        KeyScript{"after wrapping to the last",
                  {{FlxKey::W}, {FlxKey::SHIFT, FlxKey::DOWN}, {FlxKey::RIGHT}},
                  "singUP",
                  {-21, 16}}));

TEST_F(AnimationDebugTest, WAndSWrapAndPlayTheSelection) {
  AnimationDebug& v = open("eerie");
  keys({FlxKey::W});
  EXPECT_EQ(selected(), "singUP");
  EXPECT_EQ(v.char_->animation.name(), "singUP");
  // The label is checked a frame later than the animation itself.
  host.h.step();
  EXPECT_EQ(v.textAnim->getText(), "singUP");
  keys({FlxKey::S});
  EXPECT_EQ(selected(), "danceLeft");
  EXPECT_EQ(v.char_->animation.name(), "danceLeft");
  keys({FlxKey::S});
  EXPECT_EQ(selected(), "danceRight");
  // The overlay stays in its own pose.
  EXPECT_EQ(v.dadOverlay->animation.name(), "danceRight");
  // The selection is at index 1, so the first W reaches 0 and the second wraps to the last entry.
  keys({FlxKey::W});
  keys({FlxKey::W});
  EXPECT_EQ(selected(), "singUP");
}

TEST_F(AnimationDebugTest, PlayingAgainGoesOnWithARunningAnimationAndRestartsAFinishedOne) {
  AnimationDebug& v = open("eerie");
  keys({FlxKey::W});  // singUP: 14 frames at 24 a second
  // singUP lasts 14 / 24, about 0.58 seconds. The 30 steps must end inside it, which the two
  // ASSERTs below confirm.
  host.h.step(30);
  const auto& singUp = v.char_->animation.curAnim;
  ASSERT_FALSE(singUp->finished);
  const int frame = singUp->getCurFrame();
  ASSERT_GT(frame, 0);
  keys({FlxKey::SPACE});
  EXPECT_GE(v.char_->animation.curAnim->getCurFrame(), frame) << "not restarted";

  host.h.stepSeconds(1);
  ASSERT_TRUE(v.char_->animation.curAnim->finished);
  // W and S together leave the selection where it is but still play it, so this replays without
  // SPACE.
  keys({FlxKey::W, FlxKey::S});
  EXPECT_EQ(selected(), "singUP");
  EXPECT_FALSE(v.char_->animation.curAnim->finished) << "a finished one starts again";
  // The frame that restarts the animation may already advance it, hence 1 is allowed as well as 0.
  EXPECT_LE(v.char_->animation.curAnim->getCurFrame(), 1);
  EXPECT_EQ(v.dumbTexts->length(), 6);
}

TEST_F(AnimationDebugTest, RefreshesLeaveOneLinePerAnimationInPlace) {
  AnimationDebug& v = open("eerie");
  // This copy keeps the first lines alive, so their exists flag can still be read after the group
  // has replaced them.
  std::vector<std::shared_ptr<FlxText>> first = v.dumbTexts->members;
  keys({FlxKey::SPACE});
  keys({FlxKey::S});
  keys({FlxKey::UP, FlxKey::DOWN});
  // LEFT takes danceRight to {1, 0}. The next combination keeps the selection and RIGHT brings it
  // back to {0, 0}, so the list must equal the untouched table.
  keys({FlxKey::LEFT});
  keys({FlxKey::W, FlxKey::S, FlxKey::RIGHT});
  EXPECT_EQ(lines(), eerieLines());
  for (int i = 0; i < v.dumbTexts->length(); ++i)
    EXPECT_DOUBLE_EQ(v.dumbTexts->members[i]->y, 20 + 18 * i);
  for (const auto& old : first) EXPECT_FALSE(old->exists) << "a replaced line is killed";
  EXPECT_EQ(v.animList.size(), kEerie.size()) << "refreshes do not list the names again";
}

TEST_F(AnimationDebugTest, EAndQZoomByAQuarterWithoutBound) {
  open("eerie");
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 1);
  // Twelve quarters on top of 1 give 4. The fifteen steps down later leave 4 - 3.75 = 0.25, so one
  // more Q asks for exactly 0.
  for (int i = 0; i < 12; ++i) keys({FlxKey::E});
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 4);
  keys({FlxKey::E, FlxKey::Q});
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 4);
  for (int i = 0; i < 15; ++i) keys({FlxKey::Q});
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 0.25);
  // A zoom of 0 is the engine's default zoom.
  keys({FlxKey::Q});
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), FlxCamera::defaultZoom);
}

TEST_F(AnimationDebugTest, IJKLPanTheCameraTarget) {
  AnimationDebug& v = open("eerie");
  struct Pan {
    std::vector<int> held;
    double vx, vy;
  };
  const Pan pans[] = {
      {{FlxKey::I}, 0, -90},
      {{FlxKey::K}, 0, 90},
      {{FlxKey::J}, -90, 0},
      {{FlxKey::L}, 90, 0},
      {{FlxKey::I, FlxKey::K}, 0, -90},
      {{FlxKey::J, FlxKey::L, FlxKey::K}, -90, 90},
      {{}, 0, 0},
  };
  for (const Pan& pan : pans) {
    for (int code : pan.held) host.h.press(code);
    host.h.step();
    EXPECT_DOUBLE_EQ(v.camFollow->velocity.x, pan.vx);
    EXPECT_DOUBLE_EQ(v.camFollow->velocity.y, pan.vy);
    for (int code : pan.held) host.h.release(code);
  }
  host.h.step();
  const double x = v.camFollow->x;
  host.h.press(FlxKey::L);
  host.h.stepSeconds(1);
  // At 90 pixels a second, one second moves the target 90 pixels; the tolerance is one pixel.
  EXPECT_NEAR(v.camFollow->x - x, 90, 1);
  host.h.release(FlxKey::L);
  host.h.step(2);
  EXPECT_DOUBLE_EQ(v.camFollow->velocity.x, 0);
}

TEST_F(AnimationDebugTest, DeleteSwitchesTheOverlayBetweenHiddenAndSeeThrough) {
  for (const char* id : {"bf", "eerie"}) {
    SCOPED_TRACE(id);
    AnimationDebug& v = open(id);
    Character& overlay = v.isBF ? *v.bfOverlay : *v.dadOverlay;
    keys({FlxKey::DELETE});
    EXPECT_DOUBLE_EQ(overlay.getAlpha(), 0.4);
    keys({FlxKey::DELETE});
    EXPECT_DOUBLE_EQ(overlay.getAlpha(), 0);
    // Neither of the two usual values: whatever is not 0 counts as shown, so DELETE hides it
    // instead of going to 0.4.
    overlay.setAlpha(0.7);
    keys({FlxKey::DELETE});
    EXPECT_DOUBLE_EQ(overlay.getAlpha(), 0);
    EXPECT_DOUBLE_EQ(v.char_->getAlpha(), 1);
  }
}

TEST_F(AnimationDebugTest, EndUnmirrorsTheOpponentOverlayAndLeavesThePlayerAlone) {
  AnimationDebug& v = open("bf-pixel");
  ASSERT_TRUE(v.dadOverlay->flipX);
  keys({FlxKey::END});
  EXPECT_FALSE(v.dadOverlay->flipX);
  EXPECT_FALSE(v.dad->flipX);

  AnimationDebug& p = open("bf");
  // Mirrored by hand, so that an END that wrongly reached the player's overlay would show.
  p.bfOverlay->flipX = true;
  // Opening bf-pixel has traced already; after clearing, whatever is traced comes from END.
  host.h.clearTraces();
  keys({FlxKey::END});
  EXPECT_TRUE(p.bfOverlay->flipX) << "END is for an opponent's overlay";
  EXPECT_FALSE(p.bf->flipX);
  EXPECT_TRUE(host.h.traces().empty());
}

TEST_F(AnimationDebugTest, ACharacterWithoutAnimationsIgnoresTheListKeys) {
  // This id yields an empty list, where wrapping has no valid index to go to. The selection must
  // stay 0 through every key.
  AnimationDebug& v = open("nobody");
  EXPECT_TRUE(v.animList.empty());
  EXPECT_EQ(v.dumbTexts->length(), 0);
  for (int key : {FlxKey::W, FlxKey::S, FlxKey::SPACE, FlxKey::UP, FlxKey::DOWN, FlxKey::LEFT,
                  FlxKey::RIGHT, FlxKey::END, FlxKey::DELETE})
    keys({key});
  keys({FlxKey::W, FlxKey::S, FlxKey::UP});
  EXPECT_EQ(v.curAnim, 0);
  EXPECT_EQ(v.dumbTexts->length(), 0);
  EXPECT_TRUE(v.char_->animOffsets.empty());
  EXPECT_EQ(v.textAnim->getText(), "");
  EXPECT_TRUE(host.h.is<AnimationDebug>());
}

TEST_F(AnimationDebugTest, EscapePlaysTheSameChartAgainAndForgetsTheEdits) {
  const Song before = PlayState::SONG;
  open("eerie");
  keys({FlxKey::SHIFT, FlxKey::UP});
  // Without this check the test could pass because the edit never happened.
  ASSERT_EQ(viewer().char_->animOffsets.at("danceLeft"), (std::array<double, 2>{0, 10}));
  keys({FlxKey::ESCAPE});
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 10));
  EXPECT_EQ(PlayState::SONG.data, before.data);

  // The new viewer must take its offsets from the table again, not from the edited character.
  open("eerie");
  EXPECT_EQ(lines(), eerieLines());
}

}  // namespace
