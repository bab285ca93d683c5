// Dialogue scripts played by the box: runs of commands up to the next
// shown line, malformed and default lines, "noChar" and its silent typing,
// the hidden box and its return, the blank line after a trailing command,
// queued effects with their order and durations, and the speech box's
// mirroring.
#include <gtest/gtest.h>

#include "DialogueHost.h"
#include "dialogue/Portrait.h"
#include "display/FlxTypeText.h"
#include "input/FlxKey.h"
#include "tween/FlxEase.h"

namespace {

using dialogue_test::BoxHost;
using dialogue_test::kFrame;
using Lines = std::vector<std::string>;

// The one portrait shown, by character field name; "" when none is.
std::string shownPortrait(const DialogueBox& box) {
  // Names are joined in the order of this table, so an expected value such as "bf+noChar" has to
  // list them the same way.
  const std::pair<const char*, std::shared_ptr<Portrait>> all[] = {
      {"bf", box.portraitBF},           {"gf", box.portraitGF},
      {"dad", box.portraitDAD},         {"dadchristmas", box.portraitDADCHRISTMAS},
      {"eerie", box.portraitEERIE},     {"sooty", box.portraitSOOTY},
      {"monster", box.portraitMONSTER}, {"blaze", box.portraitBLAZE},
      {"mom", box.portraitMOM},         {"momchristmas", box.portraitMOMCHRISTMAS},
      {"noChar", box.portraitNOCHAR}};
  std::string shown;
  // Null entries count as not shown, so a box without portraits gives "". Only the visible flag is
  // read: a portrait faded to alpha 0 is still named. A second visible one is appended with "+",
  // so a portrait left on by mistake breaks the comparison.
  for (const auto& [name, portrait] : all)
    if (portrait && portrait->visible) shown += shown.empty() ? name : std::string("+") + name;
  return shown;
}

TEST(DialogueScript, TheBoxShowsTheLineThatEndsARunOfCommands) {
  struct Case {
    const char* name;
    Lines script;
    // The script once the commands are used up. The shown line is its first entry, already cut
    // down to the text that is typed.
    Lines listAfter;
    const char* character;
    const char* anim;
    const char* portrait;
    const char* typed;
    bool boxShown;
  };
  // The text starts after as many characters as speaker and expression have together, plus three
  // for the colons. ":bf:happy:Hi: there" loses 2 + 5 + 3 = 10 and keeps its later colon.
  // "bf:happy:hi" is read one field off, as speaker "happy" and expression "hi", so it loses 5 + 2
  // + 3 = 10 and leaves "i". A line without colons has neither and loses just three: "blah blah
  // blah" becomes "h blah blah".
  const std::vector<Case> cases = {
      {"commands run at once, colons kept",
       {":bg:hide:", ":music:stop:", ":effect:fadeIn:1", ":bf:happy:Hi: there", ":gf:sad:x"},
       {"Hi: there", ":gf:sad:x"},
       "bf",
       "happy",
       "bf",
       "Hi: there",
       true},
      {"empty lines are dropped",
       {"", "", ":gf:sad:Oh", ":dad:smirk:Hm"},
       {"Oh", ":dad:smirk:Hm"},
       "gf",
       "sad",
       "gf",
       "Oh",
       true},
      {"the default opening",
       {"blah blah blah", "coolswag"},
       {"h blah blah", "coolswag"},
       "",
       "",
       "bf",
       "h blah blah",
       true},
      {"no leading colon", {"bf:happy:hi"}, {"i"}, "happy", "hi", "bf", "i", true},
      {"an unknown speaker", {":stranger:x:Who?"}, {"Who?"}, "stranger", "x", "bf", "Who?", true},
      {"an expression bf lacks", {":bf:default:Hm"}, {"Hm"}, "bf", "default", "bf", "Hm", true},
      {"noChar", {":noChar:x:..."}, {"..."}, "noChar", "x", "noChar", "...", true},
      {"hidden",
       {":effect:hidden:", ":dad:smirk:Back"},
       {"", ":dad:smirk:Back"},
       "effect",
       "hidden",
       "",
       "",
       false},
      {"a trailing command", {":bg:hide:"}, {""}, "", "", "bf", "", true},
      {"an empty script", {""}, {""}, "", "", "bf", "", true},
      {"no lines at all", {}, {""}, "", "", "bf", "", true},
  };
  BoxHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host outlives each box, so traces of the case before would otherwise satisfy the check
    // for the default event.
    host.h.clearTraces();
    auto box = host.show(c.script);
    host.open(*box);
    EXPECT_EQ(box->dialogueList, c.listAfter);
    EXPECT_EQ(box->curCharacter, c.character);
    EXPECT_EQ(box->curAnim, c.anim);
    EXPECT_EQ(shownPortrait(*box), c.portrait);
    EXPECT_EQ(box->swagDialogue->finalText(), c.typed);
    EXPECT_EQ(box->box->visible, c.boxShown);
    EXPECT_EQ(box->swagDialogue->visible, c.boxShown);
    // bf on screen for a speaker other than bf means the fallback was taken, which is traced. The
    // unknown expression ":bf:default:" still names bf, so it expects no trace.
    const bool byDefault = std::string(c.portrait) == "bf" && std::string(c.character) != "bf";
    EXPECT_EQ(host.h.traced("default dialogue event"), byDefault);
    box->kill();
  }
}

