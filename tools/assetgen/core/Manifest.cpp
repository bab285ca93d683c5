#include "core/Manifest.h"

#include "core/Asset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Inventory.h"

namespace assetgen {

namespace {
std::string lowerExtension(const std::string& path) {
  auto dot = path.find_last_of('.');
  auto slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext;
}
}  // namespace

std::string libraryOfPath(const std::string& path) {
  const std::string prefix = "assets/";
  if (path.rfind(prefix, 0) != 0) return "default";
  auto slash = path.find('/', prefix.size());
  if (slash == std::string::npos) return "default";
  std::string folder = path.substr(prefix.size(), slash - prefix.size());
  for (const std::string& lib : libraryNames())
    if (lib == folder && lib != "default") return lib;
  return "default";
}

std::string assetTypeOf(const std::string& path, const std::string& library) {
  std::string ext = lowerExtension(path);
  if (ext == "png" || ext == "jpg") return "IMAGE";
  if (ext == "ogg" || ext == "wav") {
    bool music = library == "songs" || path.find("/music/") != std::string::npos;
    return music ? "MUSIC" : "SOUND";
  }
  if (ext == "ttf" || ext == "otf") return "FONT";
  static const char* const text[] = {"txt",   "xml",    "json", "lua",
                                     "lyric", "offset", "frag", "vert"};
  for (const char* t : text)
    if (ext == t) return "TEXT";
  return "BINARY";
}

std::map<std::string, std::string> buildManifests(const std::vector<TreeFile>& files) {
  std::map<std::string, std::vector<const TreeFile*>> byLibrary;
  for (const std::string& lib : libraryNames()) byLibrary[lib];
  for (const TreeFile& f : files) byLibrary[libraryOfPath(f.path)].push_back(&f);
  std::map<std::string, std::string> out;
  for (auto& [lib, list] : byLibrary) {
    std::sort(list.begin(), list.end(),
              [](const TreeFile* a, const TreeFile* b) { return a->path < b->path; });
    std::string text = "{\"name\":" + nlohmann::json(lib).dump() +
                       ",\"rootPath\":" + nlohmann::json(libraryRoot(lib)).dump() + ",\"assets\":[";
    for (size_t i = 0; i < list.size(); ++i) {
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
