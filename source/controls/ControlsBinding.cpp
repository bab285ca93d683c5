// The binding operations of Controls: which keys and gamepad buttons feed
// which action, with which trigger state.
#include <algorithm>

#include "controls/Controls.h"
#include "controls/KeyBinds.h"
#include "core/FlxG.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"
#include "util/JsonValue.h"

namespace {

// The trigger states handed out by forEachBound: a held lane fires for as long as the input is
// down, while the other two fire only in the frame of the change.
constexpr FlxInputState kHeld = FlxInputState::PRESSED;
constexpr FlxInputState kPressed = FlxInputState::JUST_PRESSED;
constexpr FlxInputState kReleased = FlxInputState::JUST_RELEASED;

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The key a saved bind names; a name of no key gives FlxKey::NONE, which
// no key press ever matches.
int savedKey(const char* saveKey) {
  return FlxKey::fromString(vexa::json::getString(FlxG::save.data, saveKey));
}

// Built on the first call and shared afterwards. CHEAT has no entry, so a default gamepad never
// feeds that action. Each lane lists the pad direction and the left stick, and either one triggers
// it.
const std::map<Control, std::vector<int>>& defaultGamepadButtons() {
  using G = FlxGamepadInputID;
  static const std::map<Control, std::vector<int>> buttons = {
      {Control::ACCEPT, {G::A}},
      {Control::BACK, {G::B}},
      {Control::UP, {G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP}},
      {Control::DOWN, {G::DPAD_DOWN, G::LEFT_STICK_DIGITAL_DOWN}},
      {Control::LEFT, {G::DPAD_LEFT, G::LEFT_STICK_DIGITAL_LEFT}},
      {Control::RIGHT, {G::DPAD_RIGHT, G::LEFT_STICK_DIGITAL_RIGHT}},
      {Control::PAUSE, {G::START}},
      {Control::RESET, {G::Y}},
  };
  return buttons;
}

}  // namespace

// The one place that ties a Control to its actions; binding and unbinding both go through it, so
// they reach the same set. A lane calls func three times, a single action once and only with
// JUST_PRESSED. Binding one key to UP thus adds three inputs, one each to _up, _upP and _upR,
// while binding it to ACCEPT adds one.
void Controls::forEachBound(Control control, const BoundFunc& func) const {
  switch (control) {
    case Control::UP:
      func(_up, kHeld);
      func(_upP, kPressed);
      func(_upR, kReleased);
      break;
    case Control::LEFT:
      func(_left, kHeld);
      func(_leftP, kPressed);
      func(_leftR, kReleased);
      break;
    case Control::RIGHT:
      func(_right, kHeld);
      func(_rightP, kPressed);
      func(_rightR, kReleased);
      break;
    case Control::DOWN:
      func(_down, kHeld);
      func(_downP, kPressed);
      func(_downR, kReleased);
      break;
    case Control::ACCEPT:
      func(_accept, kPressed);
      break;
    case Control::BACK:
      func(_back, kPressed);
      break;
    case Control::PAUSE:
      func(_pause, kPressed);
      break;
    case Control::RESET:
      func(_reset, kPressed);
      break;
    case Control::CHEAT:
      func(_cheat, kPressed);
      break;
  }
}

// The order matters. The old keyboard inputs go first, or each reload would add another set beside
// them and a replaced key would go on working. keyCheck comes next, so that savedKey finds a name
// for every bind even in a fresh save. Gamepad inputs are left alone.
void Controls::loadKeyBinds() {
  removeKeyboard();
  KeyBinds::keyCheck();
  bindKeys(Control::UP, {savedKey("upBind"), FlxKey::UP});
  bindKeys(Control::DOWN, {savedKey("downBind"), FlxKey::DOWN});
  bindKeys(Control::LEFT, {savedKey("leftBind"), FlxKey::LEFT});
  bindKeys(Control::RIGHT, {savedKey("rightBind"), FlxKey::RIGHT});
  // The fixed keys overlap: ENTER feeds both ACCEPT and PAUSE, and ESCAPE both BACK and PAUSE, so
  // one press can fire two actions in the same frame.
  bindKeys(Control::ACCEPT, {FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER});
  bindKeys(Control::BACK, {FlxKey::BACKSPACE, FlxKey::ESCAPE});
  bindKeys(Control::PAUSE, {FlxKey::P, FlxKey::ENTER, FlxKey::ESCAPE});
  bindKeys(Control::RESET, {savedKey("killBind")});
}

void Controls::setKeyboardScheme(KeyboardScheme /*scheme*/, bool /*reset*/) {
  loadKeyBinds();
}

void Controls::addDefaultGamepad(int id) {
  addGamepadLiteral(id, defaultGamepadButtons());
}

// Goes by device alone and not by key, so keys that were bound outside loadKeyBinds are removed
// too. The keyboardScheme field keeps its value.
void Controls::removeKeyboard() {
  for (const auto& action : digitalActions)
    removeInputs(action, [](const FlxActionInput& input) {
      return input.device == FlxInputDevice::KEYBOARD;
    });
}

void Controls::bindKeys(Control control, const std::vector<int>& keys) {
  forEachBound(control,
               [&](const Action& action, FlxInputState state) { addKeys(action, keys, state); });
}

// The trigger state is ignored here: a key leaves the action whatever state it was bound with.
void Controls::unbindKeys(Control control, const std::vector<int>& keys) {
  forEachBound(control, [&](const Action& action, FlxInputState) { removeKeys(action, keys); });
}

void Controls::addKeys(const Action& action, const std::vector<int>& keys, FlxInputState state) {
  for (int key : keys) action->addKey(key, state);
}