TEST(DialogueScript, AnUnknownSpeakerKeepsTheLastPictureOfBf) {
  BoxHost host;
  // The second line has an empty expression between its two colons, which must not shift the text
  // that follows.
  auto box = host.ready({":bf:sweat:Uh", ":nobody::Still me?"});
  host.advance();
  EXPECT_EQ(shownPortrait(*box), "bf");
  // bf is built on "happy", so finding "sweat" here proves that the fallback makes him visible
  // without choosing an expression.
  EXPECT_EQ(box->portraitBF->animation.name(), "sweat");
}

TEST(DialogueScript, HiddenHidesBoxAndTextUntilTheNextShownLine) {
  BoxHost host;
  auto box = host.ready({":gf:happy:Hello", ":effect:hidden:", ":dad:smirk:Back"});
  host.advance();
  EXPECT_FALSE(box->box->visible);
  EXPECT_FALSE(box->swagDialogue->visible);
  EXPECT_EQ(box->swagDialogue->finalText(), "") << "the earlier text is cleared";
  // The final text alone would not reveal characters still being typed, so time passes before the
  // text on screen is read.
  host.h.stepSeconds(0.5);
  EXPECT_EQ(box->swagDialogue->getText(), "") << "and nothing is typed";
  EXPECT_EQ(shownPortrait(*box), "");
  host.advance();
  EXPECT_TRUE(box->box->visible);
  EXPECT_TRUE(box->swagDialogue->visible);
  EXPECT_EQ(box->swagDialogue->finalText(), "Back");
  EXPECT_EQ(shownPortrait(*box), "dad");
}

TEST(DialogueScript, NoCharTypesSilentlyForTheRestOfTheBox) {
  BoxHost host;
  auto box = host.ready({":bf:happy:Loud", ":noChar:default:...", ":bf:happy:Still silent"});
  // Taken by reference: the checks after each advance must see the sounds in use then, not a copy
  // from the first line.
  const auto& sounds = box->swagDialogue->sounds;
  // An assertion rather than an expectation, because the next line reads the first element.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NE(sounds[0]->assetId().find("pixelText.ogg"), std::string::npos);
  host.advance();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NE(sounds[0]->assetId().find("dialogue/sounds/momText.ogg"), std::string::npos);
  // The silence comes from a volume of 0; a sound is still set.
  EXPECT_DOUBLE_EQ(sounds[0]->getVolume(), 0);
  EXPECT_GT(box->portraitNOCHAR->y, 720) << "below the view";
  host.advance();
  // The faceless speaker is no speaker portrait: it stays shown, out of view.
  EXPECT_EQ(shownPortrait(*box), "bf+noChar");
  // The line now typed belongs to bf, yet neither the sound nor its volume has gone back to what
  // his first line used.
  EXPECT_NE(sounds[0]->assetId().find("momText.ogg"), std::string::npos);
  EXPECT_DOUBLE_EQ(sounds[0]->getVolume(), 0);
}

