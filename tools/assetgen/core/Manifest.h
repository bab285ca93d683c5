#pragma once
// The library manifests "manifest/<library>.json": every file of a library
// with its id, path, asset type and size, sorted by id.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct TreeFile {
  std::string path;  // relative to the game folder, "assets/..."
  uint64_t size = 0;
};

// The library a file of the tree belongs to: the folder after "assets/"
// when it names a library, else "default".
std::string libraryOfPath(const std::string& path);
// IMAGE, MUSIC, SOUND, FONT, TEXT or BINARY by extension (and, for audio,
// by a "music/" folder or the "songs" library).
std::string assetTypeOf(const std::string& path, const std::string& library);
// library name -> manifest text, one entry for every library (empty ones too).
std::map<std::string, std::string> buildManifests(const std::vector<TreeFile>& files);

}  // namespace assetgen
