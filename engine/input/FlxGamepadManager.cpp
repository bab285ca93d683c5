/*
 * Owns the pads in numbered slots and keeps them in step with SDL. Real and virtual pads both
 * enter through attach() and leave through disconnect(), which also maintain the first and last
 * active pointers and tell the listeners. SDL events write raw values into a pad as they arrive,
 * and update() then polls the current levels and advances the pad's state machines. The events
 * matter even with polling, because a tap that begins and ends between two polls shows up only
 * there. Pad pointers handed out are not owning and end with the disconnect.
 */
#include "input/FlxGamepadManager.h"

#include <SDL2/SDL.h>

#include <cmath>

using ID = FlxGamepadInputID;

namespace {
// SDL's buttons in the framework's ids.
constexpr std::pair<SDL_GameControllerButton, int> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, ID::A},
    {SDL_CONTROLLER_BUTTON_B, ID::B},
    {SDL_CONTROLLER_BUTTON_X, ID::X},
    {SDL_CONTROLLER_BUTTON_Y, ID::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ID::LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ID::RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_BACK, ID::BACK},
    {SDL_CONTROLLER_BUTTON_START, ID::START},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ID::LEFT_STICK_CLICK},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ID::RIGHT_STICK_CLICK},
    {SDL_CONTROLLER_BUTTON_GUIDE, ID::GUIDE},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ID::DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ID::DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ID::DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ID::DPAD_RIGHT},
};

// SDL's axis range as -1 to 1.
double axisValue(int sdlValue) {
  // SDL's range is uneven: 32767 gives 1, but -32768 gives about -1.00003 and is clamped to -1.
  return std::fmax(-1.0, std::fmin(1.0, sdlValue / 32767.0));
}

void pollSdl(FlxGamepad& pad) {
  // A virtual pad has no controller, so the values its caller set stay untouched.
  if (!pad.controller) return;
  for (const auto& [button, id] : kButtons)
    pad.setButton(id, SDL_GameControllerGetButton(pad.controller, button) != 0);
  for (int a = 0; a < FlxGamepad::AXIS_COUNT; ++a) {
    // The cast works because FlxGamepad::Axis follows SDL's axis order.
    auto axis = static_cast<SDL_GameControllerAxis>(a);
    pad.setAxis(static_cast<FlxGamepad::Axis>(a),
                axisValue(SDL_GameControllerGetAxis(pad.controller, axis)));
  }
}
}  // namespace

// SDL closes what is still open when it shuts down.
FlxGamepadManager::~FlxGamepadManager() = default;

FlxGamepad* FlxGamepadManager::attach(std::unique_ptr<FlxGamepad> pad) {
  // The first free slot, so a reconnected pad takes its old id back.
  size_t slot = 0;
  while (slot < slots_.size() && slots_[slot]) ++slot;
  // getByID() indexes slots_ directly, so the id has to equal the slot. It replaces the 0 given by
  // the callers.
  pad->id = static_cast<int>(slot);
  if (slot == slots_.size()) slots_.emplace_back();
  slots_[slot] = std::move(pad);
  FlxGamepad* p = slots_[slot].get();
  if (!firstActive) firstActive = p;
  lastActive = p;
  // Dispatched last, so listeners already find the new pad in its slot and in lastActive.
  deviceConnected.dispatch();
  return p;
}

void FlxGamepadManager::onControllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // A device index can change as devices come and go. The instance id stays with the device while
  // it is connected, so it is what later events are matched by.
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (auto& slot : slots_)
    if (slot && slot->instanceId == instance) return;  // already open
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const char* name = SDL_GameControllerName(controller);
  auto pad = std::make_unique<FlxGamepad>(0, name ? name : "gamepad");
  pad->controller = controller;
  pad->instanceId = instance;
  attach(std::move(pad));
}

void FlxGamepadManager::onControllerRemoved(int instanceId) {
  for (auto& slot : slots_)
    if (slot && slot->controller && slot->instanceId == instanceId) {
      disconnect(slot.get());
      return;
    }
}

FlxGamepad* FlxGamepadManager::byInstance(int instanceId) const {
  // Virtual pads keep an instance id of -1, so negative ids are refused rather than matched to one
  // of them.
  for (const auto& slot : slots_)
    if (slot && instanceId >= 0 && slot->instanceId == instanceId) return slot.get();
  return nullptr;
}

void FlxGamepadManager::onControllerButton(int instanceId, int sdlButton, bool down) {
  FlxGamepad* pad = byInstance(instanceId);
  if (!pad) return;
  // A button missing from the table matches nothing and is ignored.
  for (const auto& [button, id] : kButtons)
    if (button == sdlButton) pad->setButton(id, down);
}

