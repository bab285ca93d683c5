#pragma once
// Loaded sounds by id, shared by every sound object that plays them. Safe
// from any thread: the start-up worker fills it while the main thread plays.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "sound/SoundAsset.h"

namespace vexa::audio {

class SoundCache {
 public:
  // The cached sound, loading it first if needed; throws SoundLoadError
  // (failures are not kept, so a fixed file loads next time).
  std::shared_ptr<const SoundAsset> get(const std::string& id);
  std::shared_ptr<const SoundAsset> find(const std::string& id) const;
  bool has(const std::string& id) const { return find(id) != nullptr; }
  void put(const std::string& id, std::shared_ptr<const SoundAsset> asset);
  void remove(const std::string& id);
  void clear();

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const SoundAsset>> assets_;
};

}  // namespace vexa::audio
