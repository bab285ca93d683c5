/*
 * Groups the files by library, sorts each group by path and writes one JSON text per library.
 * Library and type lookups are delegated to AssetLayout.
 */
#include "core/Manifest.h"

#include "core/Asset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Inventory.h"
#include "shell/AssetLayout.h"

namespace assetgen {

std::string libraryOfPath(const std::string& path) {
  return AssetLayout::libraryOf(path);
}

std::string assetTypeOf(const std::string& path, const std::string& library) {
  return AssetLayout::typeOf(path, library);
}

std::map<std::string, std::string> buildManifests(const std::vector<TreeFile>& files) {
  std::map<std::string, std::vector<const TreeFile*>> byLibrary;
  // operator[] creates the empty list, so a library without files still reaches the loop below.
  for (const std::string& lib : libraryNames()) byLibrary[lib];
  for (const TreeFile& f : files) byLibrary[libraryOfPath(f.path)].push_back(&f);
  std::map<std::string, std::string> out;
  for (auto& [lib, list] : byLibrary) {
    std::sort(list.begin(), list.end(),
              [](const TreeFile* a, const TreeFile* b) { return a->path < b->path; });
    // The frame is put together by hand to give each asset its own line; dump() still quotes and
    // escapes the strings.
    std::string text = "{\"name\":" + nlohmann::json(lib).dump() +
                       ",\"rootPath\":" + nlohmann::json(libraryRoot(lib)).dump() + ",\"assets\":[";
    for (size_t i = 0; i < list.size(); ++i) {
      // ordered_json keeps the insertion order; plain json would sort the keys.
      nlohmann::ordered_json entry;
      entry["id"] = list[i]->path;
      entry["path"] = list[i]->path;
      entry["type"] = assetTypeOf(list[i]->path, lib);
      entry["size"] = list[i]->size;
      text += (i ? ",\n" : "\n") + entry.dump();
    }
    text += "\n]}\n";
    out[lib] = text;
  }
  return out;
}

}  // namespace assetgen
