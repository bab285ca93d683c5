#pragma once
// One player's input actions: the four lanes in three trigger states each
// (held, just pressed, just released) and five single actions, with the
// operations that bind keyboard keys and gamepad buttons to them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/FlxAction.h"
#include "input/FlxActionManager.h"

// The logical controls every binding operation dispatches on.
enum class Control { UP, LEFT, RIGHT, DOWN, RESET, ACCEPT, BACK, PAUSE, CHEAT };

// The Control of a name such as "ACCEPT"; none for a name that is no Control.
std::optional<Control> controlFromName(std::string_view name);

// Keyboard layouts; only Duo carries a parameter.
struct KeyboardScheme {
  enum class Kind { Solo, Duo, None, Custom };
  Kind kind = Kind::None;
  bool first = false;  // Duo only

  static KeyboardScheme Solo() { return {Kind::Solo, false}; }
  static KeyboardScheme Duo(bool first) { return {Kind::Duo, first}; }
  static KeyboardScheme None() { return {Kind::None, false}; }
  static KeyboardScheme Custom() { return {Kind::Custom, false}; }
  int index() const { return static_cast<int>(kind); }
  bool operator==(const KeyboardScheme&) const = default;
};

// An input device: the keyboard, or one gamepad by the engine's id.
struct Device {
  enum class Kind { Keys, Gamepad };
  Kind kind = Kind::Keys;
  int id = 0;  // Gamepad only

  static Device Keys() { return {Kind::Keys, 0}; }
  static Device Gamepad(int id) { return {Kind::Gamepad, id}; }
  int index() const { return static_cast<int>(kind); }
  bool operator==(const Device&) const = default;
};

class Controls : public FlxActionSet {
 public:
  using Action = FlxActionDigitalPtr;
  using BoundFunc = std::function<void(const Action& action, FlxInputState state)>;

  Controls(std::string name, KeyboardScheme scheme = KeyboardScheme::None());

  Action _up, _left, _right, _down;
  Action _upP, _leftP, _rightP, _downP;
  Action _upR, _leftR, _rightR, _downR;
  Action _accept, _back, _pause, _reset, _cheat;

  // Every action by its action name ("up", "up-press", "accept", ...).
  std::map<std::string, Action> byName;
  std::vector<int> gamepadsAdded;
  KeyboardScheme keyboardScheme = KeyboardScheme::None();

  // Whether the action fired in this frame.
  bool getUP() const { return _up->check(); }
  bool getLEFT() const { return _left->check(); }
  bool getRIGHT() const { return _right->check(); }
  bool getDOWN() const { return _down->check(); }
  bool getUP_P() const { return _upP->check(); }
  bool getLEFT_P() const { return _leftP->check(); }
  bool getRIGHT_P() const { return _rightP->check(); }
  bool getDOWN_P() const { return _downP->check(); }
  bool getUP_R() const { return _upR->check(); }
  bool getLEFT_R() const { return _leftR->check(); }
  bool getRIGHT_R() const { return _rightR->check(); }
  bool getDOWN_R() const { return _downR->check(); }
  bool getACCEPT() const { return _accept->check(); }
  bool getBACK() const { return _back->check(); }
  bool getPAUSE() const { return _pause->check(); }
  bool getRESET() const { return _reset->check(); }
  bool getCHEAT() const { return _cheat->check(); }

  void update() override;

  // The check of the action of that name; false for a name of no action.
  bool checkByName(const std::string& name) const;
  // For a lane, its held action.
  Action getActionFromControl(Control control) const;
  // "[Z]" for a key, "(A)" for a gamepad button: the action's first input.
  std::string getDialogueName(const Action& action) const;
  // The display name of the Control named by the token ("accept").
  std::string getDialogueNameFromToken(const std::string& token) const;

  static bool isDevice(const FlxActionInput& input, Device device);
  static bool isGamepad(const FlxActionInput& input, int deviceID);
  // Adds an action manager to the engine's inputs.
  static void init();

  // --- Binding ---

  // Rebinds the keyboard from the saved key names plus the fixed keys.
  void loadKeyBinds();
  // Reloads the saved key binds; the scheme and the flag change nothing.
  void setKeyboardScheme(KeyboardScheme scheme, bool reset = false);
  void addDefaultGamepad(int id);
  void removeKeyboard();

  // Calls func for each action the Control feeds, with its trigger state.
  void forEachBound(Control control, const BoundFunc& func) const;
  void bindKeys(Control control, const std::vector<int>& keys);
  void unbindKeys(Control control, const std::vector<int>& keys);
  static void addKeys(const Action& action, const std::vector<int>& keys, FlxInputState state);
  static void removeKeys(const Action& action, const std::vector<int>& keys);

  void bindButtons(Control control, int id, const std::vector<int>& buttons);
  void unbindButtons(Control control, int id, const std::vector<int>& buttons);
  static void addButtons(const Action& action, const std::vector<int>& buttons, FlxInputState state,
                         int id);
  static void removeButtons(const Action& action, int id, const std::vector<int>& buttons);

  void addGamepadLiteral(int id, const std::map<Control, std::vector<int>>& buttonMap);
  void addGamepad(int id, const std::map<Control, std::vector<int>>& buttonMap);
  // Removes the inputs of one gamepad, or of every gamepad with -1.
  void removeGamepad(int id = -1);
  void removeDevice(Device device);

  void copyFrom(const Controls& controls, std::optional<Device> device = std::nullopt);
  void copyTo(Controls& controls, std::optional<Device> device = std::nullopt) const;
  void mergeKeyboardScheme(KeyboardScheme scheme);
  void replaceBinding(Control control, Device device, std::optional<int> toAdd = std::nullopt,
                      std::optional<int> toRemove = std::nullopt);
  // Appends the input ids of the Control's action on the device.
  std::vector<int> getInputsFor(Control control, Device device,
                                std::optional<std::vector<int>> list = std::nullopt) const;

 private:
  // Removes the inputs `drop` selects, walking from the last to the first.
  static void removeInputs(const Action& action,
                           const std::function<bool(const FlxActionInput&)>& drop);
};
