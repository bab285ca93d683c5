// The dialogue box on the game's own art: its parts and draw order, the
// opening, the advance lock and the click re-lock, SPACE (and BACK) at any
// time, the 1.2 s end with finishThing once, and which keys advance.
#include <gtest/gtest.h>

#include <cmath>

#include "DialogueHost.h"
#include "dialogue/Portrait.h"
#include "display/FlxGraphic.h"
#include "display/FlxText.h"
#include "display/FlxTypeText.h"
#include "input/FlxGamepad.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"
#include "shell/Paths.h"
#include "tween/FlxEase.h"

namespace {

using dialogue_test::BoxHost;
using dialogue_test::kFrame;

TEST(DialogueBoxOpening, TheBubbleOpensMirroredAndCentredAndTheFirstLineComesInThatFrame) {
  BoxHost host;
  // A line reads ":speaker:mood:text". The first part picks the portrait, the second its
  // animation, and the rest is typed.
  auto box = host.show({":bf:happy:Hi there", ":gf:sad:Oh"});
  auto& bubble = *box->box;
  EXPECT_EQ(bubble.animation.name(), "normalOpen");
  EXPECT_FALSE(bubble.animation.curAnim->looped);
  EXPECT_DOUBLE_EQ(bubble.animation.curAnim->getFrameRate(), 24);
  EXPECT_TRUE(bubble.flipX);
  EXPECT_DOUBLE_EQ(bubble.y, 390);
  EXPECT_DOUBLE_EQ(bubble.x, (1280 - bubble.width) / 2);
  EXPECT_NE(bubble.getGraphic()->key().find("shared/images/speech_bubble_talking.png"),
            std::string::npos);

  // Later members are drawn over earlier ones: the portraits stand behind the bubble, and the
  // typed text lies on top of it all.
  const std::vector<std::shared_ptr<FlxSprite>> drawOrder = {
      box->bgFade,         box->cutsceneImage, box->portraitBF,
      box->portraitGF,     box->portraitDAD,   box->portraitDADCHRISTMAS,
      box->portraitEERIE,  box->portraitSOOTY, box->portraitMONSTER,
      box->portraitBLAZE,  box->portraitMOM,   box->portraitMOMCHRISTMAS,
      box->portraitNOCHAR, box->box,           box->skipText,
      box->swagDialogue};
  EXPECT_EQ(box->members(), drawOrder);
  for (const auto& p : box->portraitArray()) EXPECT_FALSE(p->visible);
  // One fewer than the eleven portraits in the draw order above.
  EXPECT_EQ(box->portraitArray().size(), 10u);

  // The check runs before each step, so the line may not start while the bubble is still opening.
  // The frame limit ends the loop if it never opens.
  while (!box->dialogueOpened && host.h.framesRun() < 120) {
    EXPECT_FALSE(box->dialogueStarted);
    host.h.step();
  }
  EXPECT_TRUE(box->dialogueStarted) << "the first line comes in the frame the opening ends";
  EXPECT_EQ(bubble.animation.name(), "normal");
  EXPECT_TRUE(bubble.animation.curAnim->looped);
  EXPECT_EQ(box->curCharacter, "bf");
  EXPECT_EQ(box->curAnim, "happy");
  EXPECT_TRUE(box->portraitBF->visible);
  EXPECT_EQ(box->portraitBF->animation.name(), "happy");
  EXPECT_EQ(box->swagDialogue->finalText(), "Hi there");
  // The line being shown has lost its header; the next one keeps its own until its turn.
  EXPECT_EQ(box->dialogueList, (std::vector<std::string>{"Hi there", ":gf:sad:Oh"}));
}

TEST(DialogueBoxOpening, TheFixedPartsAreSetUpAndTheTextTypesAtFourHundredthsPerCharacter) {
  BoxHost host;
  // Long enough to still be typing when the letters are counted below.
  auto box = host.show({":gf:happy:abcdefghijklmnopqrstuvwxyz"});
  // As the play screen does; the group hands its scroll factor to its parts.
  box->scrollFactor.set(0, 0);
  const auto& fade = *box->bgFade;
  EXPECT_DOUBLE_EQ(fade.x, -200);
  EXPECT_DOUBLE_EQ(fade.y, -200);
  // This is 1.3 times the 1280 by 720 screen. Placed at -200, the backdrop reaches to 1464 and 736
  // and so covers the whole screen.
  EXPECT_EQ(fade.frameWidth, 1664);
  EXPECT_EQ(fade.frameHeight, 936);
  EXPECT_EQ(fade.getGraphic()->bitmap()->getPixel32(0, 0), 0xFFB3DFD8u);
  EXPECT_FALSE(box->cutsceneImage->visible);
  EXPECT_DOUBLE_EQ(box->cutsceneImage->x, 0);

  const FlxText& skip = *box->skipText;
  EXPECT_DOUBLE_EQ(skip.x, 5);
  EXPECT_DOUBLE_EQ(skip.y, 695);
  EXPECT_DOUBLE_EQ(skip.getFieldWidth(), 640);
  EXPECT_EQ(skip.getText(), "Press SPACE to skip the dialogue.\n");
  EXPECT_NE(skip.getFont().find("hyeon.ttf"), std::string::npos);
  EXPECT_EQ(skip.getSize(), 20);
  EXPECT_EQ(skip.getColor(), 0xFFFFFFFFu);
  EXPECT_EQ(skip.getAlignment(), FlxTextAlign::LEFT);
  EXPECT_EQ(skip.getBorderStyle(), FlxTextBorderStyle::OUTLINE);
  EXPECT_EQ(skip.getBorderColor(), 0xFF000000u);
  EXPECT_DOUBLE_EQ(skip.getBorderSize(), 2);
  EXPECT_DOUBLE_EQ(skip.getBorderQuality(), 1);

  const FlxTypeText& text = *box->swagDialogue;
  EXPECT_DOUBLE_EQ(text.x, 140);
  EXPECT_DOUBLE_EQ(text.y, 510);
  EXPECT_DOUBLE_EQ(text.getFieldWidth(), 768);
  EXPECT_EQ(text.getSize(), 32);
  EXPECT_NE(text.getFont().find("neuropolitical rg.ttf"), std::string::npos);
  EXPECT_EQ(text.getColor(), 0xFFFFFFFFu);
  ASSERT_EQ(text.sounds.size(), 1u);
  EXPECT_NE(text.sounds[0]->assetId().find("sounds/pixelText.ogg"), std::string::npos);
  EXPECT_DOUBLE_EQ(text.sounds[0]->getVolume(), 0.6);
  EXPECT_TRUE(text.finishSounds);

  host.h.stepSeconds(0.5);
  // Half way through a fade of 1 s, circOut(0.5) is about 0.866, so alpha should be near 0.61. The
  // tolerance allows for steps that do not land exactly on 0.5 s.
  EXPECT_NEAR(fade.getAlpha(), 0.7 * FlxEase::circOut(0.5), 0.02);
  EXPECT_DOUBLE_EQ(fade.scrollFactor.x, 0);
  EXPECT_DOUBLE_EQ(skip.scrollFactor.y, 0);
  host.open(*box);
  EXPECT_DOUBLE_EQ(text.delay, 0.04);
  // The opening may end before the backdrop's half second: count from here.
  const size_t typed = text.getText().size();
  // At 0.04 s per character, 0.2 s gives five letters, with one to spare for the frame on which
  // counting starts.
  host.h.stepSeconds(0.2);
  EXPECT_NEAR(static_cast<double>(text.getText().size() - typed), 5, 1);
  // At least 1.3 s have now passed in all, so the fade is over and alpha can be checked almost
  // exactly.
  host.h.stepSeconds(0.6);
  EXPECT_NEAR(fade.getAlpha(), 0.7, 1e-9) << "the backdrop's fade took 1 s";
}

TEST(DialogueBoxOpening, EachSpeakerStandsAtItsOwnPlace) {
  BoxHost host;
  auto box = host.show({":bf:happy:Hi"});
  struct Place {
    std::shared_ptr<Portrait> portrait;
    const char* character;
    double x, y;
  };
  // The last row uses the bf art but stands at y 9999, far below the 720 pixel screen, so it is
  // never seen.
  const Place places[] = {
      {box->portraitBF, "bf", 700, 70},
      {box->portraitGF, "gf", 170, 120},
      {box->portraitDAD, "dad", 100, 85},
      {box->portraitDADCHRISTMAS, "dadchristmas", 100, 85},
      {box->portraitEERIE, "eerie", 120, 110},
      {box->portraitSOOTY, "sooty", 120, 110},
      {box->portraitMONSTER, "monster", 170, 125},
      {box->portraitBLAZE, "blaze", 140, 85},
      {box->portraitMOM, "mom", 120, 25},
      {box->portraitMOMCHRISTMAS, "momchristmas", 120, 25},
      {box->portraitNOCHAR, "bf", 0, 9999},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(std::string(p.character) + " at " + std::to_string(p.y));
    ASSERT_TRUE(p.portrait);
    // The same character made at the origin: its bottom line is its height.
    const Portrait atOrigin(0, 0, p.character);
    // An equal graphic key shows that the portrait was made for the expected character.
    EXPECT_EQ(p.portrait->getGraphic()->key(), atOrigin.getGraphic()->key());
    EXPECT_DOUBLE_EQ(p.portrait->refx, p.x);
    // refy is the bottom line, the given y plus the portrait's height. For bf that is 70 plus
    // whatever the same portrait gives at the origin.
    EXPECT_DOUBLE_EQ(p.portrait->refy, p.y + atOrigin.refy);
  }
}

TEST(DialogueBoxKeys, TheAdvanceLockCountsFromTheBoxsConstruction) {
  BoxHost host;
  // Made well before it is shown, as the play makes it: no lock is left.
  auto early = host.make({":bf:happy:one", ":bf:happy:two"});
  // Longer than the half second lock, which runs from construction even while the box is not yet
  // on the state.
  host.h.stepSeconds(0.6);
  FlxG::state->add(early);
  host.open(*early);
  EXPECT_TRUE(early->canAdvance);
  host.h.tap(FlxKey::A);
  EXPECT_EQ(early->dialogueList.front(), "two");
  // Takes this box out of play, so the keys meant for the next one do not reach it.
  early->kill();

  // Shown as soon as it is made: the keys of its first half second do nothing.
  const double madeAt = host.h.clock().nowSeconds();
  auto fresh = host.show({":bf:happy:one", ":bf:happy:two"});
  host.open(*fresh);
  // The opening has to finish before the lock does; otherwise the key below would be refused for
  // being early in the opening, or not refused at all.
  ASSERT_LT(host.h.clock().nowSeconds() - madeAt, 0.45);
  host.h.tap(FlxKey::A);
  EXPECT_EQ(fresh->dialogueList.front(), "one");
  EXPECT_TRUE(host.soundsOf("clickText.ogg").empty()) << "no click either";
  host.h.stepUntil([&] { return fresh->canAdvance; }, 60);
  // Measured from construction, not from the end of the opening, with two frames of slack.
  EXPECT_NEAR(host.h.clock().nowSeconds() - madeAt, 0.5, 2 * kFrame);
  host.h.tap(FlxKey::A);
  EXPECT_EQ(fresh->dialogueList.front(), "two");
}

TEST(DialogueBoxKeys, ASecondKeyWithinTheRelockDoesNothingNotEvenTheClick) {
  BoxHost host;
  auto box = host.ready({":bf:happy:one", ":gf:happy:two", ":dad:smirk:three"});
  host.h.tap(FlxKey::A);
  // Comes right after the first key, inside the short lock that a click starts. Were it taken, the
  // front line would already be "three".
  host.h.tap(FlxKey::B);
  EXPECT_EQ(box->dialogueList.front(), "two");
  const auto clicks = host.soundsOf("clickText.ogg");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_DOUBLE_EQ(clicks[0]->getVolume(), 0.8);
  // Enough for the lock after a click to run out, so the next key counts again.
  host.h.stepSeconds(0.15);
  host.h.tap(FlxKey::C);
  EXPECT_EQ(box->dialogueList.front(), "three");
}

TEST(DialogueBoxKeys, AKeyDoesNotWaitForTheTyping) {
  BoxHost host;
  auto box = host.ready(
      {":bf:happy:A long line that is still typing when the key comes.", ":gf:happy:Next"});
  // Makes sure the key really arrives in mid-typing; with the text complete the rest would prove
  // nothing.
  ASSERT_TRUE(box->swagDialogue->typing());
  host.h.tap(FlxKey::A);
  EXPECT_EQ(box->swagDialogue->finalText(), "Next");
  EXPECT_TRUE(box->portraitGF->visible);
  EXPECT_FALSE(box->portraitBF->visible);
}

TEST(DialogueBoxEnd, AKeyOnTheLastLineFadesEverythingOutAndCallsBackOnceAfterOnePointTwo) {
  BoxHost host;
  // The first entry is a command, not speech: it starts the sound and the box goes on to the line
  // after it, which is also the last.
  auto box = host.ready({":sound:thud:", ":bf:happy:The only line, and a long one at that."});
  FlxG::sound.playMusic(Paths::music("lullaby", "dialogue"), 0.8);
  // Both sounds are held here, so their state can still be read after the box has let go of them.
  auto music = FlxG::sound.music;
  auto thud = box->sound;
  ASSERT_TRUE(thud && thud->getPlaying());

  host.h.tap(FlxKey::A);
  const double endAt = host.h.clock().nowSeconds();
  EXPECT_TRUE(box->isEnding);
  EXPECT_FALSE(box->portraitBF->visible);
  EXPECT_FALSE(thud->getPlaying()) << "the command sound stops";
  // Half of the 1.2 s ending. The box parts follow circOut and are down to about 0.13, while the
  // music falls evenly from 0.8 to 0.4.
  host.h.stepSeconds(0.6);
  for (const std::shared_ptr<FlxSprite>& part :
       {box->box, std::static_pointer_cast<FlxSprite>(box->swagDialogue),
        std::static_pointer_cast<FlxSprite>(box->skipText)})
    EXPECT_NEAR(part->getAlpha(), 1 - FlxEase::circOut(0.5), 0.02);
  EXPECT_NEAR(music->getVolume(), 0.4, 0.02);
  EXPECT_TRUE(music->getPlaying());

  // Once ending, keys and SPACE do nothing.
  host.h.tap(FlxKey::A);
  host.h.tap(FlxKey::SPACE);
  EXPECT_EQ(host.finished, 0);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.finished > 0; }, 60));
  // The time is taken from the key press; the two later taps must not restart or shorten the fade.
  EXPECT_NEAR(host.h.clock().nowSeconds() - endAt, 1.2, 2 * kFrame);
  EXPECT_FALSE(box->alive);
  EXPECT_FALSE(music->getPlaying());
  for (const auto& part : {box->box, box->bgFade, box->cutsceneImage})
    EXPECT_DOUBLE_EQ(part->getAlpha(), 0);
  // Waits well past the end to show that the callback does not come a second time.
  host.h.stepSeconds(2);
  EXPECT_EQ(host.finished, 1);
}

