#pragma once
// One asset library: the assets a manifest lists, by id. Immutable once
// built, so threads may share it.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/AssetType.h"

struct AssetInfo {
  std::string id;
  // Relative to the asset root (the game folder).
  std::string path;
  AssetType type = AssetType::BINARY;
  std::uint64_t size = 0;
};

class AssetLibrary {
 public:
  // Throws std::invalid_argument when the manifest is no object, has no
  // asset list, or names a path that would leave the asset root. An entry
  // or member of the wrong type is left out and logged with `source` (the
  // manifest's file) and the entry's place in the list.
  static std::shared_ptr<AssetLibrary> fromManifest(const nlohmann::json& manifest,
                                                    const std::string& source = "the manifest");

  std::string name;
  std::string rootPath;

  bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt) const;
  const AssetInfo* find(const std::string& id) const;
  // Ids of that kind (every id without a kind), sorted.
  std::vector<std::string> list(std::optional<AssetType> type = std::nullopt) const;
  size_t size() const { return assets_.size(); }

 private:
  std::unordered_map<std::string, AssetInfo> assets_;
};
