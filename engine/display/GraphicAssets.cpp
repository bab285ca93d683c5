/*
 * Reads an asset's whole content into memory, trying the asset libraries first and a plain file
 * second; an AssetError or a missing file comes back as an empty optional.
 */
#include "display/GraphicAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/Assets.h"

namespace vexa {

std::optional<std::vector<unsigned char>> readAssetBytes(const std::string& id) {
  try {
    if (Assets::exists(id)) return Assets::getBytes(id);
  } catch (const AssetError&) {
    // A listed asset that fails to load ends the lookup; the plain file is not tried in its place.
    return std::nullopt;
  }
  // A file under the asset root that no manifest lists; nothing outside it.
  auto path = Assets::filePath(id);
  // With an error code, a failed file check reads as false instead of throwing.
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}

std::string assetFileName(const std::string& id) {
  auto path = Assets::resolvePath(id);
  if (!path) path = Assets::filePath(id);
  return path ? path->string() : id;
}

std::optional<std::string> readAssetText(const std::string& id) {
  auto bytes = readAssetBytes(id);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace vexa
