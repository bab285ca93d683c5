// The dialogue boxes on the play screen with the game's own scripts: which
// box is made when, a closing script that is missing, the play's own keys,
// and a gamepad reading week 1's opening and closing dialogues.
#include <gtest/gtest.h>

#include <fstream>

#include "../stages/StageFixture.h"
#include "DialogueHost.h"
#include "TestPaths.h"
#include "dialogue/DialogueLine.h"
#include "display/FlxTypeText.h"
#include "input/FlxGamepad.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "shell/CoolUtil.h"

namespace {

using dialogue_test::sixtyFps;
using stage_test::StageHost;

struct StoryPlay : StageHost {
  StoryPlay(const char* song, int week, bool story = true) : StageHost(song, week, sixtyFps()) {
    // Set while the host is built, so the mode is in place before a test starts the play.
    PlayState::isStoryMode = story;
  }
  // The sounds loaded from a file whose name ends so.
  size_t soundsOf(const std::string& fileEnd) const {
    // Counts the matches, so a test can tell a sound loaded once from one loaded twice. Empty
    // slots and sounds that no longer exist are passed over.
    size_t found = 0;
    for (const auto& s : FlxG::sound.list.members)
      if (s && s->exists && s->assetId().ends_with(fileEnd)) ++found;
    return found;
  }
};

bool playsMusic(const std::string& fileEnd) {
  const auto& music = FlxG::sound.music;
  // The null check comes first because there may be no current music at all.
  return music && music->getPlaying() && music->assetId().ends_with(fileEnd);
}

// The texts of a script's shown lines.
std::vector<std::string> spokenLines(const std::string& file) {
  std::ifstream in(testing_support::builtGameRoot() / file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> spoken;
  for (const std::string& line : CoolUtil::coolStringFile(text.str())) {
    const DialogueLine parsed = DialogueLine::parse(line);
    // Commands are left out because they run without being shown. What remains, in order, is what
    // a player reads and what readWithPad() should return.
    if (!parsed.consumed()) spoken.push_back(parsed.text);
  }
  return spoken;
}

TEST(DialogueOnPlay, FreePlayMakesNoBoxAndStartsNoDialogueMusic) {
  StoryPlay host("Idol", 6, false);
  host.start();
  EXPECT_FALSE(host.play().doof);
  EXPECT_FALSE(host.play().doof2);
  // Gives dialogue music a second in which to start before its absence is checked.
  host.h.stepSeconds(1);
  EXPECT_FALSE(playsMusic("Recess.ogg"));
}

TEST(DialogueOnPlay, AStoryPlayMakesOnlyItsOpeningBoxAndItsSoundPlaysOnce) {
  StoryPlay host("Lilies", 6);
  host.start();
  EXPECT_TRUE(host.play().doof);
  EXPECT_FALSE(host.play().doof2) << "the closing box waits for the song's end";
  EXPECT_EQ(host.soundsOf("ANGRY_TEXT_BOX.ogg"), 1u);
}

TEST(DialogueOnPlay, AClosingScriptTheListNamesButThatIsMissingMeansNoClosingDialogue) {
  StoryPlay host("Fresh", 1);
  // Used in place of host.start() because the list has to name the song before the play is set up.
  // The entry is "fresh" in lower case although the song is given as "Fresh".
  host.h.startWith([] {
    auto play = std::make_shared<PlayState>();
    play->dialogueEndList.push_back("fresh");
    return play;
  });
  host.h.step();
  EXPECT_FALSE(host.play().usesEndDialogue);
  EXPECT_TRUE(host.h.traced(
      "The closing dialogue assets/data/fresh/dialogueEnd.txt is missing; the song ends without "
      "one."));
}

TEST(DialogueOnPlay, ThePlaysOwnKeysDoNotAdvanceItsDialogue) {
  StoryPlay host("Hopscotch", 1);
  host.start();
  auto& box = *host.play().doof;
  host.h.stepSeconds(0.7);
  // The box must be open and unlocked here, or keys that do nothing would prove nothing.
  ASSERT_TRUE(box.dialogueStarted && box.canAdvance);
  // A copy, since the front of the list changes once a line is passed.
  const std::string first = box.dialogueList.front();
  for (int key : {FlxKey::NINE, FlxKey::ONE, FlxKey::MINUS}) {
    host.h.tap(key);
    // Waits out the lock that an accepted key would start, so each key is tried on a box ready to
    // advance.
    host.h.stepSeconds(0.2);
    EXPECT_EQ(box.dialogueList.front(), first) << key;
  }
  // The counter-check: the same box still answers an ordinary key, so the others were ignored by
  // choice and not because it was stuck.
  host.h.tap(FlxKey::A);
  EXPECT_NE(box.dialogueList.front(), first);
}

// Presses the pad's A every `gap` frames until `done`; the texts shown.
std::vector<std::string> readWithPad(StoryPlay& host, FlxGamepad& pad,
                                     const std::function<std::shared_ptr<DialogueBox>()>& box,
                                     const std::function<bool()>& done, int gap = 12) {
  std::vector<std::string> read;
  // At most 1200 frames, 20 seconds at 60 per second, so a dialogue that never ends fails the test
  // instead of hanging it.
  for (int frame = 0; frame < 1200 && !done(); ++frame) {
    // Asked for anew each frame, as the play may not have a box at that moment.
    auto shown = box();
    // A line stays up for many frames and is recorded when it differs from the last one recorded.
    // Two equal lines in a row would therefore count as one.
    if (shown && shown->dialogueStarted && !shown->isEnding &&
        (read.empty() || read.back() != shown->dialogueList.front()))
      read.push_back(shown->dialogueList.front());
    // With a gap of 12 the button is down on frames 0, 12, 24 and so on, and up for the 11
    // between. Each press is thus a new one, 0.2 s after the last, the time advance() allows for
    // the re-lock.
    pad.setButton(FlxGamepadInputID::A, frame % gap == 0);
    host.h.step();
  }
  pad.setButton(FlxGamepadInputID::A, false);
  return read;
}

TEST(DialogueOnPlay, AGamepadReadsWeekOnesOpeningAndClosingDialogues) {
  {
    StoryPlay host("Hopscotch", 1);
    FlxGamepad* pad = host.h.connectGamepad();
    // Binds player 1's controls to this pad by its id, so that its A button can advance the box.
    PlayerSettings::player1->controls->addDefaultGamepad(pad->id);
    host.start();
    auto& p = host.play();
    const auto read = readWithPad(
        host, *pad, [&] { return p.doof; }, [&] { return p.startedCountdown; });
    EXPECT_TRUE(p.startedCountdown) << "the opening ended and the countdown began";
    EXPECT_EQ(read, spokenLines("assets/data/hopscotch/dialogue.txt"));
  }
  {
    StoryPlay host("Faceoff", 1);
    FlxGamepad* pad = host.h.connectGamepad();
    PlayerSettings::player1->controls->addDefaultGamepad(pad->id);
    host.start();
    auto& p = host.play();
    ASSERT_TRUE(p.usesEndDialogue);
    ASSERT_TRUE(p.startedCountdown) << "no opening dialogue";
    p.fReturn = "story";
    // Goes straight to the closing dialogue without playing the song through.
    p.endCutscene(p.buildClosingDialogue());
    const auto leftForTheWeekMenu = [&] {
      // Looks at the state asked for, not the current one, so reading ends as soon as the menu is
      // requested. The cast gives null for no request or for another state.
      return dynamic_cast<StoryMenuState*>(host.h.game().requestedState().get()) != nullptr;
    };
    const auto read = readWithPad(
        host, *pad, [&] { return p.doof2; }, leftForTheWeekMenu);
    EXPECT_TRUE(leftForTheWeekMenu()) << "the closing dialogue's end returns to the week menu";
    EXPECT_EQ(read, spokenLines("assets/data/faceoff/dialogueEnd.txt"));
  }
}

}  // namespace
