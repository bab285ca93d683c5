/*
 * Builds characters by id over a headless game and checks what construction, playAnim, dance and
 * update do to their animation, offset, flip and timers. A table drives one parameterised test
 * that builds each id for both sides, while the fixture tests follow the state that earlier calls
 * leave behind: the danced flag picks the next dance, and holdTimer decides when an opponent stops
 * singing. Boyfriend is tested as the player-side character with its own follow-ups to a miss and
 * to a death. The tempo is shared static state, so the behaviour fixture sets it before each test
 * and puts it at 100 afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "TestName.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"

namespace {

using character_test::CharacterScene;
using character_test::frameNames;
using character_test::kFrameHeight;
using character_test::kFrameWidth;
using character_test::numbered;

// One row of what a freshly built character must show. The offset fields sample a single entry of
// animOffsets, so a row does not pin the character's other offsets.
struct Expected {
  std::string id;
  std::string image;  // the atlas image's id
  size_t animations;
  std::string playing;  // right after construction
  // Health bar colour with the alpha in the top byte; the rows all use 0xFF, fully opaque.
  std::uint32_t color;
  bool flippedAsOpponent;
  bool flippedAsPlayer;
  bool swapsSides;  // singLEFT and singRIGHT exchange frames on the player's side
  std::string offsetName;
  double offsetX;
  double offsetY;
  double pixelScale;  // 1 for smooth art
};

// GoogleTest finds this overload by argument-dependent lookup and prints the id in a failure
// instead of the raw bytes of the struct, so it has to stay in the same namespace as Expected.
void PrintTo(const Expected& e, std::ostream* os) {
  *os << e.id;
}

// In each row the two flip columns are opposites, because a character is mirrored on exactly one
// side. Swapping is a separate matter: blaze is flipped as an opponent like the bf rows, yet still
// exchanges its left and right frames. Ids may share an atlas and differ in offsets, as mom (250,
// -23) and mom-car (149, -28) do for singLEFT.
const std::vector<Expected> kExpected = {
    {"gf", "characters/gf", 9, "danceRight", 0xFFBC3AA8, false, true, true, "singLEFT", 0, -19, 1},
    {"gf-christmas", "characters/gf", 11, "danceRight", 0xFFBC3AA8, false, true, true, "hairBlow",
     45, -8, 1},
    {"gf-car", "characters/gfCar", 3, "danceRight", 0xFFBC3AA8, false, true, false, "danceLeft", 0,
     0, 1},
    {"gf-pixel", "retro/gfPixel", 3, "danceRight", 0xFFBC3AA8, false, true, false, "danceRight", 0,
     0, 6},
    {"dad", "characters/dadAssets", 5, "idle", 0xFF00EAFF, false, true, true, "singUP", -6, 53, 1},
    {"eerie", "characters/creakers", 6, "danceRight", 0xFF66F3FF, false, true, true, "singDOWN",
     -50, -130, 1},
    {"mom", "characters/momAssets", 5, "idle", 0xFF00EAFF, false, true, true, "singLEFT", 250, -23,
     1},
    {"mom-car", "characters/momAssets", 5, "idle", 0xFF00EAFF, false, true, true, "singLEFT", 149,
     -28, 1},
    {"monster", "characters/citrus", 5, "idle", 0xFFFF0007, false, true, true, "singUP", -119, 31,
     1},
    {"monster-christmas", "characters/citrus", 5, "idle", 0xFFFF0007, false, true, true,
     "singRIGHT", 44, -41, 1},
    {"blaze", "characters/Blaze", 5, "idle", 0xFFFF33FF, true, false, true, "singDOWN", -15, -78,
     1},
    {"bf", "characters/bf", 16, "idle", 0xFF66FF99, true, false, false, "singDOWN", 13, -50, 1},
    {"bf-christmas", "characters/bfChristmas", 10, "idle", 0xFF66FF99, true, false, false, "scared",
     -4, 0, 1},
    {"bf-car", "characters/bfCar", 10, "idle", 0xFF66FF99, true, false, false, "singDOWN", 12, -62,
     1},
    {"bf-pixel", "retro/bfPixel", 9, "idle", 0xFF66FF99, true, false, false, "singUP", 0, 0, 6},
    {"bf-pixel-dead", "retro/bfPixelsDEAD", 4, "firstDeath", 0xFFFF0000, true, false, false,
     "deathLoop", -37, 0, 6},
    {"idol", "retro/idol", 5, "idle", 0xFFFF0000, false, true, true, "singLEFT", 40, 0, 6},
    {"idol-angry", "retro/idol", 5, "idle", 0xFFFF0000, false, true, true, "singUP", 5, 37, 6},
    {"wraith", "retro/wraith", 5, "idle", 0xFFFF0000, false, true, true, "singDOWN", 170, 110, 6},
    {"parents-christmas", "characters/parents", 9, "idle", 0xFF00EAFF, false, true, true,
     "singRIGHT-alt", -1, -24, 1},
    {"parents-creepy", "characters/Parents_assets", 9, "idle", 0xFFFF0007, false, true, true,
     "singDOWN-alt", -30, -27, 1},
};

class CharacterIds : public ::testing::TestWithParam<Expected> {
 protected:
  // The scene starts the game over the test assets before the test body runs and outlives the
  // characters declared there.
  CharacterScene scene;
};

TEST_P(CharacterIds, BuildsEachIdOnBothSides) {
  const Expected& e = GetParam();
  Character opponent(10, 20, e.id);
  Character player(10, 20, e.id, true);

  EXPECT_TRUE(opponent.visible);
  EXPECT_EQ(opponent.curCharacter, e.id);
  // Stops here on a missing graphic, since the next line dereferences it.
  ASSERT_TRUE(opponent.getGraphic());
  EXPECT_EQ(opponent.getGraphic()->key(), "assets/images/" + e.image + ".png");
  EXPECT_EQ(opponent.animation.getNameList().size(), e.animations);
  EXPECT_EQ(opponent.animation.name(), e.playing);
  EXPECT_EQ(opponent.healthbarColor, e.color);
  EXPECT_EQ(opponent.flipX, e.flippedAsOpponent);
  EXPECT_EQ(player.flipX, e.flippedAsPlayer);
  EXPECT_TRUE(player.isPlayer);

  // An assertion rather than an expectation, because at() below throws when the name is absent.
  ASSERT_EQ(opponent.animOffsets.count(e.offsetName), 1u);
  EXPECT_EQ(opponent.animOffsets.at(e.offsetName)[0], e.offsetX);
  EXPECT_EQ(opponent.animOffsets.at(e.offsetName)[1], e.offsetY);
  // An offset can be stored under a name that has no animation, so applying it through playAnim is
  // checked just for names that can play.
  if (opponent.animation.exists(e.offsetName)) {
    opponent.playAnim(e.offsetName);
    EXPECT_EQ(opponent.offset.x, e.offsetX);
    EXPECT_EQ(opponent.offset.y, e.offsetY);
  }

  // Only the frame lists change hands; names, rates and offsets stay.
  for (const auto& [mine, theirs] : std::vector<std::pair<std::string, std::string>>{
           {"singLEFT", "singRIGHT"}, {"singRIGHT", "singLEFT"}}) {
    // Some ids have no sing animations at all, gf-car for one; at() below would then have nothing
    // sure to find.
    if (!opponent.animation.exists(mine)) continue;
    EXPECT_EQ(frameNames(player, mine), frameNames(opponent, e.swapsSides ? theirs : mine)) << mine;
    EXPECT_EQ(player.animOffsets.at(mine), opponent.animOffsets.at(mine));
  }
  // Miss animations are not exchanged between the sides. For a character without them frameNames
  // returns an empty list on both sides, so the comparison still holds.
  for (const char* miss : {"singLEFTmiss", "singRIGHTmiss"})
    EXPECT_EQ(frameNames(player, miss), frameNames(opponent, miss)) << miss;

  // Scaled pixel art must be drawn without smoothing, so one column decides both the scale and the
  // antialiasing expected.
  bool pixel = e.pixelScale != 1;
  EXPECT_EQ(opponent.antialiasing, !pixel);
  EXPECT_DOUBLE_EQ(opponent.scale.x, e.pixelScale);
  EXPECT_DOUBLE_EQ(opponent.scale.y, e.pixelScale);
  // The hitbox of bf-pixel is 100 smaller on both axes than its frame scaled by 6; other ids keep
  // the full scaled size.
  double shrink = e.id == "bf-pixel" ? 100 : 0;
  EXPECT_DOUBLE_EQ(opponent.width, kFrameWidth * e.pixelScale - shrink);
  EXPECT_DOUBLE_EQ(opponent.height, kFrameHeight * e.pixelScale - shrink);
}

// GoogleTest accepts just letters, digits and underscores in a parameter name, so ids with a
// hyphen such as gf-car go through testName first.
INSTANTIATE_TEST_SUITE_P(AllIds, CharacterIds, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return testing_support::testName(info.param.id); });

class CharacterBehaviour : public ::testing::Test {
 protected:
  CharacterScene scene;
  // At 120 beats per minute a beat is 500 ms and a step, a quarter of it, 125 ms. The hold limits
  // in the tests below are worked out from that step.
  void SetUp() override { Conductor::changeBPM(120); }
  void TearDown() override { Conductor::changeBPM(100); }
};

TEST_F(CharacterBehaviour, AnimationSetsKeepTheirFramesRatesAndLoops) {
  Character gf(0, 0, "gf-christmas");
  // danceLeft starts on frame 30 and then runs through 0 to 14, which makes 16 frames; danceRight
  // has 15 and starts at frame 15.
  std::vector<std::string> left = {"GF Dancing Beat0030"};
  for (int i = 0; i <= 14; ++i) left.push_back(numbered("GF Dancing Beat", i));
  EXPECT_EQ(frameNames(gf, "danceLeft"), left);
  EXPECT_EQ(frameNames(gf, "danceRight").size(), 15u);
  EXPECT_EQ(frameNames(gf, "danceRight").front(), "GF Dancing Beat0015");
  EXPECT_EQ(frameNames(gf, "sad").size(), 13u);
  EXPECT_EQ(frameNames(gf, "hairBlow").size(), 4u);
  // Looping decides whether an animation ever reports itself finished: hairBlow goes on until
  // something replaces it, while hairFall comes to an end.
  EXPECT_TRUE(gf.animation.getByName("hairBlow")->looped);
  EXPECT_FALSE(gf.animation.getByName("hairFall")->looped);
  EXPECT_TRUE(gf.animation.getByName("scared")->looped);

  Character eerie(0, 0, "eerie");
  // A dance may pick scattered frames; here three of them, shown at 12 frames per second where her
  // sings run at 24.
  EXPECT_EQ(frameNames(eerie, "danceLeft"),
            (std::vector<std::string>{"eerie dance idle0000", "eerie dance idle0002",
                                      "eerie dance idle0006"}));
  EXPECT_EQ(eerie.animation.getByName("danceRight")->getFrameRate(), 12);
  EXPECT_EQ(eerie.animation.getByName("singUP")->getFrameRate(), 24);

  Character bf(0, 0, "bf");
  EXPECT_TRUE(bf.animation.getByName("deathLoop")->looped);
  EXPECT_FALSE(bf.animation.getByName("firstDeath")->looped);
  // With no stored offset, playAnim sets the sprite offset to 0, 0.
  EXPECT_EQ(bf.animOffsets.count("hit"), 0u);
  bf.playAnim("hit");
  EXPECT_EQ(bf.offset.x, 0);
  EXPECT_EQ(bf.offset.y, 0);

  Character car(0, 0, "bf-car");
  EXPECT_TRUE(car.animation.exists("hit"));
  EXPECT_FALSE(car.animation.exists("hey"));
  Character christmas(0, 0, "bf-christmas");
  EXPECT_TRUE(christmas.animation.exists("hey"));
  EXPECT_FALSE(christmas.animation.exists("passOut"));
  // The offset is stored although the animation is missing, so animOffsets must not be read as a
  // list of what can play.
  EXPECT_EQ(christmas.animOffsets.count("passOut"), 1u);

  Character dad(0, 0, "dad");
  // The art's left and right poses are named the other way round.
  EXPECT_EQ(frameNames(dad, "singLEFT").front(), "Dad Sing Note RIGHT0000");
  EXPECT_TRUE(dad.animation.getByName("singDOWN")->looped);

  Character parents(0, 0, "parents-christmas");
  // The -alt sings of the parents show the mother's frames.
  EXPECT_EQ(frameNames(parents, "singUP-alt").front(), "Parent Up Note Mom0000");
}

TEST_F(CharacterBehaviour, TwoPartDancersAlternate) {
  for (const char* id : {"gf", "gf-christmas", "gf-car", "gf-pixel", "eerie"}) {
    Character c(0, 0, id);
    // Construction leaves danced true with danceRight showing, which is why the first dance() goes
    // left. A different starting value would shift the whole sequence by one beat.
    EXPECT_TRUE(c.danced) << id;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
      c.dance();
      seen.push_back(c.animation.name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"danceLeft", "danceRight", "danceLeft"})) << id;
  }
  Character dad(0, 0, "dad");
  // For a character with a single idle, dance() replaces a running sing at once; the hold limit is
  // applied by update, not here.
  dad.playAnim("singUP");
  dad.dance();
  EXPECT_EQ(dad.animation.name(), "idle");
}

// Shows through the following dance how a sing changes danced. The cheer row is the baseline:
// cheer leaves the flag alone, and true leads to danceLeft. singLEFT ends in danceLeft from either
// starting value, so it sets the flag. singUP starts from true as cheer does but ends in
// danceRight, so it has turned the flag over.
TEST_F(CharacterBehaviour, GirlfriendSingsTurnHerDance) {
  struct Case {
    std::string sing;
    bool dancedBefore;
    std::string next;
  };
  for (const Case& c : std::vector<Case>{{"singLEFT", false, "danceLeft"},
                                         {"singLEFT", true, "danceLeft"},
                                         {"singRIGHT", true, "danceRight"},
                                         {"singUP", true, "danceRight"},
                                         {"singDOWN", false, "danceLeft"},
                                         {"cheer", true, "danceLeft"}}) {
    Character gf(0, 0, "gf");
    // Set before the sing, because playAnim is the call that alters the flag.
    gf.danced = c.dancedBefore;
    gf.playAnim(c.sing);
    gf.dance();
    EXPECT_EQ(gf.animation.name(), c.next) << c.sing << " after danced=" << c.dancedBefore;
  }
  // Only the plain girlfriend turns with her sings.
  Character christmas(0, 0, "gf-christmas");
  // danced is still true from construction, so danceLeft shows that the sing left it untouched;
  // the plain gf gives danceRight from the same start.
  christmas.playAnim("singRIGHT");
  christmas.dance();
  EXPECT_EQ(christmas.animation.name(), "danceLeft");
}

TEST_F(CharacterBehaviour, HairAnimationsHoldTheDance) {
  Character gf(0, 0, "gf-christmas");
  gf.playAnim("hairBlow");
  // The flag is kept to show that a held dance() does not toggle it either. Otherwise the dance
  // would resume on the wrong side after the hair animation.
  bool danced = gf.danced;
  gf.dance();
  EXPECT_EQ(gf.animation.name(), "hairBlow");
  EXPECT_EQ(gf.danced, danced);
  // A finished hair fall stays: the return rule is the plain girlfriend's.
  gf.playAnim("hairFall");
  // One second is enough for the non-looping fall to finish, so what follows tests the finished
  // state and not a running one.
  character_test::run(gf, 1.0);
  EXPECT_TRUE(gf.animation.curAnim->finished);
  EXPECT_EQ(gf.animation.name(), "hairFall");
  gf.dance();
  EXPECT_EQ(gf.animation.name(), "hairFall");
}

// Her dance() toggles danced like a two-part dancer but has one animation to show. Turning the
// flag false restarts the idle; turning it true lets the idle run on.
TEST_F(CharacterBehaviour, MomCarRestartsHerIdleEverySecondBeatAndLoopsFromFrame11) {
  Character mom(0, 0, "mom-car");
  EXPECT_EQ(mom.animation.name(), "idle");
  EXPECT_TRUE(mom.danced);
  character_test::run(mom, 0.1);
  // The frame reached after 0.1 s serves as the reference. It must be above 0, or the restart
  // below could not be told from no change.
  int advanced = mom.animation.curAnim->getCurFrame();
  ASSERT_GT(advanced, 0);
  mom.dance();
  EXPECT_EQ(mom.animation.curAnim->getCurFrame(), 0);
  EXPECT_FALSE(mom.danced);
  character_test::run(mom, 0.1);
  mom.dance();
  // The same 0.1 s after the restart reaches the same frame, and this second dance() leaves it
  // there.
  EXPECT_EQ(mom.animation.curAnim->getCurFrame(), advanced);
  EXPECT_TRUE(mom.danced);
  // Once the idle has run out it goes on from frame 11.
  character_test::run(mom, 1.0);
  EXPECT_EQ(mom.animation.name(), "idle");
  EXPECT_GE(mom.animation.curAnim->getCurFrame(), 11);
}

// In debug mode dance() does nothing, so a pose chosen by hand stays on screen.
TEST_F(CharacterBehaviour, DebugModeStopsTheDance) {
  Character dad(0, 0, "dad");
  dad.debugMode = true;
  dad.playAnim("singUP");
  dad.dance();
  EXPECT_EQ(dad.animation.name(), "singUP");
}

TEST_F(CharacterBehaviour, OpponentsFallBackToTheirDanceAfterTheHoldLimit) {
  // 120 beats per minute: a step is 125 ms.
  struct Case {
    std::string id;
    double limit;
    std::string dance;
  };
  // The limit is a number of steps: 4 * 125 ms = 0.5 s, and for dad 6.1 * 125 ms = 0.7625 s. The
  // two dancers land on different sides because singUP turned gf's danced to false, which leads to
  // danceRight, while eerie's stayed true.
  for (const Case& c : std::vector<Case>{{"mom", 0.5, "idle"},
                                         {"dad", 0.7625, "idle"},
                                         {"eerie", 0.5, "danceLeft"},
                                         {"gf", 0.5, "danceRight"}}) {
    Character opponent(0, 0, c.id);
    opponent.playAnim("singUP");
    // One long update ends 1 ms short of the limit, and the next passes it by 1 ms. holdTimer
    // counts seconds.
    opponent.update(c.limit - 0.001);
    EXPECT_EQ(opponent.animation.name(), "singUP") << c.id;
    EXPECT_NEAR(opponent.holdTimer, c.limit - 0.001, 1e-9);
    opponent.update(0.002);
    EXPECT_EQ(opponent.animation.name(), c.dance) << c.id;
    EXPECT_EQ(opponent.holdTimer, 0) << c.id;
  }
  // Reaching the limit exactly is enough.
  Character mom(0, 0, "mom");
  mom.playAnim("singLEFT");
  // Four steps come to exactly 0.5 s, so the comparison with the limit has to include equality.
  mom.update(0.5);
  EXPECT_EQ(mom.animation.name(), "idle");

  // The player's side never falls back by itself.
  Character player(0, 0, "mom", true);
  player.playAnim("singUP");
  // Two seconds is four times mom's limit. The timer stays at 0 on this side, so it does not even
  // start to count.
  player.update(2.0);
  EXPECT_EQ(player.animation.name(), "singUP");
  EXPECT_EQ(player.holdTimer, 0);
}

TEST_F(CharacterBehaviour, AddOffsetStoresAndReplaces) {
  Character dad(0, 0, "dad");
  // Without numbers the offset is 0, 0. A second call for the same name overwrites the entry
  // instead of adding to it.
  dad.addOffset("wave");
  EXPECT_EQ(dad.animOffsets.at("wave"), (std::array<double, 2>{0, 0}));
  dad.addOffset("wave", 3, -4);
  EXPECT_EQ(dad.animOffsets.at("wave"), (std::array<double, 2>{3, -4}));
  EXPECT_EQ(dad.getField("holdTimer"), 0);
  // Fields are reached by name and carry numbers as doubles. A double holds each 32-bit colour
  // exactly, including those too large for a signed int.
  EXPECT_TRUE(dad.setField("healthbarColor", static_cast<double>(0xFF123456u)));
  EXPECT_EQ(dad.healthbarColor, 0xFF123456u);
}

TEST_F(CharacterBehaviour, PixelDeathHasNoIdleToDance) {
  Character dead(0, 0, "bf-pixel-dead");
  // Construction ends in firstDeath, with that animation's offset of 0, 0 and not the -37 stored
  // for deathLoop.
  EXPECT_EQ(dead.animation.name(), "firstDeath");
  EXPECT_EQ(dead.offset.x, 0);
  EXPECT_EQ(dead.offset.y, 0);
}

TEST_F(CharacterBehaviour, UnknownIdsGiveOneWarningAndAnEmptyHiddenCharacter) {
  // Drops the lines written while the scene started, so that the count at the end covers the
  // characters alone.
  scene.harness.clearTraces();
  // The upper-case BF shows that ids are matched by case.
  for (const char* id : {"nobody", "gf-limo", "BF"}) {
    Character c(5, 6, id);
    EXPECT_EQ(c.curCharacter, id);
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.getFrames(), nullptr);
    EXPECT_EQ(c.animation.curAnim, nullptr);
    // With no frames and no current animation these calls must neither crash nor write a further
    // line.
    c.dance();
    c.playAnim("singUP", true);
    c.update(1.0);
    Character player(5, 6, id, true);
    player.update(1.0);
    Boyfriend bf(0, 0, id);
    bf.update(1.0);
  }
  // One line per character built (three of each id), nothing more.
  EXPECT_EQ(scene.harness.traces().size(), 9u);
  for (const auto& line : scene.harness.traces())
    EXPECT_NE(line.find("Unknown character"), std::string::npos) << line;
}

TEST(CharacterWithoutAssets, MissingAtlasLeavesAHiddenCharacterThatKeepsItsColour) {
  // Declared before the harness, so the folder outlives the game that reads from it.
  testing_support::TempDir empty;
  Harness::Options o;
  o.assetRoot = empty.path();
  Harness harness(o);
  harness.start<FlxState>();
  harness.step();
  Character dad(0, 0, "dad");
  EXPECT_FALSE(dad.visible);
  // Colour and offsets are set from the id, so they are there even though no frames could be
  // loaded.
  EXPECT_EQ(dad.healthbarColor, 0xFF00EAFFu);
  EXPECT_EQ(dad.animOffsets.size(), 5u);
  // Counted after construction: the failed load may report itself, but the beats that follow must
  // not add a line per call.
  size_t loaderLines = harness.traces().size();
  EXPECT_GT(loaderLines, 0u);
  for (int beat = 0; beat < 4; ++beat) {
    dad.dance();
    dad.playAnim("singUP");
    dad.update(1.0);
  }
  EXPECT_EQ(harness.traces().size(), loaderLines);
}

TEST_F(CharacterBehaviour, PlayerSideSwapOnlyWhenBothAnimationsExist) {
  // gf-car has neither left nor right sing animation: nothing to exchange.
  Character car(0, 0, "gf-car", true);
  EXPECT_FALSE(car.animation.exists("singLEFT"));
  EXPECT_FALSE(car.animation.exists("singRIGHT"));
  EXPECT_TRUE(car.flipX);
}

// Reuses the scene and the tempo of the base fixture under a suite name of its own.
class BoyfriendTest : public CharacterBehaviour {};

TEST_F(BoyfriendTest, StandsOnThePlayersSide) {
  Boyfriend bf(0, 0);
  EXPECT_EQ(bf.curCharacter, "bf");
  EXPECT_TRUE(bf.isPlayer);
  EXPECT_FALSE(bf.flipX);
  EXPECT_FALSE(bf.stunned);
  Boyfriend dad(0, 0, "dad");
  EXPECT_TRUE(dad.flipX);
  // As an opponent dad shows his RIGHT frames for singLEFT; on this side the exchange brings in
  // the LEFT ones.
  EXPECT_EQ(frameNames(dad, "singLEFT").front(), "Dad Sing Note LEFT0000");
  Boyfriend blaze(0, 0, "blaze");
  EXPECT_FALSE(blaze.flipX);
  // A bool field reads as 0 or 1 by name.
  EXPECT_EQ(bf.getField("stunned"), 0);
}

TEST_F(BoyfriendTest, HoldsItsTimerOnlyWhileSinging) {
  Boyfriend bf(0, 0);
  bf.playAnim("singUP");
  // Two quarters of a second add up to the four-step limit at which mom falls back as an opponent;
  // here the sing goes on.
  bf.update(0.25);
  bf.update(0.25);
  EXPECT_DOUBLE_EQ(bf.holdTimer, 0.5);
  EXPECT_EQ(bf.animation.name(), "singUP");  // no fall-back of its own
  bf.playAnim("hey");
  // The reset happens in update, once it sees an animation whose name is not a sing, and not in
  // playAnim.
  bf.update(0.01);
  EXPECT_EQ(bf.holdTimer, 0);
}

TEST_F(BoyfriendTest, AFinishedMissReturnsToTheIdleAtFrame10) {
  Boyfriend bf(0, 0);
  bf.playAnim("singLEFTmiss", true);
  // Sums the same steps as the character's own timer, so the two can be compared closely after the
  // loop.
  double shown = 0;
  while (!bf.animation.curAnim->finished) {
    bf.update(1.0 / 120);
    shown += 1.0 / 120;
    // Ends the loop if the animation never finishes; the next check makes sure the idle does not
    // cut in early.
    ASSERT_LT(shown, 2.0);
    ASSERT_EQ(bf.animation.name(), "singLEFTmiss");
  }
  // Miss names start with "sing": the timer ran all along.
  EXPECT_NEAR(bf.holdTimer, shown, 1e-9);
  // The finished miss is noticed on the following update, which starts the idle at frame 10.
  // holdTimer is still above 0 after that call and is cleared by the one after it, when the idle
  // is what update sees.
  bf.update(1.0 / 120);
  EXPECT_EQ(bf.animation.name(), "idle");
  EXPECT_EQ(bf.animation.curAnim->getCurFrame(), 10);
  EXPECT_GT(bf.holdTimer, 0);
  bf.update(1.0 / 120);
  EXPECT_EQ(bf.holdTimer, 0);
}

TEST_F(BoyfriendTest, FirstDeathTurnsIntoTheDeathLoop) {
  for (const char* id : {"bf", "bf-pixel-dead"}) {
    Boyfriend bf(0, 0, id);
    bf.playAnim("firstDeath");
    character_test::run(bf, 1.0);
    EXPECT_EQ(bf.animation.name(), "deathLoop") << id;
    // Two more seconds show that the loop neither ends nor gives way to the idle. It takes an
    // explicit playAnim to leave it.
    character_test::run(bf, 2.0);
    EXPECT_EQ(bf.animation.name(), "deathLoop") << id;
    EXPECT_FALSE(bf.animation.curAnim->finished) << id;
    bf.playAnim("deathConfirm");
    EXPECT_EQ(bf.animation.name(), "deathConfirm");
  }
  Boyfriend dead(0, 0, "bf-pixel-dead");
  EXPECT_EQ(frameNames(dead, "deathLoop").front(), "Retry Loop0000");
  // A new character is still in firstDeath, so the loop's stored x offset of -37 is not applied
  // yet.
  EXPECT_EQ(dead.offset.x, 0);
}

TEST_F(BoyfriendTest, DebugModeSwitchesTheRulesOff) {
  Boyfriend bf(0, 0);
  bf.debugMode = true;
  bf.playAnim("singUPmiss");
  // An arbitrary value that is neither counted up during the sing nor cleared shows that the timer
  // rule is off. The miss staying on screen shows the same for the return to the idle.
  bf.holdTimer = 0.3;
  character_test::run(bf, 2.0);
  EXPECT_EQ(bf.animation.name(), "singUPmiss");
  EXPECT_EQ(bf.holdTimer, 0.3);
  bf.playAnim("firstDeath");
  character_test::run(bf, 2.0);
  EXPECT_EQ(bf.animation.name(), "firstDeath");
}

}  // namespace
