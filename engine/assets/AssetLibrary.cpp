#include "assets/AssetLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "assets/AssetPath.h"

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifest(const nlohmann::json& manifest) {
  if (!manifest.is_object()) throw std::invalid_argument("the manifest is not an object");
  auto lib = std::make_shared<AssetLibrary>();
  lib->name = manifest.value("name", "");
  lib->rootPath = manifest.value("rootPath", "");
  auto assets = manifest.find("assets");
  if (assets == manifest.end() || !assets->is_array())
    throw std::invalid_argument("the manifest has no asset list");
  for (const auto& entry : *assets) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
        !entry.contains("path") || !entry["path"].is_string())
      throw std::invalid_argument("an asset entry lacks its id or path");
    AssetInfo info;
    info.id = entry["id"].get<std::string>();
    info.path = entry["path"].get<std::string>();
    if (!vexa::assets::isSafeRelativePath(info.path))
      throw std::invalid_argument("asset path leaves the game folder: " + info.path);
    auto type = assetTypeFromString(entry.value("type", "BINARY"));
    if (!type) throw std::invalid_argument("unknown asset type for " + info.id);
    info.type = *type;
    if (entry.contains("size") && entry["size"].is_number_unsigned())
      info.size = entry["size"].get<std::uint64_t>();
    lib->assets_.emplace(info.id, std::move(info));
  }
  return lib;
}

bool AssetLibrary::exists(const std::string& id, std::optional<AssetType> type) const {
  const AssetInfo* info = find(id);
  return info && assetTypeMatches(info->type, type);
}

const AssetInfo* AssetLibrary::find(const std::string& id) const {
  auto it = assets_.find(id);
  return it == assets_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetLibrary::list(std::optional<AssetType> type) const {
  std::vector<std::string> ids;
  for (const auto& [id, info] : assets_)
    if (!type || info.type == *type) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}
