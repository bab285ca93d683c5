/*
 * Links sounds and groups by weak pointers both ways, so neither keeps the other alive, and has a
 * sound recompute its gain whenever its group or the group's volume changes.
 */
#include "sound/FlxSoundGroup.h"

#include <algorithm>

#include "sound/FlxSound.h"

bool FlxSoundGroup::add(const std::shared_ptr<FlxSound>& sound) {
  if (!sound) return false;
  if (auto old = sound->getGroup()) {
    if (old.get() == this) return false;
    old->remove(sound);
  }
  std::erase_if(sounds_, [](const auto& w) { return w.expired(); });
  sounds_.push_back(sound);
  // Needs the group to be owned by a shared_ptr, or the sound would see no group.
  sound->group_ = weak_from_this();
  sound->updateTransform();
  return true;
}

bool FlxSoundGroup::remove(const std::shared_ptr<FlxSound>& sound) {
  auto before = sounds_.size();
  std::erase_if(sounds_, [&](const auto& w) {
    auto s = w.lock();
    return !s || s == sound;
  });
  if (sound && sound->getGroup().get() == this) {
    sound->group_.reset();
    sound->updateTransform();
  }
  // Also true when only expired entries went.
  return sounds_.size() != before;
}

std::vector<std::shared_ptr<FlxSound>> FlxSoundGroup::sounds() const {
  std::vector<std::shared_ptr<FlxSound>> live;
  for (const auto& w : sounds_)
    if (auto s = w.lock()) live.push_back(std::move(s));
  return live;
}

void FlxSoundGroup::pause() {
  for (auto& s : sounds()) s->pause();
}

void FlxSoundGroup::resume() {
  // Also wakes members that were paused one by one.
  for (auto& s : sounds()) s->resume();
}

void FlxSoundGroup::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  for (auto& s : sounds()) s->updateTransform();
}
