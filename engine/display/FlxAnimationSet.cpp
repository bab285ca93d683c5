/*
 * Looks a definition up by binary search, so animations must be in name order; an absent name
 * gives null.
 */
#include "display/FlxAnimationSet.h"

#include <algorithm>

const FlxAnimation* FlxAnimationSet::find(const std::string& name) const {
  auto it = std::lower_bound(animations.begin(), animations.end(), name,
                             [](const auto& a, const std::string& n) { return a->name < n; });
  return it != animations.end() && (*it)->name == name ? it->get() : nullptr;
}
