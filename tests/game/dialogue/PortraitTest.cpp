// Speaker portraits on the game's own atlases: what construction leaves,
// the expressions as stills of their prefixes, showing at the reference
// position, and the stage effects stepped through time (start and end
// positions, the eases half-way, interruptions, mirroring).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "AssetTree.h"
#include "SparrowXml.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "dialogue/Portrait.h"
#include "display/FlxGraphic.h"
#include "harness/Harness.h"
#include "tween/FlxEase.h"

namespace {

// The length of one step. Tests add it to a duration so that rounding cannot leave a tween just
// short of its end.
constexpr double kFrame = 1.0 / 60;

Harness::Options sixtyFps() {
  Harness::Options o;
  o.frameSeconds = kFrame;
  return o;
}

// A screen to run tweens on, over the built asset tree.
struct PortraitHost {
  explicit PortraitHost(Harness::Options options = sixtyFps()) : h(std::move(options)) {}
  Harness h;
  // Kept out of the constructor because the derived hosts have to load or install their libraries
  // before the state starts.
  void start() {
    h.start<FlxState>();
    h.step();
  }
  // Needs a started state. Adding the portrait there gives the state a share in its ownership,
  // besides the pointer handed to the test.
  std::shared_ptr<Portrait> make(const std::string& character, double x = 700, double y = 70) {
    auto portrait = std::make_shared<Portrait>(x, y, character);
    FlxG::state->add(portrait);
    return portrait;
  }
};

struct BuiltPortraits : PortraitHost {
  BuiltPortraits() {
    h.loadLibraries({"default", "shared", "dialogue"});
    start();
  }
};

// Without a graphic the result is "", so a search for the atlas fails as a normal expectation
// instead of reading through null.
std::string atlasOf(const Portrait& p) {
  return p.getGraphic() ? p.getGraphic()->key() : "";
}

TEST(Portrait, ConstructionLeavesEachCharacterHiddenAtItsReference) {
  BuiltPortraits host;
  struct Case {
    const char* character;
    const char* atlas;
    const char* initial;  // "" when no expression is selected
  };
  // Names are matched by case, so "BF" counts as unknown and gets bf's atlas only through the
  // fallback.
  const Case cases[] = {
      {"bf", "bf", "happy"},
      {"gf", "gf", "happy"},
      {"dad", "dad", "point"},
      {"eerie", "eerie", "default"},
      {"monster", "monster", ""},
      {"blaze", "blaze", "default"},
      {"mom", "mom", "happy"},
      {"sooty", "sooty", ""},
      {"momchristmas", "momchristmas", ""},
      {"dadchristmas", "dadchristmas", ""},
      // Names without an atlas of their own get bf's, silently.
      {"noChar", "bf", "happy"},
      {"BF", "bf", "happy"},
      {"", "bf", "happy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    // Cleared just before the construction, so a trace found afterwards can only come from it.
    host.h.clearTraces();
    auto p = host.make(c.character, 120, 25);
    // The message is built only when the check fails, and then there is a first trace to read.
    EXPECT_TRUE(host.h.traces().empty()) << host.h.traces().front();
    EXPECT_NE(atlasOf(*p).find(std::string("images/portrait/") + c.atlas + ".png"),
              std::string::npos)
        << atlasOf(*p);
    EXPECT_EQ(p->animation.name(), c.initial);
    if (!*c.initial) {
      // Compares addresses: it has to be the first entry of the frame list itself, not one that
      // looks the same.
      EXPECT_EQ(p->getFrame(), &p->getFrames()->frames[0]) << "the first frame";
    }
    EXPECT_FALSE(p->visible);
    EXPECT_DOUBLE_EQ(p->getAlpha(), 1);
    EXPECT_FALSE(p->flipX);
    EXPECT_DOUBLE_EQ(p->refx, 120);
    // With a height of 0 the next check could not tell the bottom line from the top.
    EXPECT_GT(p->height, 0);
    // refy is the bottom line, y plus the height of the first picture, while refx is the plain
    // left edge.
    EXPECT_DOUBLE_EQ(p->refy, 25 + p->height);
    EXPECT_DOUBLE_EQ(p->x, 120);
    EXPECT_DOUBLE_EQ(p->y, 25);
    EXPECT_DOUBLE_EQ(p->scrollFactor.x, 0);
    EXPECT_DOUBLE_EQ(p->scrollFactor.y, 0);
    EXPECT_DOUBLE_EQ(p->scale.x, 1);
    EXPECT_TRUE(p->antialiasing);
    // The value is only stored: the scale checked above is still 1.
    EXPECT_DOUBLE_EQ(p->resize, 0.35);
    // "noChar" is not in the list, although a portrait can be built under that name.
    EXPECT_EQ(p->characters,
              (std::vector<std::string>{"bf", "gf", "dad", "eerie", "monster", "blaze", "mom",
                                        "sooty", "momchristmas", "dadchristmas"}));
  }
}

TEST(Portrait, EveryExpressionIsAStillOfTheFirstFrameOfItsPrefix) {
  BuiltPortraits host;
  struct Case {
    const char* character;
    std::vector<std::pair<const char*, const char*>> expressions;  // name, prefix
  };
  // Prefixes are written exactly as the atlas spells them, double spaces and odd spellings
  // included. Correcting one here would make its lookup fail.
  const std::vector<Case> cases = {
      {"bf",
       {{"happy", "Vexa bf happy"},
        {"grimace", "Vexa bf grimace"},
        {"sweat", "Vexa bf sweat"},
        {"angry", "Vexa bf angry"},
        {"confused", "Vexa bf angy"}}},
      {"gf", {{"happy", "Vexa gf happy"}, {"sad", "Vexa gf sad"}, {"blush", "Vexa gf blush"}}},
      {"dad",
       {{"point", "Vexa dad point"},
        {"fist", "Vexa dad fist"},
        {"unhappy", "Vexa dad unhappy"},
        {"smirk", "Vexa dad smirk"}}},
      {"dadchristmas",
       {{"dadchristmas1", "Vexa dad point"},
        {"dadchristmas2", "Vexa dad fist"},
        {"dadchristmas3", "Vexa dad unhappy"},
        {"dadchristmas4", "Vexa dad smirk"}}},
      {"eerie",
       {{"default", "Groan normal instance 1"},
        {"happy", "groak happy.png"},
        {"scared", "Groan scared instance 1"},
        {"sad", "groak sad.png"},
        {"irritated", "Creak Irritated  instance 1"},
        {"angry", "Creak angry instance 1"},
        {"nope", "Creak nope  instance 1"},
        {"point", "Creak point instance 1"},
        {"eyeglow", "creak eye glow instance 1"},
        {"bruh", "Groan bruh instance 1"}}},
      {"monster", {{"citrus1", "citrus frame 1"}, {"citrus2", "citrus frame 2"}}},
      {"blaze",
       {{"default", "Vexa blaze new dialouge shit one"},
        {"pissed", "Vexa blaze new dialouge shit two"},
        {"superpissed", "Vexa blaze new dialouge instance "},
        {"smirk", "Vexa blaze new dialouge shit three"},
        {"angry", "Vexa blaze new dialouge shit zorf you quillon"},
        {"shout", "Vexa blaze new dialouge shit five"},
        {"sad", "Vexa blaze new dialouge shit six"},
        {"confused", "Vexa blaze new dialouge shit seven"}}},
      {"mom", {{"happy", "happy"}, {"laugh", "laugh"}, {"mad", "mad"}, {"point", "point"}}},
      {"momchristmas",
       {{"momchristmas1", "happy"},
        {"momchristmas2", "laugh"},
        {"momchristmas3", "mad"},
        {"momchristmas4", "point"}}},
      {"sooty", {{"sooty1", "sooty1"}, {"sooty2", "sooty2"}}},
  };
  for (const Case& c : cases) {
    auto p = host.make(c.character);
    // Together with the lookup of each name below, the equal count proves that the character has
    // no further expressions.
    EXPECT_EQ(p->animation.getNameList().size(), c.expressions.size()) << c.character;
    for (const auto& [name, prefix] : c.expressions) {
      SCOPED_TRACE(std::string(c.character) + " " + name);
      auto anim = p->animation.getByName(name);
      // Stops the test here, because the pointer is read next.
      ASSERT_TRUE(anim) << "the atlas has frames of \"" << prefix << "\"";
      EXPECT_DOUBLE_EQ(anim->getFrameRate(), 0);
      EXPECT_FALSE(anim->looped);
      p->playFrame(name);
      const std::string frame = p->animation.getFrameName();
      // Finding the prefix at position 0 means that the frame's name starts with it.
      EXPECT_EQ(frame.rfind(prefix, 0), 0u) << frame;
      // The next characters are the frame number: the prefix matched exactly.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(frame[std::string(prefix).size()])))
          << frame;
      // Long enough for an animation with a real frame rate to change its frame.
      host.h.stepSeconds(0.5);
      EXPECT_EQ(p->animation.getFrameName(), frame) << "a still";
    }
  }
}

// A bf atlas of two expressions of different sizes.
struct TwoSizedBfFiles {
  testing_support::AssetTree tree;
  TwoSizedBfFiles() {
    using namespace testing_support;
    // "happy" is 40 by 30 and "grimace" 60 by 20. Both sides differ, so a position computed from
    // the wrong picture's width or height shows up.
    tree.png("assets/dialogue/images/portrait/bf.png", 64, 64)
        .file("assets/dialogue/images/portrait/bf.xml",
              atlasXml("bf.png", subTexture("Vexa bf happy0000", 0, 0, 40, 30) +
                                     subTexture("Vexa bf grimace0000", 0, 30, 60, 20)));
  }
  Harness::Options options() const {
    auto o = sixtyFps();
    o.assetRoot = tree.root();
    return o;
  }
};

// Bases are built in the order listed. The files have to come first, because options() reads the
// root of their tree while PortraitHost is being constructed; swapped, it would use a tree that
// does not exist yet.
struct TwoSizedBf : TwoSizedBfFiles, PortraitHost {
  TwoSizedBf() : PortraitHost(options()) {
    // The library must be in place before start(), as no portrait can find its atlas otherwise.
    tree.install({"dialogue"});
    start();
  }
};

TEST(Portrait, PlayFrameStandsEveryExpressionOnTheSameLeftEdgeAndBottomLine) {
  TwoSizedBf host;
  auto p = host.make("bf", 700, 70);
  EXPECT_DOUBLE_EQ(p->refy, 100) << "70 + the first frame's 30";
  // Position and mirroring are both disturbed first, so the checks below show that playFrame
  // restores them.
  p->x = 5;
  p->effectFlipDirection();
  p->playFrame("grimace");
  EXPECT_TRUE(p->visible);
  EXPECT_FALSE(p->flipX);
  EXPECT_DOUBLE_EQ(p->width, 60);
  EXPECT_DOUBLE_EQ(p->height, 20);
  EXPECT_DOUBLE_EQ(p->x, 700);
  // The bottom line stays at 100 and the picture is 20 high: 100 - 20 = 80.
  EXPECT_DOUBLE_EQ(p->y, 80);
  EXPECT_DOUBLE_EQ(p->mirrorX(), 1280 - 700 - 60) << "with the width of the picture shown";
  p->playFrame("happy");
  // Back to the picture 30 high: 100 - 30 = 70. The top moves with each expression while the
  // bottom stays.
  EXPECT_DOUBLE_EQ(p->y, 70);
  // bf has no "default": the picture stays, the rest of the steps run.
  p->y = 0;
  // Called without a name, it asks for "default".
  p->playFrame();
  EXPECT_EQ(p->animation.name(), "happy");
  EXPECT_DOUBLE_EQ(p->y, 70);
  host.h.clearTraces();
  p->playFrame("no such face");
  EXPECT_EQ(p->animation.name(), "happy");
  EXPECT_TRUE(host.h.traces().empty()) << "an unknown expression is not logged";
}

TEST(Portrait, PlayFrameLeavesRunningTweensAndAlphaAlone) {
  BuiltPortraits host;
  auto p = host.make("gf", 170, 120);
  p->effectFadeOut(1);
  p->effectExitStageLeft(1);
  host.h.stepSeconds(0.5);
  p->playFrame("sad");
  EXPECT_NEAR(p->getAlpha(), 0.5, 1e-6);
  // The slide had already moved x to the left; playFrame puts it back on refx without stopping the
  // slide.
  EXPECT_DOUBLE_EQ(p->x, 170);
  host.h.step();
  EXPECT_LT(p->getAlpha(), 0.5);
  EXPECT_LT(p->x, 170) << "the slide goes on from where playFrame put it";
}

// One call of an effect with the values it must start from and reach.
struct EffectCase {
  const char* name;
  // Wraps the call with its argument, so the table can also hold calls that rely on the default
  // duration.
  std::function<void(Portrait&)> run;
  double seconds;
  // The fades in the table give 700 for both, so the same formula checks that they do not move the
  // portrait.
  double startX, endX;  // positions; NaN for fades
  double startAlpha, endAlpha;
  EaseFunction ease;
};

TEST(Portrait, StageEffectsMoveOrFadeFromTheirStartToTheirEndWithTheirEase) {
  BuiltPortraits host;
  // bf at refx 700 is 520 wide: the mirror x is 1280 - 700 - 520.
  const double w = 520, mirror = 1280 - 700 - w;
  // Fades take no ease, so their alpha follows time directly.
  const auto linear = [](double t) { return t; };
  // The mirror x comes to 60. Entries without a number in their name call the effect with no
  // argument and expect one second.
  const std::vector<EffectCase> cases = {
      {"toRight 0.5", [](Portrait& p) { p.effectToRight(0.5); }, 0.5, 700, mirror, 1, 1,
       FlxEase::quintOut},
      {"toLeft", [](Portrait& p) { p.effectToLeft(); }, 1, mirror, 700, 1, 1, FlxEase::quintOut},
      {"exitStageLeft", [](Portrait& p) { p.effectExitStageLeft(); }, 1, 700, -w, 1, 1,
       FlxEase::circIn},
      {"exitStageRight 2", [](Portrait& p) { p.effectExitStageRight(2); }, 2, 700, 1280, 1, 1,
       FlxEase::circIn},
      {"enterStageLeft", [](Portrait& p) { p.effectEnterStageLeft(); }, 1, -w, 700, 1, 1,
       FlxEase::circOut},
      {"enterStageRight", [](Portrait& p) { p.effectEnterStageRight(); }, 1, 1280, 700, 1, 1,
       FlxEase::circOut},
      {"fadeOut 2", [](Portrait& p) { p.effectFadeOut(2); }, 2, 700, 700, 1, 0, linear},
      {"fadeIn", [](Portrait& p) { p.effectFadeIn(); }, 1, 700, 700, 0, 1, linear},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new portrait for each case, so no tween of the case before can act on it.
    auto p = host.make("bf", 700, 70);
    p->playFrame("sweat");
    // Off the reference height on purpose: the last check of the loop tells from it which effects
    // restore y.
    p->y = 0;
    c.run(*p);
    EXPECT_DOUBLE_EQ(p->x, c.startX);
    EXPECT_DOUBLE_EQ(p->getAlpha(), c.startAlpha);
    host.h.stepSeconds(c.seconds / 2);
    const double e = c.ease(0.5);
    // For "toRight 0.5", quintOut(0.5) is 0.96875, so x is 700 + (60 - 700) * 0.96875 = 80. For a
    // fade both ends are equal and x stays at 700.
    EXPECT_NEAR(p->x, c.startX + (c.endX - c.startX) * e, 1e-6);
    EXPECT_NEAR(p->getAlpha(), c.startAlpha + (c.endAlpha - c.startAlpha) * e, 1e-6);
    host.h.stepSeconds(c.seconds / 2 + kFrame);
    EXPECT_DOUBLE_EQ(p->x, c.endX);
    EXPECT_DOUBLE_EQ(p->getAlpha(), c.endAlpha);
    EXPECT_TRUE(p->visible) << "no effect shows or hides";
    // True for names starting with "to", which are the two slides between the sides.
    const bool toSide = std::string(c.name).rfind("to", 0) == 0;
    EXPECT_DOUBLE_EQ(p->y, toSide ? 70 : 0) << "only toLeft and toRight put the bottom back";
  }
}

TEST(Portrait, AnEntranceCutShortEndsWhereTheCutSlideStopped) {
  BuiltPortraits host;
  auto p = host.make("bf", 700, 70);
  p->playFrame("happy");
  p->effectEnterStageLeft();
  host.h.stepSeconds(0.5);
  // Read before the second entrance, which moves the portrait off the left edge again.
  const double reached = p->x;
  ASSERT_LT(reached, 700);
  p->effectEnterStageLeft();
  EXPECT_DOUBLE_EQ(p->x, -520);
  host.h.stepSeconds(1 + kFrame);
  // An entrance ends at the x the portrait had when it was called, not at refx. The second call
  // therefore takes the point reached so far as its goal and never gets to 700.
  EXPECT_DOUBLE_EQ(p->x, reached);
}

TEST(Portrait, AMoveAndAFadeRunTogetherAndHideStopsBoth) {
  BuiltPortraits host;
  auto p = host.make("bf", 700, 70);
  p->playFrame("happy");
  p->effectEnterStageRight();
  host.h.stepSeconds(0.25);
  // Started a quarter of a second into the slide, so the two overlap but end at different times.
  p->effectFadeOut(2);
  EXPECT_DOUBLE_EQ(p->getAlpha(), 1);
  // 0.25 + 0.75 completes the one second of the slide, while the fade still has 1.25 of its 2
  // seconds to go.
  host.h.stepSeconds(0.75 + kFrame);
  EXPECT_DOUBLE_EQ(p->x, 700) << "the slide was not cut by the fade";
  host.h.stepSeconds(1.25 + kFrame);
  EXPECT_DOUBLE_EQ(p->getAlpha(), 0);
  EXPECT_TRUE(p->visible) << "faded out, still visible";

  p->effectExitStageLeft();
  p->effectFadeIn();
  host.h.stepSeconds(0.5);
  const double reached = p->x;
  p->hide();
  EXPECT_FALSE(p->visible);
  // The fade in was only half-way, so the full alpha comes from hide itself.
  EXPECT_DOUBLE_EQ(p->getAlpha(), 1);
  host.h.stepSeconds(1);
  // The slide had half a second left; had it gone on, x would have moved during this second.
  EXPECT_DOUBLE_EQ(p->x, reached) << "the slide stopped where it was";
  EXPECT_DOUBLE_EQ(p->getAlpha(), 1) << "and so did the fade";
}

TEST(Portrait, EffectsActOnHiddenPortraitsWithoutShowingThem) {
  BuiltPortraits host;
  auto p = host.make("dad", 100, 85);
  p->effectToRight();
  p->effectFadeIn();
  // The one second both effects take by default, plus a frame to finish.
  host.h.stepSeconds(1 + kFrame);
  EXPECT_FALSE(p->visible);
  // The mirror position also works for a portrait never shown, as it has a picture, and so a
  // width, from construction on.
  EXPECT_DOUBLE_EQ(p->x, p->mirrorX());
  EXPECT_DOUBLE_EQ(p->getAlpha(), 1);
}

TEST(Portrait, FlipDirectionMirrorsUntilTheNextPlayFrame) {
  BuiltPortraits host;
  auto p = host.make("bf");
  p->playFrame("happy");
  p->effectFlipDirection();
  EXPECT_TRUE(p->flipX);
  // A second call in a row would bring the picture back if the effect toggled.
  p->effectFlipDirection();
  EXPECT_TRUE(p->flipX) << "it sets, it does not toggle";
  p->hide();
  EXPECT_TRUE(p->flipX) << "hide keeps the mirroring";
  p->playFrame("angry");
  // Of the calls made here only playFrame clears the mirroring, so a portrait hidden while
  // mirrored stays so until it is shown again.
  EXPECT_FALSE(p->flipX);
}

}  // namespace