TEST(DialogueBoxEnd, SpaceDuringTheOpeningEndsItAndTheFirstLineStillShowsWhileItFades) {
  BoxHost host;
  auto box = host.show({":gf:sad:first", ":bf:happy:second"});
  host.h.tap(FlxKey::SPACE);
  const double skippedAt = host.h.clock().nowSeconds();
  EXPECT_TRUE(box->isEnding);
  // The end has begun while the bubble is still opening; the opening goes on regardless.
  EXPECT_FALSE(box->dialogueOpened);
  host.open(*box);
  EXPECT_TRUE(box->portraitGF->visible);
  EXPECT_EQ(box->swagDialogue->finalText(), "first");
  // By now the half second lock from construction has passed, so the key below is refused because
  // the box is ending and for no other reason.
  host.h.stepSeconds(0.5);
  host.h.tap(FlxKey::A);
  EXPECT_EQ(box->dialogueList.front(), "first") << "no advancing while it ends";
  ASSERT_TRUE(host.h.stepUntil([&] { return host.finished > 0; }, 90));
  // Counted from SPACE, so the rest of the opening does not lengthen the ending.
  EXPECT_NEAR(host.h.clock().nowSeconds() - skippedAt, 1.2, 2 * kFrame);
  EXPECT_FALSE(box->alive);
}

