/*
 * Checks how Alphabet turns a string into a row of AlphaCharacter sprites, either all at once in
 * the constructor or one by one from a typing timer. Tests of the first kind mostly build a text
 * on the stack and read its letters straight away. Typed texts are added to the running state and
 * the harness is stepped until enough letters exist, because reading them sooner would find none.
 * Expected positions are summed up from the atlas sizes that glyphSize gives for the same
 * prefixes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuAssets.h"
#include "core/FlxG.h"
#include "menus/Alphabet.h"
#include "util/FlxRandom.h"

namespace {

using menu_test::glyphSize;
using menu_test::MenuScene;

// What one letter of a text is expected to be: its atlas prefix and
// whether a gap stands before it.
struct Glyph {
  std::string prefix;
  bool gapBefore = false;
};

// One string, its face, and the letters it must yield in order; an empty glyph list means the
// string builds no letter at all.
struct LineCase {
  std::string text;
  bool bold;
  std::vector<Glyph> glyphs;
};

// Letters follow one another edge to edge; a gap is 40 px however many
// blanks or hyphens make it; digits and punctuation are dropped.
const std::vector<LineCase> kLines = {
    {"GO HOME",
     true,
     {{"G bold"}, {"O bold"}, {"H bold", true}, {"O bold"}, {"M bold"}, {"E bold"}}},
    {"A--B", true, {{"A bold"}, {"B bold", true}}},
    {"a  -  b", true, {{"A bold"}, {"B bold", true}}},
    {"WEEK 7", true, {{"W bold"}, {"E bold"}, {"E bold"}, {"K bold"}}},
    {"Hi, there!",
     false,
     {{"H capital"},
      {"i lowercase"},
      {"t lowercase", true},
      {"h lowercase"},
      {"e lowercase"},
      {"r lowercase"},
      {"e lowercase"}}},
    {"7?!", true, {}},
};

class AlphabetTest : public ::testing::Test {
 protected:
  // Declared ahead of h, which binds to its harness when the fixture is constructed.
  MenuScene scene;
  Harness& h = scene.harness;
  void SetUp() override {
    h.start<FlxState>();
    h.step();
  }
  // Puts the text into the running state, so that stepping the harness also reaches it, and hands
  // the same pointer back.
  std::shared_ptr<Alphabet> shown(std::shared_ptr<Alphabet> text) {
    h.current<FlxState>().add(text);
    return text;
  }
  // Throws when the index is past the end and gives null for a member of another type, so tests
  // with an uncertain count assert the length first.
  static std::shared_ptr<AlphaCharacter> letter(Alphabet& text, int i) {
    return std::dynamic_pointer_cast<AlphaCharacter>(text.members().at(i));
  }
};

TEST_F(AlphabetTest, OneLineTextPlacesLettersEdgeToEdgeWithOneGapPerRun) {
  for (const auto& c : kLines) {
    SCOPED_TRACE(c.text);
    Alphabet text(0, 0, c.text, c.bold);
    ASSERT_EQ(text.length(), static_cast<int>(c.glyphs.size()));
    double x = 0;
    for (size_t i = 0; i < c.glyphs.size(); ++i) {
      const auto& g = c.glyphs[i];
      auto l = letter(text, static_cast<int>(i));
      // For "GO HOME" the H is expected at the widths of G and O plus 40.
      if (g.gapBefore) x += 40;
      EXPECT_DOUBLE_EQ(l->x, x) << i;
      auto size = glyphSize(g.prefix);
      EXPECT_EQ(l->width, size.width) << g.prefix;
      // Bold letters hang from the top at 0, while normal ones share a base line at 110: a glyph
      // 70 high starts at 40.
      EXPECT_DOUBLE_EQ(l->y, c.bold ? 0 : 110 - size.height) << g.prefix;
      x += size.width;
    }
    EXPECT_EQ(text.text, c.text);
    // Dropped characters still count here: "WEEK 7" has six entries but four letters.
    EXPECT_EQ(text.splitWords.size(), c.text.size());
  }
}

TEST_F(AlphabetTest, TrailingBlankLeavesTheGapPendingForTheNextCall) {
  Alphabet text(0, 0, "WEEK 7", true);
  // The blank raised the flag, and the dropped 7 after it did not clear it.
  EXPECT_TRUE(text.lastWasSpace);
  // A second addText appends to the letters already there, so the X becomes the fifth letter and
  // takes the 40 px left pending after the K.
  text._finalText = "X";
  text.addText();
  ASSERT_EQ(text.length(), 5);
  auto k = letter(text, 3);
  EXPECT_DOUBLE_EQ(letter(text, 4)->x, k->x + k->width + 40);
}

TEST_F(AlphabetTest, TextBuiltBelowTheTopMovesWithItsGroup) {
  auto text = shown(std::make_shared<Alphabet>(0, 200, "AB", true));
  EXPECT_DOUBLE_EQ(letter(*text, 0)->y, 200);
  text->setPosition(30, 250);
  EXPECT_DOUBLE_EQ(letter(*text, 0)->x, 30);
  // The B keeps its offset from the group, the width of the A, when the group moves.
  EXPECT_DOUBLE_EQ(letter(*text, 1)->x, 30 + glyphSize("A bold").width);
  EXPECT_DOUBLE_EQ(letter(*text, 1)->y, 250);
}

TEST_F(AlphabetTest, EmptyTextBuildsNothingAndStartsNoTimer) {
  for (bool typed : {false, true}) {
    // Compared with the count afterwards, since a timer created for an empty text would have no
    // character to type.
    size_t timersBefore = FlxG::timers.size();
    Alphabet text(0, 0, "", true, typed);
    EXPECT_EQ(text.length(), 0);
    EXPECT_TRUE(text.splitWords.empty());
    EXPECT_EQ(text.typingTimer(), nullptr);
    EXPECT_EQ(FlxG::timers.size(), timersBefore);
  }
}

// Steps until the text has `count` letters; the seconds that took.
double secondsUntil(Harness& h, const Alphabet& text, int count) {
  // The frame limit ends the loop for a text that never grows that far; the caller's length check
  // then reports it.
  int frames = 0;
  while (text.length() < count && frames < 1000) {
    h.step();
    ++frames;
  }
  // The harness runs 120 frames a second, so 6 frames are 0.05 s.
  return frames / 120.0;
}

TEST_F(AlphabetTest, TypedTextTicksOnTheSeededRandomIntervalsWithVoiceBlips) {
  const int seed = 4242;
  const std::string typed = "Hey you";
  // Seeded before the text exists, so that no draw can come ahead of the model's first one.
  FlxG::random.setInitialSeed(seed);
  auto text = shown(std::make_shared<Alphabet>(0, 0, typed, false, true));
  ASSERT_NE(text->typingTimer(), nullptr);
  // One tick for each character, the blank included: seven for "Hey you".
  EXPECT_EQ(text->typingTimer()->loops, static_cast<int>(typed.size()));

  // The same draws in the same order: the blip chance, the blip's number
  // when it sounds, the next interval.
  FlxRandom model(seed);
  // The first character is due after a fixed 0.05 s; each later one adds a drawn interval of 0.04
  // to 0.09 s.
  double due = 0.05, elapsed = 0;
  for (size_t i = 0; i < typed.size(); ++i) {
    // Waiting for one more letter per character works because a typed blank makes a sprite too.
    elapsed += secondsUntil(h, *text, static_cast<int>(i) + 1);
    // Ticks land on whole frames, hence a tolerance of one and a half frames. Both sides are
    // running totals, so rounding does not pile up.
    EXPECT_NEAR(elapsed, due, 1.5 / 120) << "character " << i;
    std::vector<std::string> blips;
    for (const auto& s : menu_test::liveSounds())
      if (s.rfind("GF_", 0) == 0) blips.push_back(s);
    // Drawing the number after a miss as well would shift all later draws of the model.
    if (model.bool_(40)) {
      std::string expected = "GF_" + std::to_string(model.int_(1, 4));
      // Searched for among the live blips, as an earlier one may still be sounding.
      EXPECT_NE(std::find(blips.begin(), blips.end(), expected), blips.end()) << i;
    }
    due += model.float_(0.04, 0.09);
  }
  // A quarter of a second is longer than any interval, so a tick too many would show up here.
  h.step(30);
  EXPECT_EQ(text->length(), static_cast<int>(typed.size()));
}

TEST_F(AlphabetTest, TypedLineFeedStartsANewRowAtTheLeftEdge) {
  auto text = shown(std::make_shared<Alphabet>(0, 0, "AB\nC", false, true));
  // Four characters give three letters, since the line feed makes no sprite.
  secondsUntil(h, *text, 3);
  ASSERT_EQ(text->length(), 3);
  auto a = letter(*text, 0), b = letter(*text, 1), c = letter(*text, 2);
  EXPECT_EQ(a->row, 0);
  EXPECT_EQ(b->row, 0);
  EXPECT_EQ(c->row, 1);
  EXPECT_EQ(text->yMulti, 2);
  // The normal face is indented by 90 and sits on its row's base line.
  EXPECT_DOUBLE_EQ(a->x, 90);
  // Typed letters stand 3 px apart, unlike those built in one go, which touch.
  EXPECT_DOUBLE_EQ(b->x, 90 + a->width + 3);
  EXPECT_DOUBLE_EQ(c->x, 90);
  // The second row lies 60 lower: a glyph 50 high stands at 110 - 50 + 60 = 120.
  EXPECT_DOUBLE_EQ(c->y, 110 - c->height + 60);
}

TEST_F(AlphabetTest, TypedTextPlacesBlanksDigitsAndPunctuation) {
  struct Case {
    std::string text;
    bool bold;
    std::vector<std::string> prefixes;
  };
  const std::vector<Case> cases = {
      {"WEEK 7", true, {"W bold", "E bold", "E bold", "K bold", "  bold", "7 bold"}},
      {"ok 1.", false, {"o lowercase", "k lowercase", "space", "1", "period"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto text = shown(std::make_shared<Alphabet>(0, 0, c.text, c.bold, true));
    secondsUntil(h, *text, static_cast<int>(c.prefixes.size()));
    ASSERT_EQ(text->length(), static_cast<int>(c.prefixes.size()));
    const double indent = c.bold ? 0 : 90;
    double x = 0;
    for (size_t i = 0; i < c.prefixes.size(); ++i) {
      auto l = letter(*text, static_cast<int>(i));
      // The blank makes a sprite after a 20 px gap; the next one follows
      // it at its width plus 3.
      if (c.prefixes[i] == "  bold" || c.prefixes[i] == "space") x += 20;
      EXPECT_DOUBLE_EQ(l->x, x + indent) << c.prefixes[i];
      EXPECT_EQ(l->width, glyphSize(c.prefixes[i]).width) << c.prefixes[i];
      if (c.bold) {
        EXPECT_DOUBLE_EQ(l->y, 55);
      }
      x += l->width + 3;
    }
    // The last glyph of the normal case is the period, which sits 50 below the line of 55, at 105;
    // the bold 7 stays at 55.
    EXPECT_DOUBLE_EQ(letter(*text, static_cast<int>(c.prefixes.size()) - 1)->y,
                     c.bold ? 55 : 55 + 50);
  }
}

TEST_F(AlphabetTest, TypedTextDrawsTheFontsCharactersAndSkipsAllOthers) {
  struct Case {
    std::string text;
    int letters;
  };
  const std::vector<Case> cases = {
      {"abcdefghijklmnopqrstuvwxyz", 26},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26},
      {"1234567890", 10},
      {"|~#$%()*+-:;<=>@[]^_.,'!? ", 26},
      // Characters the font has no glyph for leave neither a sprite nor a gap.
      {"a&b\"c{d}e\\f`g/h\tk", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto text = shown(std::make_shared<Alphabet>(0, 0, c.text, false, true));
    // At most 0.09 s a character, 120 frames a second.
    h.step(static_cast<int>(c.text.size()) * 12 + 12);
    // Twelve frames are 0.1 s for each character, above the longest interval, and twelve more
    // cover the start.
    ASSERT_EQ(text->length(), c.letters);
    text->destroy();
  }
  auto mixed = shown(std::make_shared<Alphabet>(0, 0, "a&b", false, true));
  h.step(60);
  ASSERT_EQ(mixed->length(), 2);
  EXPECT_EQ(letter(*mixed, 1)->width, glyphSize("b lowercase").width);
  // The b follows the a at the usual 3 px, as if the skipped character had not been typed.
  EXPECT_DOUBLE_EQ(letter(*mixed, 1)->x, letter(*mixed, 0)->x + letter(*mixed, 0)->width + 3);
}

TEST_F(AlphabetTest, TypingStopsWithTheText) {
  // Destroyed while typing: the pending ticks never reach it.
  auto text = shown(std::make_shared<Alphabet>(0, 0, "long words here", true, true));
  // Two letters of a longer text, so the timer is in the middle of its run when destroy is called.
  secondsUntil(h, *text, 2);
  text->destroy();
  EXPECT_TRUE(text->typingTimer() == nullptr);
  h.step(120);
  EXPECT_EQ(text->length(), 0);

  // Dropped without a destroy: the timer goes with it.
  size_t before = FlxG::timers.size();
  {
    // The constructor already registers the timer, without the text being added to a state.
    Alphabet dropped(0, 0, "abc", true, true);
    EXPECT_EQ(FlxG::timers.size(), before + 1);
  }
  EXPECT_EQ(FlxG::timers.size(), before);
  // A tick still bound to the dropped text would run during this second.
  h.step(120);
}

TEST_F(AlphabetTest, MenuItemsGlideTowardsTheirSlots) {
  auto text = shown(std::make_shared<Alphabet>(0, 0, "AB", true));
  text->isMenuItem = true;
  h.step();
  // One frame covers 0.3 of the way to the slot: 0.3 * 90 = 27 and 0.3 * 345.6 = 103.68.
  EXPECT_NEAR(text->x, 27, 1e-9);
  EXPECT_NEAR(text->y, 103.68, 1e-9);
  EXPECT_NEAR(letter(*text, 0)->x, 27, 1e-9);

  // Each slot is 20 px further right and 156 px lower than the one before, counted from 90 and
  // 345.6 at slot 0.
  const std::vector<std::array<double, 3>> slots = {
      {0, 90, 345.6}, {1, 110, 501.6}, {-1, 70, 189.6}, {2, 130, 657.6}, {-2, 50, 33.6}};
  for (const auto& [slot, x, y] : slots) {
    text->targetY = slot;
    // With 0.3 of the rest covered per frame, 200 frames leave far less than the tolerance.
    h.step(200);
    EXPECT_NEAR(text->x, x, 1e-6) << slot;
    EXPECT_NEAR(text->y, y, 1e-6) << slot;
    EXPECT_NEAR(letter(*text, 1)->y, y, 1e-6) << slot;
  }
}

}  // namespace
