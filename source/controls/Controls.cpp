/*
 * Sets up the game's named input actions and answers questions about them: whether one is active,
 * which one a Control stands for, and what its input is called in dialogue. The constructor
 * creates the actions, registers them with the action set, indexes them by name and applies the
 * keyboard scheme last. Dialogue text runs from a token through controlFromName and
 * getActionFromControl to getDialogueName.
 */
#include "controls/Controls.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/FlxG.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"

namespace {

struct ControlName {
  const char* name;
  Control control;
};

constexpr ControlName kControlNames[] = {
    {"UP", Control::UP},     {"LEFT", Control::LEFT},   {"RIGHT", Control::RIGHT},
    {"DOWN", Control::DOWN}, {"RESET", Control::RESET}, {"ACCEPT", Control::ACCEPT},
    {"BACK", Control::BACK}, {"PAUSE", Control::PAUSE}, {"CHEAT", Control::CHEAT},
};

}  // namespace

// The match is exact and the table is in capitals, so "up" finds nothing; callers with other
// spellings must convert first, as getDialogueNameFromToken does.
std::optional<Control> controlFromName(std::string_view name) {
  for (const auto& entry : kControlNames)
    if (name == entry.name) return entry.control;
  return std::nullopt;
}

Controls::Controls(std::string name, KeyboardScheme scheme)
    : FlxActionSet(std::move(name)),
      _up(std::make_shared<FlxActionDigital>("up")),
      _left(std::make_shared<FlxActionDigital>("left")),
      _right(std::make_shared<FlxActionDigital>("right")),
      _down(std::make_shared<FlxActionDigital>("down")),
      _upP(std::make_shared<FlxActionDigital>("up-press")),
      _leftP(std::make_shared<FlxActionDigital>("left-press")),
      _rightP(std::make_shared<FlxActionDigital>("right-press")),
      _downP(std::make_shared<FlxActionDigital>("down-press")),
      _upR(std::make_shared<FlxActionDigital>("up-release")),
      _leftR(std::make_shared<FlxActionDigital>("left-release")),
      _rightR(std::make_shared<FlxActionDigital>("right-release")),
      _downR(std::make_shared<FlxActionDigital>("down-release")),
      _accept(std::make_shared<FlxActionDigital>("accept")),
      _back(std::make_shared<FlxActionDigital>("back")),
      _pause(std::make_shared<FlxActionDigital>("pause")),
      _reset(std::make_shared<FlxActionDigital>("reset")),
      _cheat(std::make_shared<FlxActionDigital>("cheat")) {
  // The set and the members share the same action objects, so an input bound through one is seen
  // through the other. A new action must be added to this list as well as to the initialisers, or
  // the set will not know it.
  for (const auto& action : {_up, _left, _right, _down, _upP, _leftP, _rightP, _downP, _upR, _leftR,
                             _rightR, _downR, _accept, _back, _pause, _reset, _cheat})
    add(action);
  // Runs after the adds because it reads the set's own list. The keys are the action names, such
  // as "up-press", not the Control names.
  for (const auto& action : digitalActions) byName[action->name] = action;
  setKeyboardScheme(scheme, false);
}

void Controls::update() {
  FlxActionSet::update();
}

bool Controls::checkByName(const std::string& name) const {
  auto it = byName.find(name);
  // An unknown name reads as inactive, so a misspelt one goes unnoticed.
  return it != byName.end() && it->second->check();
}

// Directions give the plain action, such as "up", never its "-press" or "-release" variant.
Controls::Action Controls::getActionFromControl(Control control) const {
  switch (control) {
    case Control::UP:
      return _up;
    case Control::LEFT:
      return _left;
    case Control::RIGHT:
      return _right;
    case Control::DOWN:
      return _down;
    case Control::RESET:
      return _reset;
    case Control::ACCEPT:
      return _accept;
    case Control::BACK:
      return _back;
    case Control::PAUSE:
      return _pause;
    case Control::CHEAT:
      return _cheat;
  }
  // Reached only with a value outside the listed controls; getDialogueName turns the null into "".
  return nullptr;
}

std::string Controls::getDialogueName(const Action& action) const {
  // An action with no input has nothing to name.
  if (!action || action->inputs.empty()) return "";
  // Only the first input is named, so the order of binding decides what the player reads when an
  // action has several.
  const FlxActionInput& input = *action->inputs.front();
  switch (input.device) {
    case FlxInputDevice::KEYBOARD:
      // Square brackets mark a key and round ones a gamepad button. An ID without a name shows as
      // "null" inside them.
      return "[" + FlxKey::toString(input.inputID).value_or("null") + "]";
    case FlxInputDevice::GAMEPAD:
      return "(" + FlxGamepadInputID::toString(input.inputID).value_or("null") + ")";
    default:
      throw std::runtime_error(std::string("unhandled device: ") + toString(input.device));
  }
}

// For "accept" this looks up "ACCEPT" and names the first input of _accept. An unknown token
// throws, and the message quotes it as it was written.
std::string Controls::getDialogueNameFromToken(const std::string& token) const {
  std::string upper = token;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto control = controlFromName(upper);
  if (!control) throw std::invalid_argument("no control is named " + token);
  return getDialogueName(getActionFromControl(*control));
}

// Every kind other than Gamepad is compared as the keyboard, and the device's id is then ignored.
bool Controls::isDevice(const FlxActionInput& input, Device device) {
  if (device.kind == Device::Kind::Gamepad) return isGamepad(input, device.id);
  return input.device == FlxInputDevice::KEYBOARD;
}

// FlxInputDeviceID::ALL as the wanted ID accepts an input from any gamepad; otherwise the IDs must
// be equal.
bool Controls::isGamepad(const FlxActionInput& input, int deviceID) {
  return input.device == FlxInputDevice::GAMEPAD &&
         (deviceID == FlxInputDeviceID::ALL || input.deviceID == deviceID);
}

// Each call adds another new manager, so one call is enough for all Controls objects.
void Controls::init() {
  FlxG::inputs.add(std::make_shared<FlxActionManager>());
}
