/*
 * Checks FlxUIInputText through simulated presses, keys and typed text. The focused field is a
 * static, shared by all fields, and typing goes to that field alone. FieldScreen records two
 * traces of an edit: the field's callback as "action:text" and the events its RecordingState
 * receives. Keys and text are separate inputs to the Harness and take effect on a step.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "ui/FlxUIInputText.h"

namespace {

// The field's callback captures `this`, so a FieldScreen must stay where it was built.
struct FieldScreen {
  Harness h;
  RecordingState* screen = nullptr;
  std::shared_ptr<FlxUIInputText> field;
  std::vector<std::string> actions;

  explicit FieldScreen(const std::string& text = "Tutorial", double width = 150) {
    h.start<RecordingState>();
    screen = &h.current<RecordingState>();
    field = std::make_shared<FlxUIInputText>(10, 10, width, text, 8);
    field->callback = [this](const std::string& t, const std::string& action) {
      actions.push_back(action + ":" + t);
    };
    screen->add(field);
    h.step();
  }
  // Clicks near the right edge, at x = 158 for a field from 10 to 160. This is past a short text,
  // which puts the caret at its end.
  void focus() { clickAndSettle(h, 12 + field->width - 4, 14); }
};

TEST(FlxUIInputText, FocusFollowsPressesAndTheFirstPutsTheCaretAtTheEnd) {
  FieldScreen s;
  EXPECT_FALSE(s.field->hasFocus());
  s.h.click(15, 14);  // focus is taken on the press itself
  EXPECT_TRUE(s.field->hasFocus());
  // "Tutorial" has 8 characters. The press was near the left edge, so its position did not matter
  // for the first focus.
  EXPECT_EQ(s.field->getCaretIndex(), 8);
  EXPECT_EQ(FlxUIInputText::focused(), s.field.get());
  s.h.step();

  // A later press puts the caret at the character under it.
  s.h.click(10 + 2 + 1, 14);
  // The text starts 2 pixels inside the field, and the press was one pixel into the first
  // character.
  EXPECT_EQ(s.field->getCaretIndex(), 0);

  // A second field takes the focus; a press on nothing drops it.
  auto other = std::make_shared<FlxUIInputText>(10, 100, 150, "", 8);
  s.screen->add(other);
  clickAndSettle(s.h, 20, 104);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_FALSE(s.field->hasFocus());
  clickAndSettle(s.h, 600, 600);
  EXPECT_EQ(FlxUIInputText::focused(), nullptr);
  EXPECT_TRUE(s.screen->events.empty()) << "focus changes raise no event";
}

TEST(FlxUIInputText, TypingEditsAtTheCaretWithEventsInOrder) {
  FieldScreen s("Song");
  s.focus();
  s.h.typeText("s!");
  s.h.step();
  EXPECT_EQ(s.field->getText(), "Songs!");
  // Both characters came in one step and count as one edit, with a single pair of events.
  EXPECT_EQ(s.screen->eventNames(),
            (std::vector<std::string>{"input_input_text", "change_input_text"}));
  EXPECT_EQ(std::any_cast<std::string>(s.screen->events.back().data), "Songs!");

  // From here: "Songs", then "ongs" with the caret at 0, then "oXngs" after RIGHT and X. END and
  // LEFT put the caret at 4, before the "s", so the dash gives "oXng-s".
  typeKey(s.h, FlxKey::BACKSPACE);
  typeKey(s.h, FlxKey::HOME);
  typeKey(s.h, FlxKey::DELETE);
  typeKey(s.h, FlxKey::RIGHT);
  s.h.typeText("X");
  s.h.step();
  typeKey(s.h, FlxKey::END);
  typeKey(s.h, FlxKey::LEFT);
  s.h.typeText("-");
  s.h.step();
  typeKey(s.h, FlxKey::ENTER);
  EXPECT_EQ(s.field->getText(), "oXng-s");
  // HOME, END and the arrows leave no entry, as they move the caret without editing.
  EXPECT_EQ(s.actions, (std::vector<std::string>{"input:Songs!", "backspace:Songs", "delete:ongs",
                                                 "input:oXngs", "input:oXng-s", "enter:oXng-s"}));
  EXPECT_EQ(s.screen->eventNames().back(), "enter_input_text");
  // Event 2 belongs to the backspace: its action is called "backspace", but its event has the same
  // name as a delete.
  EXPECT_EQ(s.screen->eventNames()[2], "delete_input_text");
}

TEST(FlxUIInputText, KeysThatChangeNothingRaiseNothing) {
  FieldScreen s("ab");
  s.focus();
  typeKey(s.h, FlxKey::DELETE);  // caret at the end
  typeKey(s.h, FlxKey::HOME);
  typeKey(s.h, FlxKey::BACKSPACE);  // caret at the start
  typeKey(s.h, FlxKey::LEFT);
  s.h.typeText("\t\x7f");  // control characters are not typed
  s.h.step();
  EXPECT_EQ(s.field->getText(), "ab");
  EXPECT_TRUE(s.actions.empty());
  EXPECT_TRUE(s.screen->events.empty());
}

TEST(FlxUIInputText, OnlyTheFocusedFieldTypesAndTheKeyboardStillSeesKeys) {
  FieldScreen s("abc");
  s.h.typeText("zz");
  s.h.press(FlxKey::BACKSPACE);
  s.h.step();
  EXPECT_EQ(s.field->getText(), "abc") << "no focus, no typing";
  s.h.release(FlxKey::BACKSPACE);
  s.h.step();

  s.focus();
  // Key and character arrive separately. The field takes its letter from the text, so one "e" is
  // added and not two.
  s.h.press(FlxKey::E);
  s.h.typeText("e");
  s.h.step();
  EXPECT_EQ(s.field->getText(), "abce");
  EXPECT_TRUE(FlxG::keys.justPressed(FlxKey::E)) << "the game still reads the key";
  s.h.release(FlxKey::E);
  s.h.step();
}

TEST(FlxUIInputText, HoldingAKeyRepeatsItAndWideTextKeepsTheCaretInView) {
  FieldScreen s("", 40);
  s.focus();
  s.h.typeText("abcdefghijklmnopqrstuvwxyz");
  s.h.step();
  // Without this overflow the caret checks below would hold even if the field never scrolled.
  EXPECT_GT(s.field->textSprite()->width, s.field->width) << "the text is wider than the field";
  EXPECT_LE(s.field->caretX(), s.field->width);
  EXPECT_GE(s.field->caretX(), 0);

  // The platform repeats a held key as further key-downs.
  s.h.press(FlxKey::BACKSPACE);
  s.h.press(FlxKey::BACKSPACE);
  s.h.press(FlxKey::BACKSPACE);
  s.h.step();
  // Three key-downs without a release remove three letters: 26 - 3 = 23, ending in "w".
  EXPECT_EQ(s.field->getText(), "abcdefghijklmnopqrstuvw");
  s.h.release(FlxKey::BACKSPACE);
  typeKey(s.h, FlxKey::HOME);
  EXPECT_DOUBLE_EQ(s.field->caretX(), 2) << "back at the start, the text scrolls back";
}

TEST(FlxUIInputText, TextIsEditedByCharacterNotByByte) {
  FieldScreen s("Caf");
  s.focus();
  s.h.typeText("\xC3\xA9");  // é, two bytes
  s.h.step();
  typeKey(s.h, FlxKey::LEFT);
  s.h.typeText("\xE2\x82\xAC");  // €, three bytes
  s.h.step();
  EXPECT_EQ(s.field->getText(), "Caf\xE2\x82\xAC\xC3\xA9");
  // The caret counts characters: "Caf" and the euro sign make 4, though they take 6 bytes.
  EXPECT_EQ(s.field->getCaretIndex(), 4);
  // DELETE takes both bytes of the letter after the caret and BACKSPACE all three of the sign
  // before it. A split character would leave stray bytes behind "Caf".
  typeKey(s.h, FlxKey::DELETE);
  typeKey(s.h, FlxKey::BACKSPACE);
  EXPECT_EQ(s.field->getText(), "Caf");
}

TEST(FlxUIInputText, CodeChangesRaiseNothingAndTheCaretStaysWithinTheText) {
  FieldScreen s("long title");
  s.focus();
  s.field->setText("ab");
  // The caret stood at 10, the end of "long title", and has to come back to the end of the shorter
  // text.
  EXPECT_EQ(s.field->getCaretIndex(), 2);
  s.field->setCaretIndex(99);
  EXPECT_EQ(s.field->getCaretIndex(), 2);
  s.field->setCaretIndex(-3);
  EXPECT_EQ(s.field->getCaretIndex(), 0);
  s.h.step();
  EXPECT_TRUE(s.actions.empty());
  EXPECT_TRUE(s.screen->events.empty());
}

TEST(FlxUIInputText, HiddenOrDestroyedFieldsLoseTheFocus) {
  FieldScreen s;
  s.focus();
  ASSERT_TRUE(s.field->hasFocus());
  s.field->visible = false;
  s.h.step();
  EXPECT_FALSE(s.field->hasFocus());

  s.field->visible = true;
  s.focus();
  ASSERT_TRUE(s.field->hasFocus());
  s.screen->remove(s.field, true);
  s.field->destroy();
  // No step runs in between, so the static pointer must be cleared during removal or destruction.
  // Otherwise it would go on naming a field that is gone.
  EXPECT_EQ(FlxUIInputText::focused(), nullptr);
}

}  // namespace