void FlxGamepadManager::onControllerAxis(int instanceId, int sdlAxis, int sdlValue) {
  FlxGamepad* pad = byInstance(instanceId);
  if (pad && sdlAxis >= 0 && sdlAxis < FlxGamepad::AXIS_COUNT)
    pad->setAxis(static_cast<FlxGamepad::Axis>(sdlAxis), axisValue(sdlValue));
}

FlxGamepad* FlxGamepadManager::connectVirtual(const std::string& name) {
  return attach(std::make_unique<FlxGamepad>(0, name));
}

void FlxGamepadManager::disconnect(FlxGamepad* pad) {
  for (auto& slot : slots_) {
    if (slot.get() != pad) continue;
    if (slot->controller) SDL_GameControllerClose(slot->controller);
    // The slot is emptied but not erased, so the other pads keep their ids. It must be empty
    // before the search below, which would otherwise pick the departing pad again. From here on
    // pad is only compared, not dereferenced.
    slot.reset();
    if (firstActive == pad) {
      firstActive = nullptr;
      // The successor is the pad in the lowest occupied slot, which need not be the one connected
      // earliest.
      for (auto& s : slots_)
        if (s) {
          firstActive = s.get();
          break;
        }
    }
    // Runs after firstActive is settled, so it takes the successor, or null when no pad is left.
    if (lastActive == pad) lastActive = firstActive;
    deviceDisconnected.dispatch();
    return;
  }
}

void FlxGamepadManager::disconnectAll() {
  for (auto& slot : slots_)
    if (slot) disconnect(slot.get());
  // disconnect() leaves empty slots behind; dropping them here starts numbering at 0 again.
  slots_.clear();
}

void FlxGamepadManager::resetToDefaults() {
  // Comes before the listeners are removed, so they still hear of these disconnects.
  disconnectAll();
  firstActive = nullptr;
  lastActive = nullptr;
  globalDeadZone = 0;
  deviceConnected.removeAll();
  deviceDisconnected.removeAll();
}

int FlxGamepadManager::numActiveGamepads() const {
  int n = 0;
  for (const auto& slot : slots_)
    if (slot && slot->connected) ++n;
  return n;
}

FlxGamepad* FlxGamepadManager::getByID(int id) const {
  if (id < 0 || id >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[id].get();
}

FlxGamepad* FlxGamepadManager::getFirstActiveGamepad() const {
  // Slot order decides when several pads have input. A control released in this step still counts
  // as input.
  for (const auto& slot : slots_)
    if (slot && slot->anyInput()) return slot.get();
  return nullptr;
}

int FlxGamepadManager::getFirstActiveGamepadID() const {
  FlxGamepad* pad = getFirstActiveGamepad();
  return pad ? pad->id : -1;
}

std::vector<FlxGamepad*> FlxGamepadManager::getActiveGamepads() const {
  std::vector<FlxGamepad*> pads;
  // Lists the occupied slots without looking at the pad's active flag.
  for (const auto& slot : slots_)
    if (slot) pads.push_back(slot.get());
  return pads;
}

namespace {
template <typename Fn>
bool anyPad(const std::vector<std::unique_ptr<FlxGamepad>>& slots, Fn fn) {
  for (const auto& slot : slots)
    if (slot && fn(*slot)) return true;
  return false;
}
}  // namespace

bool FlxGamepadManager::anyPressed(int inputId) const {
  return anyPad(slots_, [=](const FlxGamepad& p) { return p.pressed(inputId); });
}
bool FlxGamepadManager::anyJustPressed(int inputId) const {
  return anyPad(slots_, [=](const FlxGamepad& p) { return p.justPressed(inputId); });
}
bool FlxGamepadManager::anyJustReleased(int inputId) const {
  return anyPad(slots_, [=](const FlxGamepad& p) { return p.justReleased(inputId); });
}
bool FlxGamepadManager::anyInput() const {
  return anyPad(slots_, [](const FlxGamepad& p) { return p.anyInput(); });
}

void FlxGamepadManager::update() {
  for (auto& slot : slots_) {
    // A pad switched inactive is neither polled nor advanced, so its states stay as its last step
    // left them.
    if (!slot || !slot->active) continue;
    pollSdl(*slot);
    // A global zone of 0.3 overrides a pad's 0.15; at 0 the pad's own applies.
    slot->update(globalDeadZone > 0 ? globalDeadZone : slot->deadZone);
    // When several pads have input in one step, the highest slot ends up as lastActive.
    if (slot->anyInput()) lastActive = slot.get();
  }
}

void FlxGamepadManager::reset() {
  for (auto& slot : slots_)
    if (slot) slot->reset();
}
