/*
 * Derives an asset's paths and id from its library and file, with libraryRoot as the one place
 * that treats "default" specially.
 */
#include "core/Asset.h"

namespace assetgen {

std::vector<uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string libraryRoot(const std::string& library) {
  return library == "default" ? std::string("assets/") : "assets/" + library + "/";
}

std::string AssetSpec::relativePath() const {
  return libraryRoot(library) + file;
}

std::string assetId(const std::string& library, const std::string& file) {
  std::string path = libraryRoot(library) + file;
  return library == "default" ? path : library + ":" + path;
}

std::string AssetSpec::id() const {
  return assetId(library, file);
}

std::string AssetSpec::descriptionPath() const {
  if (kind != AssetKind::SparrowAtlas && kind != AssetKind::PackerAtlas) return {};
  return atlasDescriptionOf(relativePath(), kind == AssetKind::SparrowAtlas);
}

// Cuts the last four characters whatever they are, so the picture needs a three-letter extension
// such as ".png".
std::string atlasDescriptionOf(const std::string& picture, bool sparrow) {
  return picture.substr(0, picture.size() - 4) + (sparrow ? ".xml" : ".txt");
}

}  // namespace assetgen
