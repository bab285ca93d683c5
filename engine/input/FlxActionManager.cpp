/*
 * Checks grouped actions once per input step: the manager walks its sets in the order added, and a
 * set that is active checks its own actions, which is where their callbacks fire.
 */
#include "input/FlxActionManager.h"

#include <algorithm>

FlxActionSet::FlxActionSet(std::string name_, std::vector<FlxActionDigitalPtr> digital)
    : name(std::move(name_)) {
  for (auto& a : digital) add(a);
}

bool FlxActionSet::add(const FlxActionDigitalPtr& action) {
  if (!action ||
      std::find(digitalActions.begin(), digitalActions.end(), action) != digitalActions.end())
    return false;
  digitalActions.push_back(action);
  return true;
}

void FlxActionSet::remove(const FlxActionDigitalPtr& action) {
  digitalActions.erase(std::remove(digitalActions.begin(), digitalActions.end(), action),
                       digitalActions.end());
}

void FlxActionSet::update() {
  // A callback may add or remove actions while this loop runs. The copy keeps the iterators valid
  // and the actions alive, so one removed midway is still checked this step.
  auto actions = digitalActions;
  for (auto& a : actions) a->update();
}

int FlxActionManager::addActionSet(const FlxActionSetPtr& set) {
  auto it = std::find(sets.begin(), sets.end(), set);
  // Adding a held set again gives its present index. Removing an earlier set shifts the later
  // indices down.
  if (it != sets.end()) return static_cast<int>(it - sets.begin());
  sets.push_back(set);
  return static_cast<int>(sets.size()) - 1;
}

void FlxActionManager::removeSet(const FlxActionSetPtr& set) {
  sets.erase(std::remove(sets.begin(), sets.end(), set), sets.end());
}

FlxActionSetPtr FlxActionManager::getSet(const std::string& name) const {
  for (const auto& s : sets)
    if (s->name == name) return s;
  return nullptr;
}

void FlxActionManager::update() {
  auto current = sets;
  for (auto& s : current)
    if (s->active) s->update();
}
