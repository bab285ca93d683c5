/*
 * Derives a file's library and manifest type from the text of its path alone, without looking at
 * the disk. The list of library names also decides which folders libraryOf() accepts, so a name
 * added there takes effect in both places.
 */
#include "shell/AssetLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The extension after the file name's last dot, lower-cased; empty for none.
std::string lowerExtension(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a folder: "a.b/readme" has no extension, where
  // otherwise it would yield "b/readme".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

const std::vector<std::string>& AssetLayout::libraries() {
  // Built on the first call, so static initialisers in other source files, such as that of
  // ManifestResources::libraryNames, can rely on it whatever their order.
  static const std::vector<std::string> names = {"songs", "shared",   "tutorial", "week1",
                                                 "week2", "week3",    "week4",    "week5",
                                                 "week6", "dialogue", "default"};
  return names;
}

std::string AssetLayout::libraryOf(const std::string& path) {
  const std::string prefix = "assets/";
  if (path.rfind(prefix, 0) != 0) return "default";
  const auto slash = path.find('/', prefix.size());
  // A file directly under "assets/" has no folder that could name a library.
  if (slash == std::string::npos) return "default";
  const std::string folder = path.substr(prefix.size(), slash - prefix.size());
  const auto& names = libraries();
  return std::find(names.begin(), names.end(), folder) != names.end() ? folder : "default";
}

std::string AssetLayout::typeOf(const std::string& path, const std::string& library) {
  const std::string ext = lowerExtension(path);
  if (ext == "png" || ext == "jpg") return "IMAGE";
  // The folder needs a slash on both sides, so "assets/shared/music/a.ogg" is MUSIC but a path
  // that begins with "music/" is not.
  if (ext == "ogg" || ext == "wav")
    return library == "songs" || path.find("/music/") != std::string::npos ? "MUSIC" : "SOUND";
  if (ext == "ttf" || ext == "otf") return "FONT";
  static const std::array<const char*, 8> text = {"txt",   "xml",    "json", "lua",
                                                  "lyric", "offset", "frag", "vert"};
  for (const char* t : text)
    if (ext == t) return "TEXT";
  return "BINARY";
}
