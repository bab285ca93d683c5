#include "sound/SoundCache.h"

namespace vexa::audio {

std::shared_ptr<const SoundAsset> SoundCache::get(const std::string& id) {
  if (auto hit = find(id)) return hit;
  // Decoding happens outside the lock; when two threads race, the first
  // one stored wins and both get it.
  auto loaded = SoundAsset::load(id);
  std::lock_guard lock(mutex_);
  return assets_.try_emplace(id, std::move(loaded)).first->second;
}

std::shared_ptr<const SoundAsset> SoundCache::find(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = assets_.find(id);
  return it == assets_.end() ? nullptr : it->second;
}

void SoundCache::put(const std::string& id, std::shared_ptr<const SoundAsset> asset) {
  std::lock_guard lock(mutex_);
  assets_[id] = std::move(asset);
}

void SoundCache::remove(const std::string& id) {
  std::lock_guard lock(mutex_);
  assets_.erase(id);
}

void SoundCache::clear() {
  std::lock_guard lock(mutex_);
  assets_.clear();
}

}  // namespace vexa::audio