TEST(DialogueBoxEnd, TheEndCopesWithNoMusicAndNoCallback) {
  BoxHost host;
  auto box = host.ready({":bf:happy:one"});
  box->finishThing = nullptr;
  // Confirms that no music is left from elsewhere; otherwise the case without music would not be
  // covered.
  ASSERT_FALSE(FlxG::sound.music);
  host.h.tap(FlxKey::A);
  host.h.stepSeconds(1.3);
  EXPECT_FALSE(box->alive);
}

TEST(DialogueBoxKeys, WhichInputsAdvanceWhichSkipAndWhichAreLeftAlone) {
  BoxHost host;
  FlxGamepad* pad = host.h.connectGamepad();
  // Connecting a pad is not enough: ACCEPT and BACK are read through player 1's controls, which
  // need its buttons bound.
  PlayerSettings::player1->controls->addDefaultGamepad(pad->id);
  enum Outcome { Advances, Skips, Nothing };
  // A row uses either a key or a button. A button of -1 selects the key, and any value from 0 up
  // selects the pad.
  struct Case {
    const char* name;
    int key;     // a keyboard key, or
    int button;  // a gamepad button (-1: none)
    Outcome outcome;
  };
  const Case cases[] = {
      {"a letter", FlxKey::A, -1, Advances},
      {"ENTER", FlxKey::ENTER, -1, Advances},
      {"a lane key", FlxKey::LEFT, -1, Advances},
      {"SPACE", FlxKey::SPACE, -1, Skips},
      {"ESCAPE (BACK)", FlxKey::ESCAPE, -1, Skips},
      {"BACKSPACE (BACK)", FlxKey::BACKSPACE, -1, Skips},
      {"volume down", FlxKey::MINUS, -1, Nothing},
      {"volume up", FlxKey::PLUS, -1, Nothing},
      {"keypad volume up", FlxKey::NUMPADPLUS, -1, Nothing},
      {"mute", FlxKey::ZERO, -1, Nothing},
      {"a key the owner keeps", FlxKey::SEVEN, -1, Nothing},
      {"gamepad A (ACCEPT)", FlxKey::NONE, FlxGamepadInputID::A, Advances},
      {"gamepad B (BACK)", FlxKey::NONE, FlxGamepadInputID::B, Skips},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto box = host.ready({":bf:happy:one", ":gf:happy:two"});
    // Keys listed here are left to the owner of the box, so SEVEN must neither advance nor skip.
    box->ignoredKeys = {FlxKey::SEVEN};
    if (c.button >= 0) {
      pad->setButton(c.button, true);
      host.h.step();
      pad->setButton(c.button, false);
    } else {
      host.h.tap(c.key);
    }
    // The two checks tell the outcomes apart: advancing brings "two" to the front, skipping keeps
    // "one" but starts the ending, and an ignored key does neither.
    EXPECT_EQ(box->dialogueList.front(), c.outcome == Advances ? "two" : "one");
    EXPECT_EQ(box->isEnding, c.outcome == Skips);
    host.h.stepSeconds(0.2);
    // Each row makes a new box on the same host, so the old one is removed before the next input
    // comes.
    box->kill();
  }
}

}  // namespace
