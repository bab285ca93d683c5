/*
 * Drives the key binding overlay with scripted key presses and compares what it shows, what it
 * puts in the save data and whether it writes the save file. Each test opens the overlay over the
 * options screen with chosen binds and no save file on disk, so a file found later was written by
 * the overlay. An edit goes from "select" through "input" to "waiting" and back to "select", and
 * the tests step frame by frame to catch each state. The lane order is left, down, up, right
 * throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OptionsScene.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "options/KeyBindMenu.h"
#include "options/OptionsMenu.h"
#include "save/FlxSave.h"

namespace {

using options_test::Json;

// The list as the overlay shows it, marker on `marked`.
std::string listText(const std::vector<std::string>& keys, int marked) {
  // With "J" on the marked first lane the line reads "> LEFT: J / LEFT ARROW". A lane bound to its
  // own arrow, key "LEFT", shows just "> LEFT: LEFT ARROW", and an empty key shows as "null". keys
  // needs an entry for each of the four lanes.
  const std::vector<std::string> lanes = {"LEFT", "DOWN", "UP", "RIGHT"};
  std::string text = "\n\n";
  for (size_t i = 0; i < lanes.size(); ++i) {
    text += static_cast<int>(i) == marked ? "> " : "  ";
    text += lanes[i] + ": ";
    if (keys[i] != lanes[i]) text += (keys[i].empty() ? "null" : keys[i]) + " / ";
    text += lanes[i] + " ARROW\n";
  }
  return text;
}

// A bind absent from the save comes back as null, so it fails a comparison instead of dropping out
// of it. Asking contains first also keeps the lookup from adding the key to the save data.
Json savedBinds() {
  Json binds = Json::object();
  for (const char* key : {"leftBind", "downBind", "upBind", "rightBind", "killBind"})
    binds[key] = FlxG::save.data.contains(key) ? FlxG::save.data[key] : Json();
  return binds;
}

// The kill key is fixed at "R"; a test that saves another one overwrites the entry afterwards.
Json binds(const std::string& left, const std::string& down, const std::string& up,
           const std::string& right) {
  return {{"leftBind", left},
          {"downBind", down},
          {"upBind", up},
          {"rightBind", right},
          {"killBind", "R"}};
}

class KeyBindMenuTest : public options_test::OptionsTest {
 protected:
  // The options screen with the overlay opened from its first entry, the
  // save slot bound to a file that is not there yet.
  KeyBindMenu& openOverlay(Json save = Json::object()) {
    openMenu(std::move(save));
    // Copied before the bind and put back after it, so the overlay starts from the binds the test
    // asked for whatever the bind does to the data.
    const Json data = FlxG::save.data;
    EXPECT_TRUE(FlxG::save.bind("save", "vexa"));
    FlxG::save.data = data;
    openCategory(0);
    h->tap(FlxKey::ENTER);
    h->step();
    // What the options screen flushed so far; the overlay writes its own.
    std::filesystem::remove(FlxG::save.filePath());
    return overlay();
  }
  // The reference stays good while the options screen holds the overlay as its subState, so don't
  // use it once the overlay has closed.
  KeyBindMenu& overlay() const {
    auto shown = std::dynamic_pointer_cast<KeyBindMenu>(menu().subState);
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  std::string shown() const { return overlay().keyTextDisplay->getText(); }
  bool stored() const { return std::filesystem::exists(FlxG::save.filePath()); }
  // Counts from the first lane, where a new overlay starts, so call it straight after openOverlay.
  void moveTo(int lane) {
    for (int i = 0; i < lane; ++i) h->tap(FlxKey::DOWN);
    h->step();
  }
};

TEST_F(KeyBindMenuTest, OpensOverTheOptionsAndShowsEveryLane) {
  auto& o = openOverlay({{"downBind", nullptr}});
  // The ENTER that opened it starts no edit.
  EXPECT_EQ(o.state, "select");
  EXPECT_FALSE(menu().acceptInput);
  // A lane without a saved key shows its default letter.
  EXPECT_EQ(shown(), listText({"A", "S", "W", "D"}, 0));

  const auto& list = *o.keyTextDisplay;
  EXPECT_EQ(list.getSize(), 42);
  EXPECT_EQ(list.getAlignment(), FlxTextAlign::CENTER);
  EXPECT_DOUBLE_EQ(list.getBorderSize(), 2);
  EXPECT_DOUBLE_EQ(list.getBorderQuality(), 3);
  EXPECT_DOUBLE_EQ(list.getFieldWidth(), 1280);
  const auto& info = *o.infoText;
  EXPECT_EQ(info.getText(), "(Escape to save, backspace to reset to the defaults)");
  EXPECT_EQ(info.getSize(), 24);
  EXPECT_DOUBLE_EQ(info.y, 580);
  // Drawn box, help line, list.
  EXPECT_LT(o.indexOf(o.blackBox), o.indexOf(o.infoText));
  EXPECT_LT(o.indexOf(o.infoText), o.indexOf(o.keyTextDisplay));

  // By now the fade-in is over. The box stops at 0.7 and the texts go on to full alpha.
  h->stepSeconds(1.5);
  EXPECT_DOUBLE_EQ(o.blackBox->getAlpha(), 0.7);
  EXPECT_DOUBLE_EQ(list.getAlpha(), 1);
  EXPECT_DOUBLE_EQ(info.getAlpha(), 1);
}

TEST_F(KeyBindMenuTest, TheMarkerWrapsAndBothArrowsInOneFrameCancelOut) {
  auto& o = openOverlay();
  h->tap(FlxKey::UP);
  EXPECT_EQ(o.curSelected, 3);
  EXPECT_EQ(shown(), listText({"A", "S", "W", "D"}, 3));
  h->tap(FlxKey::DOWN);
  EXPECT_EQ(o.curSelected, 0);

  // Let the earlier sounds end.
  h->step(120);
  // Both keys are acted on in the same frame, one step up and one down. The marker ends where it
  // was, and the two scroll sounds show that neither press was ignored.
  h->press(FlxKey::UP);
  h->press(FlxKey::DOWN);
  h->step();
  EXPECT_EQ(o.curSelected, 0);
  EXPECT_EQ(soundVolumes("scrollMenu").size(), 2u);
}

TEST_F(KeyBindMenuTest, AnEditShowsAQuestionMarkForOneFrameThenTakesTheKey) {
  auto& o = openOverlay();
  h->tap(FlxKey::ENTER);
  EXPECT_EQ(o.state, "input");
  h->step();
  EXPECT_EQ(o.state, "waiting");
  // tempKey holds the lane's old key while the question mark stands in for it, which is what a
  // cancelled edit needs to restore.
  EXPECT_EQ(o.tempKey, "A");
  EXPECT_EQ(shown(), listText({"?", "S", "W", "D"}, 0));

  h->tap(FlxKey::J);
  EXPECT_EQ(o.state, "select");
  EXPECT_EQ(shown(), listText({"J", "S", "W", "D"}, 0));
  // Stored and the controls rebound at once.
  EXPECT_TRUE(stored());
  EXPECT_EQ(savedBinds(), binds("J", "S", "W", "D"));
  h->step();
  auto& controls = *PlayerSettings::player1->controls;
  h->press(FlxKey::J);
  h->step();
  EXPECT_TRUE(controls.getLEFT_P());
  // J is let go before A is pressed; while it was down, LEFT would read as held and hide whether A
  // still worked.
  h->release(FlxKey::J);
  h->step();
  h->press(FlxKey::A);
  h->step();
  EXPECT_FALSE(controls.getLEFT());
}

TEST_F(KeyBindMenuTest, KeysGoToTheMarkedLaneOrAreRefused) {
  struct Case {
    std::string name;
    Json save;
    int lane;
    std::vector<int> held;  // held from before the edit
    int key;
    std::vector<std::string> after;
  };
  const Json defaults = binds("A", "S", "W", "D");
  const std::vector<std::string> unchanged = {"A", "S", "W", "D"};
  // A letter taken from another lane is a swap: D given to the first lane leaves A on the fourth.
  // In the last case the second lane gives up DOWN for A, but DOWN can't go to the first lane, so
  // that lane gets its own arrow, LEFT. With SHIFT held, the press of K binds SHIFT, the earlier
  // of the two in key order.
  const std::vector<Case> cases = {
      {"a free letter", defaults, 2, {}, FlxKey::K, {"A", "S", "K", "D"}},
      {"the lane's own arrow", defaults, 0, {}, FlxKey::LEFT, {"LEFT", "S", "W", "D"}},
      {"another lane's letter changes places", defaults, 0, {}, FlxKey::D, {"D", "S", "W", "A"}},
      {"ENTER gives the default letter and swaps",
       binds("J", "A", "W", "D"),
       0,
       {},
       FlxKey::ENTER,
       {"A", "J", "W", "D"}},
      {"a held key comes first in key order",
       defaults,
       1,
       {FlxKey::SHIFT},
       FlxKey::K,
       {"A", "SHIFT", "W", "D"}},
      {"R with the reset button off", defaults, 3, {}, FlxKey::R, {"A", "S", "W", "R"}},
      {"a swap never hands on another lane's arrow",
       binds("A", "DOWN", "W", "D"),
       1,
       {},
       FlxKey::A,
       {"LEFT", "A", "W", "D"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = openOverlay(c.save);
    moveTo(c.lane);
    for (int key : c.held) h->press(key);
    h->tap(FlxKey::ENTER);
    h->step();
    h->tap(c.key);
    h->step();
    for (int key : c.held) h->release(key);
    EXPECT_EQ(o.state, "select");
    EXPECT_EQ(o.keys, c.after);
    EXPECT_EQ(shown(), listText(c.after, c.lane));
    EXPECT_EQ(savedBinds(), binds(c.after[0], c.after[1], c.after[2], c.after[3]));
    EXPECT_TRUE(stored());
  }

  struct Refused {
    std::string name;
    Json save;
    int lane;
    int key;
  };
  // The last entry is the counterpart of the R case above: R is free for a lane only while the
  // reset button is off.
  const std::vector<Refused> refused = {
      {"SPACE", defaults, 0, FlxKey::SPACE},
      {"BACKSPACE", defaults, 0, FlxKey::BACKSPACE},
      {"the editor key", defaults, 1, FlxKey::SEVEN},
      {"the HUD key", defaults, 1, FlxKey::ONE},
      {"the volume down key", defaults, 2, FlxKey::MINUS},
      {"the volume up key", defaults, 2, FlxKey::PLUS},
      {"the mute key", defaults, 2, FlxKey::ZERO},
      {"another lane's arrow", defaults, 0, FlxKey::UP},
      {"R while R ends the song", {{"resetButton", true}}, 3, FlxKey::R},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    Json save = c.save;
    // The entry that sets only resetButton gets the default binds here, so all refusals can be
    // checked against the same four keys.
    for (auto& [key, value] : defaults.items())
      if (!save.contains(key)) save[key] = value;
    auto& o = openOverlay(save);
    moveTo(c.lane);
    h->tap(FlxKey::ENTER);
    h->step();
    h->tap(c.key);
    h->step();
    EXPECT_EQ(o.state, "select");
    EXPECT_EQ(o.keys, unchanged);
    EXPECT_EQ(shown(), listText(unchanged, c.lane));
    EXPECT_EQ(savedBinds(), defaults);
    // A refused key ends the edit like an accepted one, but writes no file.
    EXPECT_FALSE(stored());
  }
}

TEST_F(KeyBindMenuTest, EscapeWhileWaitingPutsTheOldKeyBackAndStoresNothing) {
  // Q is not the lane's default, so getting it back shows that the old key was restored and not
  // replaced by A.
  auto& o = openOverlay(binds("Q", "S", "W", "D"));
  h->tap(FlxKey::ENTER);
  // Waiting for a key has not timed out after 60 frames; the ESCAPE still finds an edit to cancel.
  h->step(60);
  h->tap(FlxKey::ESCAPE);
  EXPECT_EQ(o.state, "select");
  EXPECT_EQ(shown(), listText({"Q", "S", "W", "D"}, 0));
  EXPECT_EQ(soundVolumes("confirmMenu").size(), 1u);
  EXPECT_FALSE(stored());
  // Still open: that ESCAPE only ended the edit.
  h->step(90);
  EXPECT_NE(menu().subState, nullptr);
}

TEST_F(KeyBindMenuTest, LeavingStoresTheBindsAndGivesTheOptionsBackAfterTheFade) {
  struct Case {
    int key;
    std::vector<std::string> stored;
    bool written;  // the file changed
  };
  // ESCAPE leaves the binds as they were saved, so there is nothing new to write. BACKSPACE
  // changes the first two lanes, and the file appears.
  const std::vector<Case> cases = {
      {FlxKey::ESCAPE, {"J", "K", "W", "D"}, false},
      // BACKSPACE puts every lane back to its default letter.
      {FlxKey::BACKSPACE, {"A", "S", "W", "D"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Json save = binds("J", "K", "W", "D");
    // A kill key other than "R" shows that leaving, even by BACKSPACE, resets the four lanes and
    // nothing else.
    save["killBind"] = "T";
    auto& o = openOverlay(save);
    h->tap(c.key);
    EXPECT_EQ(o.state, "exiting");
    EXPECT_TRUE(menu().acceptInput);
    EXPECT_EQ(stored(), c.written);
    Json expected = binds(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
    expected["killBind"] = "T";
    EXPECT_EQ(savedBinds(), expected);

    // Keys during the fade change nothing.
    h->step();
    h->tap(FlxKey::DOWN);
    h->tap(FlxKey::ENTER);
    EXPECT_EQ(o.curSelected, 0);
    EXPECT_EQ(o.state, "exiting");
    // Brackets the fade: the overlay is still there after 0.9 seconds and gone 0.3 seconds later.
    h->stepSeconds(0.9);
    EXPECT_NE(menu().subState, nullptr);
    h->stepSeconds(0.3);
    EXPECT_EQ(menu().subState, nullptr);
    // The options screen reads its keys again.
    h->tap(FlxKey::DOWN);
    // One and not two: the DOWN pressed during the fade reached neither the overlay nor the screen
    // beneath it.
    EXPECT_EQ(menu().curSelected, 1);
  }
}

}  // namespace
