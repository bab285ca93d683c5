#pragma once
// Where the display classes get image, atlas and font bytes from: the asset
// libraries by id ("shared:assets/shared/images/x.png"), or a file under the
// asset root that no manifest lists. Nothing outside the asset root.
#include <optional>
#include <string>
#include <vector>

namespace vexa {

std::optional<std::vector<unsigned char>> readAssetBytes(const std::string& id);
std::optional<std::string> readAssetText(const std::string& id);
// The file an id reads, for messages (the id itself when there is none).
std::string assetFileName(const std::string& id);

}  // namespace vexa
