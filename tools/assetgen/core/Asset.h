#pragma once
// One entry of the inventory: an asset the game names, where it lives (its
// library and file), what kind it is, what the game relies on of it (picture
// size, atlas frame prefixes and frame counts, sound length), and how it is
// made. Text assets are committed under assets/ and only listed here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

enum class AssetKind { Image, SparrowAtlas, PackerAtlas, Sound, Music, Video, Font, Text };

// An atlas animation the game builds: frames named prefix + a number, from 0
// to frames - 1.
struct AnimRequirement {
  std::string prefix;
  int frames = 1;
};

struct OutputFile {
  std::string path;  // relative to the game folder, e.g. "assets/shared/images/sick.png"
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> bytesOf(const std::string& text);

struct GenContext {
  std::filesystem::path sourceAssets;  // the committed text content (assets/ of the repository)
};

struct AssetSpec {
  std::string library;  // "default", "shared", "songs", "week1" ... "week6", "tutorial", "dialogue"
  std::string file;  // path inside the library folder, with extension: "images/characters/bf.png"
  AssetKind kind = AssetKind::Image;
  int width = 0, height = 0;              // pictures: the exact size, 0 when free
  std::vector<AnimRequirement> anims;     // atlases
  double minSeconds = 0, maxSeconds = 0;  // sounds and music: 0 when free
  int cost = 1;                           // rough work estimate, so the slow jobs start first
  std::function<std::vector<OutputFile>(const GenContext&)> produce;  // empty for committed text

  // "assets/" + file for the default library, else "assets/<library>/" + file.
  std::string relativePath() const;
  // The id the game's asset paths give: "assets/..." or "<library>:assets/<library>/...".
  std::string id() const;
  // The atlas description next to the picture (.xml or .txt), else empty.
  std::string descriptionPath() const;
};

std::string libraryRoot(const std::string& library);  // "assets/" or "assets/<library>/"
// The description that sits next to an atlas picture: "x.png" -> "x.xml"
// (Sparrow) or "x.txt" (packer).
std::string atlasDescriptionOf(const std::string& picture, bool sparrow);
// The id of a file of a library: "assets/<file>" for the default library,
// else "<library>:assets/<library>/<file>".
std::string assetId(const std::string& library, const std::string& file);

}  // namespace assetgen
