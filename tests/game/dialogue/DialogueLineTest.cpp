// Script lines taken apart: the word, the argument, the text left after
// the first len(word) + len(argument) + 3 characters, and what the line
// asks for, including lines that lack the leading colon or any colon.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogue/DialogueLine.h"

namespace {

using C = DialogueCommand;

// One script line and what parsing it must give. In the table consumed is false for lines the box
// shows (Speaker, NoChar, Hidden, Unknown) and true for commands that run without being shown.
struct LineCase {
  const char* line;
  const char* word;
  const char* argument;
  const char* text;
  C command;
  bool consumed;
};

// The word is what follows the first colon and the argument what follows the second, so a line
// without its leading colon shifts: "bf:happy:hi" gives "happy" and "hi", and 5 + 2 + 3 = 10 of
// its 11 characters go, leaving "i". With no colon both are empty and just 3 characters go, so
// "coolswag" leaves "lswag". A line shorter than the cut leaves an empty text.
TEST(DialogueLine, FieldsTextAndCommandOfEachKindOfLine) {
  // Matching is by exact case: ":BF:" is no speaker, and ":bg:Hide:" asks for a picture named Hide
  // instead of hiding. An unknown effect name still queues, while "hidden" is the one effect that
  // counts as a shown line.
  const LineCase cases[] = {
      // Spoken lines; the text keeps its own colons.
      {":bf:happy:Hi there", "bf", "happy", "Hi there", C::Speaker, false},
      {":bf:happy:Time: now: go", "bf", "happy", "Time: now: go", C::Speaker, false},
      {":momchristmas:momchristmas1:  padded  ", "momchristmas", "momchristmas1", "padded",
       C::Speaker, false},
      {":dad::no expression", "dad", "", "no expression", C::Speaker, false},
      {":noChar:default:...", "noChar", "default", "...", C::NoChar, false},
      {":effect:hidden:", "effect", "hidden", "", C::Hidden, false},
      // Malformed and default lines go through the same rule.
      {"blah blah blah", "", "", "h blah blah", C::Unknown, false},
      {"coolswag", "", "", "lswag", C::Unknown, false},
      {"ayooooo", "", "", "oooo", C::Unknown, false},
      {"swagcool", "", "", "gcool", C::Unknown, false},
      {"bf:happy:hi", "happy", "hi", "i", C::Unknown, false},
      {"bf:happy:hello there", "happy", "hello there", "e", C::Unknown, false},
      {":BF:happy:case counts", "BF", "happy", "case counts", C::Unknown, false},
      {":stranger:x:Who?", "stranger", "x", "Who?", C::Unknown, false},
      {"", "", "", "", C::Unknown, false},
      {":", "", "", "", C::Unknown, false},
      {"::", "", "", "", C::Unknown, false},
      // Commands, run at once.
      {":effect:fadeIn:0.5", "effect", "fadeIn", "0.5", C::QueueEffect, true},
      {":effect:toLeft:3", "effect", "toLeft", "3", C::QueueEffect, true},
      {":effect:sparkle:", "effect", "sparkle", "", C::QueueEffect, true},
      {":effect::", "effect", "", "", C::QueueEffect, true},
      {":bg:hide:", "bg", "hide", "", C::HideBackground, true},
      {":bg:rooftop:", "bg", "rooftop", "", C::ShowBackground, true},
      {":bg:Hide:", "bg", "Hide", "", C::ShowBackground, true},
      {":sound:thud:", "sound", "thud", "", C::PlaySound, true},
      {":music:fadeIn:0.7", "music", "fadeIn", "0.7", C::MusicFadeIn, true},
      {":music:fadeOut:", "music", "fadeOut", "", C::MusicFadeOut, true},
      {":music:stop:", "music", "stop", "", C::MusicStop, true},
      {":music:lullaby:0.4", "music", "lullaby", "0.4", C::PlayMusic, true},
      {":music:lullaby", "music", "lullaby", "", C::PlayMusic, true},
  };
  for (const LineCase& c : cases) {
    // Names the script line in a failure, since all the cases share the same five checks.
    SCOPED_TRACE(c.line);
    const DialogueLine line = DialogueLine::parse(c.line);
    EXPECT_EQ(line.word, c.word);
    EXPECT_EQ(line.argument, c.argument);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.command, c.command);
    EXPECT_EQ(line.consumed(), c.consumed);
  }
}

TEST(DialogueLine, EveryPortraitSpeakerIsASpeakerAndNoOtherWord) {
  for (const char* word : {"bf", "gf", "dad", "dadchristmas", "eerie", "sooty", "monster", "blaze",
                           "mom", "momchristmas"})
    EXPECT_TRUE(isDialogueSpeaker(word)) << word;
  // "noChar" and "effect" have commands of their own but no portrait. "Bf" and "bf " show that
  // neither case nor a trailing space is forgiven.
  for (const char* word : {"noChar", "effect", "Bf", "bf ", "", "guest"})
    EXPECT_FALSE(isDialogueSpeaker(word)) << word;
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number. An exponent counts only with digits, so "1e+" is 1, and "0x10" stops at the x and is 0.
// Too large a value becomes infinity, too small a one 0.
TEST(DialogueLine, LeadingNumberReadsTheLongestNumberAtTheFront) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<const char*, double> numbers[] = {
      {"0.5", 0.5},   {"0.5abc", 0.5}, {"  2", 2},   {"-1.25s", -1.25}, {"+3", 3},
      {".5", 0.5},    {"5.", 5},       {"1e2", 100}, {"1e", 1},         {"1e+", 1},
      {"2E-1x", 0.2}, {"3..4", 3},     {"7 8", 7},   {"1e999", inf},    {"-1e999", -inf},
      {"1e-999", 0},  {"0x10", 0},     {"\t4\n", 4},
  };
  for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
  // Text with no number at the front gives NaN, which equals nothing, not even itself, hence
  // isnan. The words "nan" and "inf" count as no number too.
  for (const char* text : {"", "abc", ".", "-", "+.", "e5", " x1", "nan", "inf"})
    EXPECT_TRUE(std::isnan(leadingNumber(text))) << '"' << text << '"';
}

}  // namespace
