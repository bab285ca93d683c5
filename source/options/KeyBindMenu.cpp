/*
 * Reads the four lane keys from the save slot into a working list, lets the player change them one
 * at a time, then writes them back and reloads the player's controls. update() runs one step of a
 * small state machine per frame: "select" moves the marker, "input" sets the old key aside,
 * "waiting" takes the new one, and "exiting" ignores input while the overlay fades. An edit goes
 * through bindAndSave, where addKey asks LaneKeyRules; then either the list is saved or cancelEdit
 * restores the old key.
 */
#include "options/KeyBindMenu.h"

#include "base/Log.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "options/LaneKeyRules.h"
#include "options/OptionsMenu.h"
#include "shell/Paths.h"
#include "tween/FlxTween.h"
#include "util/JsonValue.h"

namespace {

constexpr int kLanes = 4;
// The save key of each lane, by list index.
const char* const kSaveKeys[kLanes] = {"leftBind", "downBind", "upBind", "rightBind"};
// The order the keys are stored in.
constexpr int kSaveOrder[kLanes] = {2, 1, 0, 3};

constexpr double kTextX = -10;
constexpr double kTextWidth = 1280;
constexpr int kMadeSize = 72;
constexpr int kListSize = 42;
constexpr int kInfoSize = 24;
constexpr double kInfoY = 580;
constexpr double kBorderSize = 2;
constexpr double kBorderQuality = 3;
constexpr double kBoxAlpha = 0.7;

const char* const kHelp = "(Escape to save, backspace to reset to the defaults)";

// A missing or non-string entry gives an empty name, which create() then replaces with the lane's
// default.
std::string savedKey(const char* saveKey) {
  const auto& saved = vexa::json::member(FlxG::save.data, saveKey);
  return saved.is_string() ? saved.get<std::string>() : "";
}

std::shared_ptr<FlxText> overlayText(double y, const std::string& text, int size) {
  auto t = std::make_shared<FlxText>(kTextX, y, kTextWidth, text, kMadeSize);
  t->scrollFactor.set(0, 0);
  t->setFormat(Paths::font("vcr.ttf"), size, 0xFFFFFFFF, "center", FlxTextBorderStyle::OUTLINE,
               0xFF000000);
  t->setBorderSize(kBorderSize);
  t->setBorderQuality(kBorderQuality);
  return t;
}

void fade(const std::shared_ptr<FlxBasic>& object, double to, double seconds,
          TweenCallback done = nullptr) {
  TweenOptions options;
  options.ease = FlxEase::expoInOut;
  options.onComplete = std::move(done);
  FlxTween::tween(object, {{"alpha", to}}, seconds, options);
}

void setOptionsInput(bool on) {
  if (auto menu = OptionsMenu::instance.lock()) menu->acceptInput = on;
}

void playSound(const char* name) {
  FlxG::sound.play(Paths::sound(name));
}

}  // namespace

KeyBindMenu::KeyBindMenu(std::uint32_t bgColor) : FlxSubState(bgColor) {
  for (const char* saveKey : kSaveKeys) keys.push_back(savedKey(saveKey));
}

void KeyBindMenu::create() {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].empty()) keys[i] = defaultKeys[i];

  // Built before the box but added after it, so the text is drawn over the black rather than under
  // it.
  keyTextDisplay = overlayText(0, "", kListSize);

  blackBox = std::make_shared<FlxSprite>(0, 0);
  blackBox->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
  add(blackBox);

  infoText = overlayText(kInfoY, kHelp, kInfoSize);
  infoText->setAlpha(0);
  infoText->screenCenter(FlxAxes::X);
  add(infoText);
  add(keyTextDisplay);

  blackBox->setAlpha(0);
  keyTextDisplay->setAlpha(0);
  fade(keyTextDisplay, 1, 1);
  fade(infoText, 1, 1.4);
  fade(blackBox, kBoxAlpha, 1);

  setOptionsInput(false);

  textUpdate();
  FlxSubState::create();
}

void KeyBindMenu::update(double elapsed) {
  // The ENTER that opened the overlay would otherwise start an edit.
  if (justOpened_) {
    justOpened_ = false;
  } else if (state == "select") {
    updateSelect();
  } else if (state == "input") {
    // This step reads no key, so the ENTER that began the edit has a frame to pass; in "waiting"
    // ENTER means the default letter. The old key must be in tempKey before the "?" overwrites it,
    // or cancelEdit and the swap in addKey would have nothing to work with.
    tempKey = keys[static_cast<size_t>(curSelected)];
    keys[static_cast<size_t>(curSelected)] = "?";
    textUpdate();
    state = "waiting";
  } else if (state == "waiting") {
    updateWaiting();
  }

  if (FlxG::keys.anyJustPressedAtAll()) textUpdate();
  FlxSubState::update(elapsed);
}

