/*
 * Checks how a Controls set turns keyboard and gamepad input into named actions, and how inputs
 * are bound, reloaded, copied and removed. Saved binds come from FlxG::save, which the fixture
 * fills before a test body builds its Controls. Tests of live input start a Harness, press
 * something, step a frame and read the actions; the rest compare lists of input ids. Attachment
 * order matters in those lists. PlayerSettings is shared static state, so it is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "controls/Controls.h"
#include "controls/KeyBinds.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"

namespace {

using Json = nlohmann::ordered_json;
using G = FlxGamepadInputID;

// The order counts: the first test compares this list with digitalActions index by index.
const std::vector<std::string> kActionNames = {
    "up",          "left",       "right",      "down",         "up-press",      "left-press",
    "right-press", "down-press", "up-release", "left-release", "right-release", "down-release",
    "accept",      "back",       "pause",      "reset",        "cheat"};

// The names of the actions that fire in this frame.
std::set<std::string> firing(const Controls& c) {
  // A set, so comparisons ignore the order of byName and show both missing and surplus actions.
  std::set<std::string> names;
  for (const auto& [name, action] : c.byName)
    if (action->check()) names.insert(name);
  return names;
}

// Keeps attachment order and repeats. Keyboard and gamepad ids land in the same plain list, so a
// caller that cares about the device has to look at the input itself.
std::vector<int> inputIds(const Controls::Action& action) {
  std::vector<int> ids;
  for (const auto& input : action->inputs) ids.push_back(input->inputID);
  return ids;
}

// The insertion order matters as well as the values: ordered_json compares objects entry by entry
// in order, and the key check below must rebuild an empty slot into an equal object.
Json defaultBinds() {
  Json data = Json::object();
  data["upBind"] = "W";
  data["downBind"] = "S";
  data["leftBind"] = "A";
  data["rightBind"] = "D";
  data["killBind"] = "R";
  return data;
}

class ControlsTest : public ::testing::Test {
 protected:
  // The binds have to be in place before a body constructs Controls. Resetting the players here
  // and again in TearDown keeps a player made by one test from reaching the next.
  void SetUp() override {
    FlxG::save.data = defaultBinds();
    PlayerSettings::reset();
  }
  void TearDown() override { PlayerSettings::reset(); }
};

TEST_F(ControlsTest, NewSetHoldsSeventeenNamedActionsInOrder) {
  Controls c("player0", KeyboardScheme::Solo());
  EXPECT_EQ(c.name, "player0");
  ASSERT_EQ(c.digitalActions.size(), kActionNames.size());
  for (std::size_t i = 0; i < kActionNames.size(); ++i) {
    EXPECT_EQ(c.digitalActions[i]->name, kActionNames[i]);
    // Both containers must hold the same action object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(c.byName.at(kActionNames[i]), c.digitalActions[i]);
  }
  EXPECT_EQ(c.byName.size(), 17u);
  EXPECT_TRUE(c.gamepadsAdded.empty());
  // The Solo scheme given to the constructor is not kept; the set starts at None.
  EXPECT_EQ(c.keyboardScheme, KeyboardScheme::None());
  // A direction control maps to its held action, not to the press or release one.
  EXPECT_EQ(c.getActionFromControl(Control::UP), c._up);
  EXPECT_EQ(c.getActionFromControl(Control::CHEAT), c._cheat);
  EXPECT_TRUE(c._cheat->inputs.empty());
}

// Names expected to fire in the frame a key goes down, in the next frame while it is still held,
// and in the frame it comes up.
struct KeyCase {
  int key;
  std::set<std::string> pressFrame;
  std::set<std::string> heldFrame;
  std::set<std::string> releaseFrame;
};

// Builds the row for a direction key. For "up" it expects up and up-press, then up alone, then
// up-release. The result is a vector of one, so the caller takes element 0.
std::vector<KeyCase> lane(int key, const std::string& name) {
  return {{key, {name, name + "-press"}, {name}, {name + "-release"}}};
}

TEST_F(ControlsTest, ScriptedPressOfEachBoundKeyOverThreeFrames) {
  std::vector<KeyCase> cases;
  for (auto [key, name] : std::vector<std::pair<int, std::string>>{{FlxKey::W, "up"},
                                                                   {FlxKey::UP, "up"},
                                                                   {FlxKey::S, "down"},
                                                                   {FlxKey::DOWN, "down"},
                                                                   {FlxKey::A, "left"},
                                                                   {FlxKey::LEFT, "left"},
                                                                   {FlxKey::D, "right"},
                                                                   {FlxKey::RIGHT, "right"}})
    cases.push_back(lane(key, name)[0]);
  // The menu actions answer in the press frame alone, so their held and release sets are empty.
  cases.push_back({FlxKey::R, {"reset"}, {}, {}});
  cases.push_back({FlxKey::Z, {"accept"}, {}, {}});
  cases.push_back({FlxKey::SPACE, {"accept"}, {}, {}});
  // One key may feed several actions: ENTER gives accept and pause, ESCAPE gives back and pause.
  cases.push_back({FlxKey::ENTER, {"accept", "pause"}, {}, {}});
  cases.push_back({FlxKey::BACKSPACE, {"back"}, {}, {}});
  cases.push_back({FlxKey::ESCAPE, {"back", "pause"}, {}, {}});
  cases.push_back({FlxKey::P, {"pause"}, {}, {}});
  // A key with no binding must set off nothing in any of the frames.
  cases.push_back({FlxKey::X, {}, {}, {}});

  Harness h;
  h.start<MusicBeatState>();
  // One Controls object serves all rows, so a row that left an action firing would disturb the
  // next one.
  Controls c("player0", KeyboardScheme::Solo());
  for (const auto& k : cases) {
    const std::string key = FlxKey::toString(k.key).value_or("?");
    h.press(k.key);
    h.step();
    EXPECT_EQ(firing(c), k.pressFrame) << key;
    h.step();
    EXPECT_EQ(firing(c), k.heldFrame) << key;
    h.release(k.key);
    h.step();
    EXPECT_EQ(firing(c), k.releaseFrame) << key;
    // This fourth frame lets the release pass, so the next key starts from a quiet set.
    h.step();
    EXPECT_TRUE(firing(c).empty()) << key;
  }
}

TEST_F(ControlsTest, PropertiesReadTheirActions) {
  Harness h;
  h.start<MusicBeatState>();
  Controls c("player0");
  // Three keys go down before a single step, so their actions have to fire together in one frame.
  h.press(FlxKey::W);
  h.press(FlxKey::A);
  h.press(FlxKey::ENTER);
  h.step();
  EXPECT_TRUE(c.getUP() && c.getUP_P() && c.getLEFT() && c.getLEFT_P());
  EXPECT_TRUE(c.getACCEPT() && c.getPAUSE());
  EXPECT_FALSE(c.getDOWN() || c.getRIGHT() || c.getUP_R() || c.getBACK() || c.getRESET() ||
               c.getCHEAT());
  EXPECT_TRUE(c.checkByName("up-press"));
  // An unknown name answers false here, while the token lookup for dialogue names throws.
  EXPECT_FALSE(c.checkByName("no such action"));
  // W comes up while A stays down. UP must turn into its release action; LEFT must stay held
  // without counting as newly pressed.
  h.release(FlxKey::W);
  h.step();
  EXPECT_TRUE(c.getUP_R());
  EXPECT_FALSE(c.getUP());
  EXPECT_TRUE(c.getLEFT());
  EXPECT_FALSE(c.getLEFT_P());
}

TEST_F(ControlsTest, BindingTableFromSavedNames) {
  struct Case {
    const char* name;
    Json upBind;  // null: absent
    std::vector<int> upKeys;
  };
  // The saved name gives the first key and the fixed arrow follows it. A value that names no key
  // still takes its place as NONE, so the list keeps two entries: "NOTAKEY" gives NONE, UP. Case
  // does not matter: "w" gives W, UP.
  const std::vector<Case> cases = {
      {"default", "W", {FlxKey::W, FlxKey::UP}},
      {"lower case", "w", {FlxKey::W, FlxKey::UP}},
      {"named key", "space", {FlxKey::SPACE, FlxKey::UP}},
      {"the arrow twice", "UP", {FlxKey::UP, FlxKey::UP}},
      {"no key name", "NOTAKEY", {FlxKey::NONE, FlxKey::UP}},
      {"empty text", "", {FlxKey::NONE, FlxKey::UP}},
      {"a number", 5, {FlxKey::NONE, FlxKey::UP}},
      {"absent takes the default", nullptr, {FlxKey::W, FlxKey::UP}},
  };
  for (const auto& c : cases) {
    FlxG::save.data = defaultBinds();
    // A null row removes the entry altogether, so this checks an absent bind and not a stored
    // null.
    if (c.upBind.is_null())
      FlxG::save.data.erase("upBind");
    else
      FlxG::save.data["upBind"] = c.upBind;
    // Built inside the loop because the binds are read during construction.
    Controls controls("player0");
    // The held, press and release actions must all receive the same keys in the same order.
    for (const auto& action : {controls._up, controls._upP, controls._upR})
      EXPECT_EQ(inputIds(action), c.upKeys) << c.name << " " << action->name;
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()), c.upKeys) << c.name;
  }
}

TEST_F(ControlsTest, FixedKeysAndResetKey) {
  Controls c("player0");
  // Expected in attachment order, which a plain set comparison would not catch. Z comes first for
  // accept, and that is the key its dialogue name shows later on.
  EXPECT_EQ(inputIds(c._accept), (std::vector<int>{FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER}));
  EXPECT_EQ(inputIds(c._back), (std::vector<int>{FlxKey::BACKSPACE, FlxKey::ESCAPE}));
  EXPECT_EQ(inputIds(c._pause), (std::vector<int>{FlxKey::P, FlxKey::ENTER, FlxKey::ESCAPE}));
  EXPECT_EQ(inputIds(c._reset), (std::vector<int>{FlxKey::R}));
  EXPECT_EQ(inputIds(c._down), (std::vector<int>{FlxKey::S, FlxKey::DOWN}));
  EXPECT_EQ(inputIds(c._left), (std::vector<int>{FlxKey::A, FlxKey::LEFT}));
  EXPECT_EQ(inputIds(c._rightR), (std::vector<int>{FlxKey::D, FlxKey::RIGHT}));
  // Every input carries the trigger state of the action it feeds.
  for (int i = 0; i <= static_cast<int>(Control::CHEAT); ++i)
    c.forEachBound(static_cast<Control>(i),
                   [](const Controls::Action& action, FlxInputState state) {
                     // No gamepad has been added, so every input found must be a keyboard one.
                     // CHEAT has no inputs and passes through this loop without a check.
                     for (const auto& input : action->inputs) {
                       EXPECT_EQ(input->device, FlxInputDevice::KEYBOARD) << action->name;
                       EXPECT_EQ(input->trigger, state) << action->name;
                     }
                   });
  // Collects what forEachBound hands out for one direction, to fix both the order of the three
  // actions and the trigger state that goes with each.
  std::vector<std::pair<std::string, FlxInputState>> upRow;
  c.forEachBound(Control::UP, [&](const Controls::Action& action, FlxInputState state) {
    upRow.emplace_back(action->name, state);
  });
  EXPECT_EQ(upRow, (std::vector<std::pair<std::string, FlxInputState>>{
                       {"up", FlxInputState::PRESSED},
                       {"up-press", FlxInputState::JUST_PRESSED},
                       {"up-release", FlxInputState::JUST_RELEASED}}));
}

TEST_F(ControlsTest, KeyNamingNoKeyNeverFires) {
  FlxG::save.data["upBind"] = "NOTAKEY";
  FlxG::save.data["killBind"] = "";
  Harness h;
  h.start<MusicBeatState>();
  Controls c("player0");
  // Holds down every code from 0 to 299 at once. UP can fire through the arrow, but no code in
  // this range may set off the reset action, whose saved name is empty.
  for (int key = 0; key < 300; ++key) h.press(key);
  h.step();
  EXPECT_TRUE(c.getUP());  // the arrow key still works
  EXPECT_FALSE(c.getRESET());
  FlxG::save.data["upBind"] = "NOTAKEY";
  h.release(FlxKey::UP);
  // The first step is the release frame and the second lies after it. By then UP must be silent
  // although the other codes are still held.
  h.step();
  h.step();
  EXPECT_FALSE(c.getUP());
  EXPECT_FALSE(c.getUP_P());
}

TEST_F(ControlsTest, DuplicateKeyAnswersOnce) {
  // The saved key equals the fixed arrow, so the press action holds the same key twice.
  FlxG::save.data["upBind"] = "UP";
  Harness h;
  h.start<MusicBeatState>();
  Controls c("player0");
  int calls = 0;
  c._upP->callback = [&](FlxActionDigital&) { ++calls; };
  h.press(FlxKey::UP);
  h.step();
  // Reading the action twice in one frame gives true both times, yet the callback runs once,
  // despite two matching inputs and two reads.
  EXPECT_TRUE(c.getUP_P());
  EXPECT_TRUE(c.getUP_P());
  EXPECT_EQ(calls, 1);
}

TEST_F(ControlsTest, ReloadReplacesKeyboardInputsAndKeepsGamepadInputsInFront) {
  Controls c("player0");
  c.addDefaultGamepad(0);
  // The pad inputs were added behind the keyboard ones. A reload takes the keyboard inputs out and
  // appends them again, which leaves the pad inputs in front.
  c.loadKeyBinds();
  std::vector<std::vector<int>> once;
  for (const auto& a : c.digitalActions) once.push_back(inputIds(a));
  // Reloading again and setting a scheme must change nothing, neither doubling the keys nor moving
  // them.
  c.loadKeyBinds();
  c.setKeyboardScheme(KeyboardScheme::Duo(true), true);
  std::vector<std::vector<int>> twice;
  for (const auto& a : c.digitalActions) twice.push_back(inputIds(a));
  EXPECT_EQ(once, twice);
  EXPECT_EQ(inputIds(c._up),
            (std::vector<int>{G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP, FlxKey::W, FlxKey::UP}));
  EXPECT_EQ(c._up->inputs[0]->device, FlxInputDevice::GAMEPAD);
  EXPECT_EQ(c._up->inputs[2]->device, FlxInputDevice::KEYBOARD);
  // The dialogue name comes from the action's first input. After the reload that is the pad's A,
  // in round brackets; without a pad it is Z, in square brackets.
  EXPECT_EQ(c.getDialogueName(c._accept), "(A)");

  Controls keysOnly("player1");
  EXPECT_EQ(keysOnly.getDialogueName(keysOnly._accept), "[Z]");
  EXPECT_EQ(keysOnly.getDialogueNameFromToken("accept"), "[Z]");
  // Tokens are matched without regard to case. An action with no inputs gives an empty name, and
  // an unknown token throws.
  EXPECT_EQ(keysOnly.getDialogueNameFromToken("Reset"), "[R]");
  EXPECT_EQ(keysOnly.getDialogueName(keysOnly._cheat), "");
  EXPECT_THROW(keysOnly.getDialogueNameFromToken("jump"), std::invalid_argument);
}

TEST_F(ControlsTest, SchemeIsIgnoredByRebindingAndMergedOnlyByMerge) {
  Controls c("player0", KeyboardScheme::Solo());
  for (auto scheme : {KeyboardScheme::Solo(), KeyboardScheme::Duo(true), KeyboardScheme::Duo(false),
                      KeyboardScheme::Custom()}) {
    // Rebinding by scheme leaves the stored scheme at None, whichever scheme is passed.
    c.setKeyboardScheme(scheme, true);
    EXPECT_EQ(c.keyboardScheme, KeyboardScheme::None());
  }
  struct Case {
    KeyboardScheme before;
    KeyboardScheme merged;
    KeyboardScheme after;
  };
  // None on either side gives way to the other scheme. Two schemes that are both set become
  // Custom, even when they are equal: Solo merged with Solo gives Custom, not Solo.
  const std::vector<Case> cases = {
      {KeyboardScheme::None(), KeyboardScheme::Solo(), KeyboardScheme::Solo()},
      {KeyboardScheme::None(), KeyboardScheme::Duo(true), KeyboardScheme::Duo(true)},
      {KeyboardScheme::Duo(false), KeyboardScheme::Solo(), KeyboardScheme::Custom()},
      {KeyboardScheme::Solo(), KeyboardScheme::Solo(), KeyboardScheme::Custom()},
      {KeyboardScheme::Solo(), KeyboardScheme::None(), KeyboardScheme::Solo()},
      {KeyboardScheme::None(), KeyboardScheme::None(), KeyboardScheme::None()},
  };
  for (const auto& m : cases) {
    // Written straight to the field, because setKeyboardScheme would leave it at None.
    c.keyboardScheme = m.before;
    c.mergeKeyboardScheme(m.merged);
    EXPECT_EQ(c.keyboardScheme, m.after) << m.before.index() << " + " << m.merged.index();
  }
}

TEST_F(ControlsTest, GamepadBindingKit) {
  Controls c("player0");
  c.addDefaultGamepad(0);
  // Adding the same pad again is not filtered out: its id is recorded twice and its buttons are
  // attached twice.
  c.addDefaultGamepad(0);
  EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 0}));
  // Added after the keyboard binds, the buttons come last until a reload.
  EXPECT_EQ(inputIds(c._accept),
            (std::vector<int>{FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER, G::A, G::A}));
  EXPECT_EQ(inputIds(c._pause).back(), G::START);
  EXPECT_EQ(inputIds(c._reset), (std::vector<int>{FlxKey::R, G::Y, G::Y}));
  EXPECT_TRUE(c._cheat->inputs.empty());
  EXPECT_EQ(c.getInputsFor(Control::UP, Device::Gamepad(0)),
            (std::vector<int>{G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP, G::DPAD_UP,
                              G::LEFT_STICK_DIGITAL_UP}));
  // By device id alone: -1 is the keyboard inputs' id, not "every pad".
  EXPECT_EQ(c.getInputsFor(Control::UP, Device::Gamepad(-1)),
            (std::vector<int>{FlxKey::W, FlxKey::UP}));
  // The list passed in comes first in the result and the matching inputs are appended to it, so 7
  // stands before W and UP.
  EXPECT_EQ(c.getInputsFor(Control::UP, Device::Keys(), std::vector<int>{7}),
            (std::vector<int>{7, FlxKey::W, FlxKey::UP}));

  c.addDefaultGamepad(1);
  // Removing a pad drops the inputs of both additions but takes just one entry out of
  // gamepadsAdded: 0, 0, 1 becomes 0, 1.
  c.removeGamepad(0);
  EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 1}));
  EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Gamepad(0)), std::vector<int>{});
  EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Gamepad(1)), std::vector<int>{G::A});

  // Here -1 means every pad. The inputs of pad 1 go too, while gamepadsAdded stays as it was.
  c.removeGamepad(-1);
  EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 1}));
  for (const auto& action : c.digitalActions)
    for (const auto& input : action->inputs) EXPECT_FALSE(Controls::isGamepad(*input, -1));
  EXPECT_EQ(inputIds(c._up), (std::vector<int>{FlxKey::W, FlxKey::UP}));

  c.addDefaultGamepad(2);
  // After this call W and UP are still bound, now behind the pad inputs, just as after a reload.
  // The copy test below uses removeKeyboard to empty the keyboard side instead.
  c.removeDevice(Device::Keys());
  EXPECT_EQ(inputIds(c._up),
            (std::vector<int>{G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP, FlxKey::W, FlxKey::UP}));
  // For a pad, removeDevice takes out the inputs and the recorded id: 0, 1, 2 goes back to 0, 1.
  c.removeDevice(Device::Gamepad(2));
  EXPECT_EQ(inputIds(c._up), (std::vector<int>{FlxKey::W, FlxKey::UP}));
  EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 1}));
}

TEST_F(ControlsTest, DeviceTests) {
  FlxActionInputDigitalKeyboard key(FlxKey::W, FlxInputState::PRESSED);
  FlxActionInputDigitalGamepad pad3(G::A, FlxInputState::PRESSED, 3);
  EXPECT_TRUE(Controls::isDevice(key, Device::Keys()));
  // The id -1 is read in different ways. isGamepad takes it as any pad and still refuses a
  // keyboard input, whereas getInputsFor with Gamepad(-1) compares ids and finds the keyboard's
  // inputs.
  EXPECT_FALSE(Controls::isDevice(key, Device::Gamepad(-1)));
  EXPECT_FALSE(Controls::isGamepad(key, -1));
  EXPECT_TRUE(Controls::isGamepad(pad3, -1));
  EXPECT_TRUE(Controls::isGamepad(pad3, 3));
  EXPECT_FALSE(Controls::isGamepad(pad3, 0));
  EXPECT_TRUE(Controls::isDevice(pad3, Device::Gamepad(3)));
  EXPECT_FALSE(Controls::isDevice(pad3, Device::Keys()));
}

TEST_F(ControlsTest, ReplaceBinding) {
  Controls c("player0");
  auto before = inputIds(c._up);
  // The third argument is the key to add and the fourth the key to remove. When both are the same,
  // or both are left out, the list and its order must stay untouched.
  c.replaceBinding(Control::UP, Device::Keys(), FlxKey::W, FlxKey::W);
  c.replaceBinding(Control::UP, Device::Keys());
  EXPECT_EQ(inputIds(c._up), before);
  c.replaceBinding(Control::UP, Device::Keys(), FlxKey::I, FlxKey::W);
  for (const auto& a : {c._up, c._upP, c._upR})
    EXPECT_EQ(inputIds(a), (std::vector<int>{FlxKey::UP, FlxKey::I}));
  // With nothing to remove, the button is simply added under pad 0, although no pad was added
  // before. The next call passes nullopt as the key to add and so only removes.
  c.replaceBinding(Control::ACCEPT, Device::Gamepad(0), G::X);
  EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Gamepad(0)), std::vector<int>{G::X});
  c.replaceBinding(Control::ACCEPT, Device::Gamepad(0), std::nullopt, G::X);
  EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Gamepad(0)), std::vector<int>{});
}

TEST_F(ControlsTest, CopyingSharesInputs) {
  Controls from("player0");
  from.addDefaultGamepad(0);
  from.keyboardScheme = KeyboardScheme::Solo();

  Controls all("a");
  // A new set already has its own keyboard inputs. They are cleared first so that the comparison
  // sees nothing but what was copied.
  all.removeKeyboard();
  all.copyFrom(from);
  EXPECT_EQ(all._accept->inputs, from._accept->inputs);  // the same objects
  EXPECT_EQ(all.gamepadsAdded, std::vector<int>{0});
  EXPECT_EQ(all.keyboardScheme, KeyboardScheme::Solo());
  all.copyFrom(from);  // held objects are not added twice
  EXPECT_EQ(all._accept->inputs, from._accept->inputs);
  EXPECT_EQ(all.gamepadsAdded, std::vector<int>{0});

  Controls keys("k");
  keys.removeKeyboard();
  // Copying the keyboard alone brings the keyboard scheme along but no pad ids.
  from.copyTo(keys, Device::Keys());
  EXPECT_EQ(inputIds(keys._accept), (std::vector<int>{FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER}));
  EXPECT_TRUE(keys.gamepadsAdded.empty());
  EXPECT_EQ(keys.keyboardScheme, KeyboardScheme::Solo());

  Controls pad("p");
  pad.removeKeyboard();
  // Copying one pad brings its buttons and its id, and leaves the scheme at None.
  pad.copyFrom(from, Device::Gamepad(0));
  EXPECT_EQ(inputIds(pad._accept), std::vector<int>{G::A});
  EXPECT_EQ(pad.gamepadsAdded, std::vector<int>{0});
  EXPECT_EQ(pad.keyboardScheme, KeyboardScheme::None());
}

TEST_F(ControlsTest, KeyCheckFillsOnlyMissingBinds) {
  Json partial = defaultBinds();
  partial.erase("killBind");
  partial["upBind"] = "";  // present, so kept
  // An entry the key check knows nothing about must survive it.
  partial["other"] = 3;
  Json partialFilled = partial;
  // Appended after "other", which is where the check adds it too; the comparison depends on this
  // order.
  partialFilled["killBind"] = "R";
  Json nulls = defaultBinds();
  // Stored null instead of erased, so the entry keeps its position and the filled slot equals
  // defaultBinds again.
  nulls["downBind"] = nullptr;
  struct Case {
    const char* name;
    Json slot;
    std::vector<std::string> traces;
    Json after;
  };
  const std::vector<Case> cases = {
      {"empty slot",
       Json::object(),
       {"No UP", "No DOWN", "No LEFT", "No RIGHT", "No KILL"},
       defaultBinds()},
      {"only the reset key missing", partial, {"No KILL"}, partialFilled},
      {"null counts as missing", nulls, {"No DOWN"}, defaultBinds()},
      {"nothing missing", defaultBinds(), {}, defaultBinds()},
  };
  for (const auto& c : cases) {
    Harness h;  // captures the trace lines
    FlxG::save.data = c.slot;
    h.clearTraces();
    KeyBinds::keyCheck();
    std::vector<std::string> said;
    // Keeps the text after the last ": ", so a trace that ends in ": No UP" is compared as "No UP"
    // whatever stands before it.
    for (const auto& line : h.traces()) said.push_back(line.substr(line.rfind(": ") + 2));
    EXPECT_EQ(said, c.traces) << c.name;
    EXPECT_EQ(FlxG::save.data, c.after) << c.name;
    h.clearTraces();
    // A second run finds nothing missing and says nothing, which shows that the first run stored
    // its defaults.
    KeyBinds::keyCheck();
    EXPECT_TRUE(h.traces().empty()) << c.name;
  }
}

TEST_F(ControlsTest, ResetBindsRestoresDefaultsAndRebindsPlayerOne) {
  FlxG::save.data["upBind"] = "I";
  FlxG::save.data["killBind"] = "K";
  PlayerSettings::init();
  // Taken before resetBinds and read after it: the reset has to rebind this same object, not put a
  // new one in its place.
  auto& c = *PlayerSettings::player1->controls;
  EXPECT_EQ(inputIds(c._up), (std::vector<int>{FlxKey::I, FlxKey::UP}));
  KeyBinds::resetBinds();
  EXPECT_EQ(FlxG::save.data, defaultBinds());
  EXPECT_EQ(inputIds(c._up), (std::vector<int>{FlxKey::W, FlxKey::UP}));
  EXPECT_EQ(inputIds(c._reset), (std::vector<int>{FlxKey::R}));

  // With the players dropped, c is not read again.
  PlayerSettings::reset();
  FlxG::save.data["upBind"] = "I";
  KeyBinds::resetBinds();  // no player yet: the slot alone changes
  EXPECT_EQ(FlxG::save.data["upBind"], "W");
}

// The number of pads connected, whether a second player is expected, and the pad ids player 1
// should end up with.
struct PadCase {
  int pads;
  bool player2;
  std::vector<int> player1Pads;
};

TEST_F(ControlsTest, PlayersForZeroOneAndTwoGamepads) {
  for (const auto& c :
       std::vector<PadCase>{{0, false, {}}, {1, false, {0}}, {2, true, {0}}, {3, true, {0}}}) {
    // init keeps players that exist already, so without this a later row would see those of the
    // row before.
    PlayerSettings::reset();
    Harness h;
    // The pads must be connected before init, which hands them out. The first two go to players 1
    // and 2; with three connected the result is the same as with two.
    for (int i = 0; i < c.pads; ++i) h.connectGamepad();
    h.start<MusicBeatState>();
    PlayerSettings::init();
    ASSERT_TRUE(PlayerSettings::player1) << c.pads;
    auto& p1 = *PlayerSettings::player1;
    EXPECT_EQ(p1.id, 0);
    EXPECT_EQ(p1.controls->name, "player0");
    EXPECT_EQ(p1.controls->gamepadsAdded, c.player1Pads) << c.pads;
    EXPECT_EQ(bool(PlayerSettings::player2), c.player2) << c.pads;
    if (c.player2) {
      auto& p2 = *PlayerSettings::player2;
      EXPECT_EQ(p2.id, 1);
      EXPECT_EQ(p2.controls->name, "player1");
      EXPECT_EQ(p2.controls->gamepadsAdded, std::vector<int>{1});
    }
    // Every pad's A button: pad 0 is player 1's, pad 1 player 2's, pad 2
    // nobody's.
    for (int pad = 0; pad < c.pads; ++pad) {
      FlxG::gamepads.getByID(pad)->setButton(G::A, true);
      h.step();
      EXPECT_EQ(p1.controls->getACCEPT(), pad == 0) << c.pads << " pads, pad " << pad;
      if (c.player2) {
        EXPECT_EQ(PlayerSettings::player2->controls->getACCEPT(), pad == 1)
            << c.pads << " pads, pad " << pad;
      }
      // Released and stepped, so this pad cannot answer for the next one.
      FlxG::gamepads.getByID(pad)->setButton(G::A, false);
      h.step();
    }
    // Running init again replaces no player.
    auto before = PlayerSettings::player1;
    // Compares the player pointer, so a rebuilt player with equal settings would fail as well.
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::player1, before);
  }
}

TEST_F(ControlsTest, GamepadPressOverThreeFramesAndAfterAReload) {
  Harness h;
  FlxGamepad* pad = h.connectGamepad();
  h.start<MusicBeatState>();
  PlayerSettings::init();
  auto& c = *PlayerSettings::player1->controls;
  // Puts the keyboard inputs behind the pad's, to check that the pad's inputs still work after a
  // reload.
  c.loadKeyBinds();
  // Two sources feed the same action: a plain button, and the stick pushed to -1 on its vertical
  // axis, which the pad turns into a digital direction.
  for (int button : {G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP}) {
    if (button == G::DPAD_UP)
      pad->setButton(button, true);
    else
      pad->setAxis(FlxGamepad::LEFT_Y, -1);
    h.step();
    EXPECT_EQ(firing(c), (std::set<std::string>{"up", "up-press"})) << button;
    h.step();
    EXPECT_EQ(firing(c), (std::set<std::string>{"up"})) << button;
    if (button == G::DPAD_UP)
      pad->setButton(button, false);
    else
      pad->setAxis(FlxGamepad::LEFT_Y, 0);
    h.step();
    EXPECT_EQ(firing(c), (std::set<std::string>{"up-release"})) << button;
    h.step();
    EXPECT_TRUE(firing(c).empty());
  }
  // Each button must fire exactly one action in its press frame. The step after the release clears
  // it for the next button.
  for (auto [button, action] : std::vector<std::pair<int, std::string>>{
           {G::A, "accept"}, {G::B, "back"}, {G::START, "pause"}, {G::Y, "reset"}}) {
    pad->setButton(button, true);
    h.step();
    EXPECT_EQ(firing(c), (std::set<std::string>{action})) << button;
    pad->setButton(button, false);
    h.step();
  }
}

TEST_F(ControlsTest, MissingGamepadAtStartUpIsPassedOver) {
  Harness h;
  FlxGamepad* first = h.connectGamepad();
  h.connectGamepad();
  // Leaves id 0 empty while one pad is still active, so the count says one pad but looking up the
  // first id gives null.
  FlxG::gamepads.disconnect(first);
  ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
  ASSERT_EQ(FlxG::gamepads.getByID(0), nullptr);
  h.start<MusicBeatState>();
  EXPECT_NO_THROW(PlayerSettings::init());
  EXPECT_TRUE(h.traced("Unexpected null gamepad. id:0"));
  // The remaining pad is not given to player 1 in place of the missing one, and a count of one
  // makes no second player.
  EXPECT_TRUE(PlayerSettings::player1->controls->gamepadsAdded.empty());
  EXPECT_FALSE(PlayerSettings::player2);
}

TEST_F(ControlsTest, ScreensReachPlayerOnesControls) {
  Harness h;
  h.start<MusicBeatState>();
  auto& screen = h.current<MusicBeatState>();
  // A screen has no controls of its own; asking before init has made player 1 throws.
  EXPECT_THROW(screen.getControls(), std::logic_error);
  PlayerSettings::init();
  // Compares addresses, since the screen must hand out the player's own set and not an equal copy.
  EXPECT_EQ(&screen.getControls(), PlayerSettings::player1->controls.get());
  PlayerSettings::player1->setKeyboardScheme(KeyboardScheme::Solo());
  EXPECT_EQ(screen.getControls().keyboardScheme, KeyboardScheme::None());
}

}  // namespace
