/*
 * Turns a parsed manifest into a table of assets and answers queries on it. A fault in one entry
 * is traced and the entry skipped, while a broken manifest or an escaping path throws and yields
 * no library. Nothing here changes the table once fromManifest has returned.
 */
#include "assets/AssetLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "assets/AssetPath.h"
#include "base/Log.h"

namespace {

// A string member, "" when absent; nullopt when present with another type.
std::optional<std::string> stringMember(const nlohmann::json& object, const char* key,
                                        const std::string& fallback = "") {
  // The fallback covers absence only; a null or a number gives nullopt, so callers can tell a
  // missing key from a badly typed one.
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifest(const nlohmann::json& manifest,
                                                         const std::string& source) {
  if (!manifest.is_object()) throw std::invalid_argument("the manifest is not an object");
  auto lib = std::make_shared<AssetLibrary>();
  for (auto [key, field] : {std::pair{"name", &lib->name}, {"rootPath", &lib->rootPath}}) {
    if (auto text = stringMember(manifest, key))
      *field = *text;
    else
      trace(source, ": \"", key, "\" is not a string; left empty");
  }
  auto assets = manifest.find("assets");
  if (assets == manifest.end() || !assets->is_array())
    throw std::invalid_argument("the manifest has no asset list");
  std::size_t index = 0;
  for (const auto& entry : *assets) {
    // The index advances before any check, so skipped entries still count and the logged number is
    // the zero-based place in the list.
    const std::string where = source + ", asset entry " + std::to_string(index++);
    if (!entry.is_object()) {
      trace(where, " is not an object; left out");
      continue;
    }
    const auto id = stringMember(entry, "id");
    const auto path = stringMember(entry, "path");
    // stringMember gives "" for an absent key, so contains is what catches absence here.
    if (!id || !path || !entry.contains("id") || !entry.contains("path")) {
      trace(where, " lacks a text id or path; left out");
      continue;
    }
    AssetInfo info;
    info.id = *id;
    info.path = *path;
    // Tested before the type, so an escaping path rejects the whole manifest even when its entry
    // has an unknown type.
    if (!vexa::assets::isSafeRelativePath(info.path))
      throw std::invalid_argument("asset path leaves the game folder: " + info.path);
    const auto typeName = stringMember(entry, "type", "BINARY");
    const auto type = typeName ? assetTypeFromString(*typeName) : std::nullopt;
    if (!type) {
      trace(where, " (", info.id, ") has an unknown type; left out");
      continue;
    }
    info.type = *type;
    if (entry.contains("size") && entry["size"].is_number_unsigned())
      info.size = entry["size"].get<std::uint64_t>();
    // When an id repeats, emplace keeps the first entry.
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
  // Exact comparison, unlike exists: asking for SOUND lists no MUSIC, though exists would accept
  // one.
  for (const auto& [id, info] : assets_)
    if (!type || info.type == *type) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}
