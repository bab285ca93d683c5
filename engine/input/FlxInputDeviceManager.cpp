/*
 * Passes each input step, reset and focus change to the devices in the order they were registered,
 * using one list of plain pointers for that order and a second of shared pointers that keeps added
 * devices alive.
 */
#include "input/FlxInputDeviceManager.h"

#include <algorithm>

void FlxInputDeviceManager::registerBuiltIn(FlxInputManager* device) {
  if (std::find(order_.begin(), order_.end(), device) == order_.end()) order_.push_back(device);
}

std::shared_ptr<FlxInputManager> FlxInputDeviceManager::add(
    std::shared_ptr<FlxInputManager> device) {
  if (!device) return device;
  if (std::find(order_.begin(), order_.end(), device.get()) != order_.end()) return device;
  order_.push_back(device.get());
  owned_.push_back(device);
  return device;
}

void FlxInputDeviceManager::remove(const std::shared_ptr<FlxInputManager>& device) {
  order_.erase(std::remove(order_.begin(), order_.end(), device.get()), order_.end());
  owned_.erase(std::remove(owned_.begin(), owned_.end(), device), owned_.end());
}

void FlxInputDeviceManager::update() {
  // A device may add another during its update. The loop runs over a copy, so the newcomer gets
  // its first update in the next step.
  auto copy = order_;
  for (auto* d : copy) d->update();
}
void FlxInputDeviceManager::reset() {
  for (auto* d : order_) d->reset();
}
void FlxInputDeviceManager::onFocus() {
  for (auto* d : order_) d->onFocus();
}
void FlxInputDeviceManager::onFocusLost() {
  for (auto* d : order_) d->onFocusLost();
}