void Controls::removeKeys(const Action& action, const std::vector<int>& keys) {
  removeInputs(action, [&](const FlxActionInput& input) {
    // The device is tested as well as the id, because key and button ids are both plain ints and
    // one number may stand for either.
    return input.device == FlxInputDevice::KEYBOARD && contains(keys, input.inputID);
  });
}

void Controls::bindButtons(Control control, int id, const std::vector<int>& buttons) {
  forEachBound(control, [&](const Action& action, FlxInputState state) {
    addButtons(action, buttons, state, id);
  });
}

void Controls::unbindButtons(Control control, int id, const std::vector<int>& buttons) {
  forEachBound(control,
               [&](const Action& action, FlxInputState) { removeButtons(action, id, buttons); });
}

void Controls::addButtons(const Action& action, const std::vector<int>& buttons,
                          FlxInputState state, int id) {
  for (int button : buttons) action->addGamepad(button, state, id);
}

void Controls::removeButtons(const Action& action, int id, const std::vector<int>& buttons) {
  removeInputs(action, [&](const FlxActionInput& input) {
    return isGamepad(input, id) && contains(buttons, input.inputID);
  });
}

// Adds to whatever is bound already. To exchange the buttons of a pad, call removeGamepad for it
// first. A Control that the map lacks gets no button.
void Controls::addGamepadLiteral(int id, const std::map<Control, std::vector<int>>& buttonMap) {
  gamepadsAdded.push_back(id);
  for (const auto& [control, buttons] : buttonMap) bindButtons(control, id, buttons);
}

void Controls::addGamepad(int id, const std::map<Control, std::vector<int>>& buttonMap) {
  addGamepadLiteral(id, buttonMap);
}

// The inputs are removed from every action before the id's first entry leaves gamepadsAdded; an id
// that is not listed leaves that list as it is.
void Controls::removeGamepad(int id) {
  for (const auto& action : digitalActions)
    removeInputs(action, [id](const FlxActionInput& input) { return isGamepad(input, id); });
  auto it = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), id);
  if (it != gamepadsAdded.end()) gamepadsAdded.erase(it);
}

void Controls::removeDevice(Device device) {
  if (device.kind == Device::Kind::Keys)
    setKeyboardScheme(KeyboardScheme::None());
  else
    removeGamepad(device.id);
}

// Actions are paired by name, since the two sets hold different action objects; a name this set
// lacks is skipped. Existing inputs stay, so this merges and does not replace. Without a device it
// takes everything, including the pad ids not yet listed here and the scheme.
void Controls::copyFrom(const Controls& controls, std::optional<Device> device) {
  for (const auto& [name, action] : controls.byName) {
    auto mine = byName.find(name);
    if (mine == byName.end()) continue;
    for (const auto& input : action->inputs)
      if (!device || isDevice(*input, *device)) mine->second->add(input);
  }
  if (!device) {
    for (int id : controls.gamepadsAdded)
      if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
    mergeKeyboardScheme(controls.keyboardScheme);
  } else if (device->kind == Device::Kind::Keys) {
    mergeKeyboardScheme(controls.keyboardScheme);
  } else {
    gamepadsAdded.push_back(device->id);
  }
}

void Controls::copyTo(Controls& controls, std::optional<Device> device) const {
  controls.copyFrom(*this, device);
}

// Changes only the label, not a single binding. None merged in has no effect, the first real
// scheme is taken over as it is, and any further one gives Custom: None with Solo becomes Solo,
// and that with Duo becomes Custom.
void Controls::mergeKeyboardScheme(KeyboardScheme scheme) {
  if (scheme.kind == KeyboardScheme::Kind::None) return;
  keyboardScheme =
      keyboardScheme.kind == KeyboardScheme::Kind::None ? scheme : KeyboardScheme::Custom();
}

void Controls::replaceBinding(Control control, Device device, std::optional<int> toAdd,
                              std::optional<int> toRemove) {
  // Comparing the optionals covers two cases at once: both empty, or the same id on both sides. In
  // either case nothing would change. An empty side against a value goes on, which makes a pure
  // add or a pure removal.
  if (toAdd == toRemove) return;
  if (device.kind == Device::Kind::Keys) {
    if (toRemove) unbindKeys(control, {*toRemove});
    if (toAdd) bindKeys(control, {*toAdd});
  } else {
    if (toRemove) unbindButtons(control, device.id, {*toRemove});
    if (toAdd) bindButtons(control, device.id, {*toAdd});
  }
}

std::vector<int> Controls::getInputsFor(Control control, Device device,
                                        std::optional<std::vector<int>> list) const {
  // The list arrives by value, so the new ids are appended to this function's own copy and the
  // result begins with the ids passed in. For a lane only the held action is read, so a key bound
  // to all three lane actions is not reported three times.
  std::vector<int> ids = list ? std::move(*list) : std::vector<int>{};
  for (const auto& input : getActionFromControl(control)->inputs) {
    bool wanted = device.kind == Device::Kind::Keys ? input->device == FlxInputDevice::KEYBOARD
                                                    : input->deviceID == device.id;
    if (wanted) ids.push_back(input->inputID);
  }
  return ids;
}

void Controls::removeInputs(const Action& action,
                            const std::function<bool(const FlxActionInput&)>& drop) {
  // Going backwards keeps the positions still to be visited valid, since a removal shifts only the
  // entries behind it. The test happens before the decrement, so the unsigned index cannot wrap:
  // three inputs are visited as 2, 1, 0, and an empty list not at all.
  for (auto i = action->inputs.size(); i-- > 0;) {
    auto input = action->inputs[i];
    if (drop(*input)) action->remove(input);
  }
}