void KeyBindMenu::updateSelect() {
  const auto& k = FlxG::keys;
  if (k.justPressed(FlxKey::UP)) {
    playSound("scrollMenu");
    changeItem(-1);
  }
  if (k.justPressed(FlxKey::DOWN)) {
    playSound("scrollMenu");
    changeItem(1);
  }
  if (k.justPressed(FlxKey::ENTER)) {
    playSound("scrollMenu");
    state = "input";
  } else if (k.justPressed(FlxKey::ESCAPE)) {
    quit();
  } else if (k.justPressed(FlxKey::BACKSPACE)) {
    reset();
  }
}

void KeyBindMenu::updateWaiting() {
  const auto& k = FlxG::keys;
  if (k.justPressed(FlxKey::ESCAPE)) {
    cancelEdit();
    playSound("confirmMenu");
    state = "select";
  } else if (k.justPressed(FlxKey::ENTER)) {
    // The default goes through the same checks and swap as a typed key: with J on LEFT and A on
    // DOWN, ENTER on LEFT gives LEFT A and DOWN J.
    bindAndSave(defaultKeys[static_cast<size_t>(curSelected)]);
    state = "select";
  } else if (k.anyJustPressedAtAll()) {
    const auto held = k.getIsDown();
    const auto name = held.empty() ? std::nullopt : FlxKey::toString(held.front());
    bindAndSave(name ? *name : "");
    state = "select";
  }
}

void KeyBindMenu::cancelEdit() {
  keys[static_cast<size_t>(curSelected)] = tempKey;
}

void KeyBindMenu::bindAndSave(const std::string& key) {
  if (addKey(key))
    save();
  else
    cancelEdit();
}

// A marked lane bound to A reads "> LEFT: A / LEFT ARROW"; bound to its own arrow it shortens to
// "> LEFT: LEFT ARROW".
void KeyBindMenu::textUpdate() {
  std::string text = "\n\n";
  for (int i = 0; i < kLanes; ++i) {
    const auto& lane = keyText[static_cast<size_t>(i)];
    const auto& key = keys[static_cast<size_t>(i)];
    text += i == curSelected ? "> " : "  ";
    text += lane + ": ";
    if (key != lane) text += (key.empty() ? "null" : key) + " / ";
    text += lane + " ARROW\n";
  }
  keyTextDisplay->setText(text);
  keyTextDisplay->screenCenter();
}

void KeyBindMenu::changeItem(int amount) {
  curSelected += amount;
  if (curSelected > kLanes - 1) curSelected = 0;
  if (curSelected < 0) curSelected = kLanes - 1;
}

// With A, S, W, D and LEFT being edited, the list holds ?, S, W, D and tempKey is A; pressing S
// gives S, A, W, D. If DOWN was also saved as A and A is pressed again for LEFT, tempKey equals r,
// so DOWN falls back to its arrow.
bool KeyBindMenu::addKey(const std::string& r) {
  std::string refused;
  for (const auto& name : blacklist) refused += (refused.empty() ? "" : ",") + name;
  trace(refused);
  if (!LaneKeyRules::allowed(r, curSelected, blacklist)) return false;

  // A key another lane holds changes places with the edited lane's old one,
  // so one key never drives two lanes. An old key the other lane may not
  // take (another lane's arrow, or none) leaves it with its own arrow only.
  for (int x = 0; x < kLanes; ++x) {
    auto& other = keys[static_cast<size_t>(x)];
    if (x == curSelected || other != r) continue;
    other = LaneKeyRules::allowed(tempKey, x, blacklist) && tempKey != r
                ? tempKey
                : LaneKeyRules::arrows()[static_cast<size_t>(x)];
  }
  keys[static_cast<size_t>(curSelected)] = r;
  playSound("scrollMenu");
  return true;
}

void KeyBindMenu::save() {
  for (int index : kSaveOrder) {
    const auto& key = keys[static_cast<size_t>(index)];
    auto& stored = FlxG::save.data[kSaveKeys[index]];
    if (key.empty())
      stored = nullptr;
    else
      stored = key;
  }
  FlxG::save.flush();
  if (PlayerSettings::player1) PlayerSettings::player1->controls->loadKeyBinds();
}

void KeyBindMenu::reset() {
  // The four lanes are replaced together, so the defaults need no swap.
  for (int i = 0; i < kLanes; ++i)
    keys[static_cast<size_t>(i)] = defaultKeys[static_cast<size_t>(i)];
  quit();
}

void KeyBindMenu::quit() {
  // No branch of update() matches this state, so a second ESCAPE during the fade cannot save again
  // or start another set of fades.
  state = "exiting";
  save();
  setOptionsInput(true);
  fade(keyTextDisplay, 0, 1);
  std::weak_ptr<FlxState> self = std::static_pointer_cast<FlxState>(shared_from_this());
  // The box has the longest fade, 1.1 s against 1 s, so close() runs once the texts are gone. The
  // weak pointer keeps the callback from holding the overlay alive.
  fade(blackBox, 0, 1.1, [self](FlxTween&) {
    if (auto overlay = std::dynamic_pointer_cast<FlxSubState>(self.lock())) overlay->close();
  });
  fade(infoText, 0, 1);
}