TEST(DialogueScript, AScriptEndingOnACommandTakesOneMoreKeyOnABlankLine) {
  BoxHost host;
  auto box = host.ready({":bf:happy:Bye", ":bg:hide:"});
  host.advance();
  EXPECT_FALSE(box->isEnding);
  // Running the last command leaves no line to show, so the list holds one blank entry instead of
  // being empty. That entry counts as a line, which is why the box is not ending yet.
  EXPECT_EQ(box->dialogueList, Lines{""});
  EXPECT_EQ(shownPortrait(*box), "bf");
  EXPECT_EQ(box->swagDialogue->finalText(), "");
  host.h.tap(FlxKey::A);
  EXPECT_TRUE(box->isEnding);
}

TEST(DialogueScript, QueuedEffectsRunOnAllTenPortraitsAfterTheNextLineIsShown) {
  BoxHost host;
  auto box = host.show({":effect:fadeIn:0.5", ":gf:happy:Hi"});
  host.open(*box);
  // A drained queue holds one empty string; it is not an empty vector.
  EXPECT_EQ(box->effectQue, Lines{""});
  EXPECT_EQ(box->effectParamQue, Lines{""});
  EXPECT_EQ(shownPortrait(*box), "gf") << "the fade does not show the others";
  // The line is shown first and the fade started after it, so gf is visible and at alpha 0 at the
  // same moment.
  for (const auto& p : box->portraitArray()) EXPECT_DOUBLE_EQ(p->getAlpha(), 0);
  EXPECT_DOUBLE_EQ(box->portraitNOCHAR->getAlpha(), 1) << "not a speaker portrait";
  host.h.stepSeconds(0.25);
  // 0.25 of the 0.5 seconds have passed, which puts a linear fade half-way.
  for (const auto& p : box->portraitArray()) EXPECT_NEAR(p->getAlpha(), 0.5, 1e-6);
}

TEST(DialogueScript, SeveralQueuedEffectsRunInTheOrderOfTheirLines) {
  struct Case {
    Lines script;
    // A fade in of 0.5 seconds has reached 1 by then. A fade out of 2 seconds has done 0.5 / 2 =
    // 0.25 of its way and stands at 0.75.
    double alphaAfterHalfASecond;
  };
  // The later fade replaces the earlier one.
  const Case cases[] = {
      {{":effect:fadeOut:2", ":effect:fadeIn:0.5", ":bf:happy:x"}, 1},
      {{":effect:fadeIn:0.5", ":effect:fadeOut:2", ":bf:happy:x"}, 0.75},
  };
  BoxHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script[0]);
    auto box = host.show(c.script);
    host.open(*box);
    // The half frame keeps rounding from leaving the short fade one step before its end. A whole
    // frame too many would move the long fade by 1 / 120, about 0.008, still within the tolerance
    // below.
    host.h.stepSeconds(0.5 + kFrame / 2);
    EXPECT_NEAR(box->portraitBF->getAlpha(), c.alphaAfterHalfASecond, 0.01);
    box->kill();
  }
}

