#include "core/Asset.h"

namespace assetgen {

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
  std::string p = relativePath();
  return p.substr(0, p.size() - 4) + (kind == AssetKind::SparrowAtlas ? ".xml" : ".txt");
}

}  // namespace assetgen