TEST(DialogueScript, EffectDurationsComeFromTheTextAndUnusableOnesTakeOneSecond) {
  // A number at the start counts, with leading space and trailing letters ignored. No number, zero
  // and negative values all give one second.
  const std::pair<const char*, double> durations[] = {
      {"0.5", 0.5}, {"0.5abc", 0.5}, {" 2", 2}, {"abc", 1}, {"", 1}, {"0", 1}, {"-2", 1},
  };
  BoxHost host;
  for (const auto& [text, seconds] : durations) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    auto box = host.show({std::string(":effect:fadeOut:") + text, ":bf:happy:x"});
    host.open(*box);
    host.h.stepSeconds(0.25);
    // Expected alpha after a quarter of a second: 0.5 for a fade of 0.5 seconds, 0.75 for one
    // second, 0.875 for two.
    EXPECT_NEAR(box->portraitBF->getAlpha(), 1 - 0.25 / seconds, 1e-6);
    box->kill();
  }
}

TEST(DialogueScript, ToLeftAndToRightAlwaysTakeOneSecond) {
  BoxHost host;
  auto box = host.show({":effect:toLeft:3", ":bf:happy:x"});
  host.open(*box);
  const auto& bf = *box->portraitBF;
  EXPECT_DOUBLE_EQ(bf.x, bf.mirrorX());
  host.h.stepSeconds(0.5);
  // Half a second is half-way only if the slide takes one second. Had the 3 of the script been
  // used, the ease would be at 1 / 6 here.
  EXPECT_NEAR(bf.x, bf.mirrorX() + (700 - bf.mirrorX()) * FlxEase::quintOut(0.5), 1e-6);
  // One frame beyond the end, so that the slide has finished and x is exact.
  host.h.stepSeconds(0.5 + kFrame);
  EXPECT_DOUBLE_EQ(bf.x, 700);
}

TEST(DialogueScript, RightSideAndToRightUnmirrorTheBoxUntilTheNextLine) {
  struct Case {
    const char* effect;
    bool movesPortraits;
  };
  // Both effects unmirror the box, but only toRight also slides the portraits, so gf's x tells
  // them apart.
  const Case cases[] = {{":effect:rightSide:", false}, {":effect:toRight:", true}};
  BoxHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    auto box = host.ready({":bf:happy:a", c.effect, ":gf:happy:b", ":dad:smirk:c"});
    EXPECT_TRUE(box->box->flipX);
    host.advance();
    EXPECT_FALSE(box->box->flipX);
    const auto& gf = *box->portraitGF;
    if (c.movesPortraits)
      EXPECT_NE(gf.x, gf.refx) << "sliding to the mirror side";
    else
      EXPECT_DOUBLE_EQ(gf.x, gf.refx);
    host.advance();
    // Nothing in the script turns the mirroring back on; showing dad's line does.
    EXPECT_TRUE(box->box->flipX) << "every shown line mirrors it again";
    box->kill();
  }
}

TEST(DialogueScript, FlipMirrorsThePortraitsUntilTheirNextShowing) {
  BoxHost host;
  auto box = host.ready({":effect:flip:", ":bf:happy:a", ":gf:sad:b"});
  // Showing a portrait clears its mirroring, so bf can only be mirrored here because the queued
  // flip ran after his line was shown.
  EXPECT_TRUE(box->portraitBF->flipX);
  // gf has not spoken yet: the flip reaches hidden portraits too, and her own first line then
  // clears it.
  EXPECT_TRUE(box->portraitGF->flipX);
  host.advance();
  EXPECT_FALSE(box->portraitGF->flipX);
}

TEST(DialogueScript, AnUnknownEffectIsQueuedAndDoesNothing) {
  BoxHost host;
  auto box = host.ready({":effect:sparkle:2", ":bf:happy:a"});
  // Half of the two seconds given, so a fade or slide started by mistake would be caught on its
  // way.
  host.h.stepSeconds(1);
  EXPECT_DOUBLE_EQ(box->portraitBF->getAlpha(), 1);
  EXPECT_DOUBLE_EQ(box->portraitBF->x, 700);
  EXPECT_EQ(box->effectQue, Lines{""});
}

}  // namespace
